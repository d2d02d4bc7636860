#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tamrel {

bool IsSpace(char c);
std::string_view Trim(std::string_view text);

/// Changes ASCII letters only, whatever the locale.
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Keeps empty pieces, so there is always one piece more than there are separators.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Gives nothing unless the whole text is one number that fits.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

struct TextHash {
    using is_transparent = void;

    // Not `noexcept`, on purpose: the standard library keeps each key's hash in its node only for a hash that may
    // throw or that it deems slow, and without it every insertion into a full bucket hashes the keys there again.
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

/// A map whose `find` and `contains` take a view without making a string of it.
template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

}  // namespace tamrel
