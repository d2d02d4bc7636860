/*
 * Translates between keys and their names, and words the hint for a name that matches none.
 * `KeyName` holds the one table, which the other two functions walk by index.
 */
#include "engine/host/key.h"

#include <span>

#include <fmt/ranges.h>

#include "base/nearest_name.h"
#include "base/text.h"

namespace tamrel {

std::string_view KeyName(Key key) {
    // The order must be that of `Key`, because the enumerator's value is the index.
    static const std::vector<std::string_view> names = Split(
        "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z "
        "Digit0 Digit1 Digit2 Digit3 Digit4 Digit5 Digit6 Digit7 Digit8 Digit9 "
        "F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12 "
        "Space Enter Escape Tab Backspace Delete Left Right Up Down Home End PageUp PageDown "
        "Shift Control Alt",
        ' ');
    // A value outside the table throws.
    return names.at(static_cast<size_t>(key));
}

std::optional<Key> KeyNamed(std::string_view name) {
    for (int index = 0; index < kKeyCount; ++index)
        if (EqualsIgnoringCase(KeyName(Key(index)), name)) return Key(index);
    return std::nullopt;
}

std::string KeyNamesHint(std::string_view typed) {
    std::vector<std::string_view> names(kKeyCount);
    for (int index = 0; index < kKeyCount; ++index) names[index] = KeyName(Key(index));
    if (std::string nearest = DidYouMean(typed, names); !nearest.empty()) return nearest;
    // Keys before `Space` are covered by the ranges in the text; a key added there needs mention
    // in it.
    const auto others = std::span(names).subspan(static_cast<size_t>(Key::Space));
    return fmt::format("; the keys are A to Z, Digit0 to Digit9, F1 to F12, {} and {}",
                       fmt::join(others.first(others.size() - 1), ", "), others.back());
}

}  // namespace tamrel
