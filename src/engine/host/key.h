#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tamrel {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Enter, Escape, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, PageUp, PageDown,
    Shift, Control, Alt,
};
// clang-format on

constexpr int kKeyCount = static_cast<int>(Key::Alt) + 1;

/// The enumerator's own name.
std::string_view KeyName(Key key);

/// Ignores case.
std::optional<Key> KeyNamed(std::string_view name);

/// What to write in place of a name that is no key's: the nearest name when it is a slip of the keys, else every name.
std::string KeyNamesHint(std::string_view typed);

}  // namespace tamrel
