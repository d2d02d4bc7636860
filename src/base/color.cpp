/*
 * Converts colours between float and byte channels and parses colour texts. Named colours go
 * through the same hex parser as texts with '#', which is why the table holds digits.
 */
#include "base/color.h"

#include <cmath>

#include "base/text.h"

namespace tamrel {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"aqua", "0ff"},         {"black", "000"},     {"blue", "00f"},      {"brown", "a52a2a"},  {"cyan", "0ff"},
    {"darkblue", "00008b"},  {"fuchsia", "f0f"},   {"gray", "808080"},   {"green", "008000"},  {"grey", "808080"},
    {"lightblue", "add8e6"}, {"lime", "0f0"},      {"magenta", "f0f"},   {"maroon", "800000"}, {"navy", "000080"},
    {"olive", "808000"},     {"orange", "ffa500"}, {"purple", "800080"}, {"red", "f00"},       {"silver", "c0c0c0"},
    {"teal", "008080"},      {"white", "fff"},     {"yellow", "ff0"},
};

uint8_t ToByte(float channel) {
    // Clamps before rounding, so the cast always fits a byte: 0.5 gives 127.5 and so 128, while
    // 1.7 gives 255. NaN fails both comparisons and becomes 0.
    return channel >= 1 ? 255 : channel > 0 ? static_cast<uint8_t>(std::lround(channel * 255)) : 0;
}

std::optional<Color> ParseHexColor(std::string_view digits) {
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) return std::nullopt;
    const size_t width = digits.size() > 4 ? 2 : 1;
    // Alpha starts opaque because the forms with 3 and 6 digits never write it.
    uint8_t channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < digits.size() / width; ++i) {
        const char* first = digits.data() + i * width;
        // Parsing stops at the first character that is not a hex digit, so the end has to be
        // compared; otherwise "1g" would pass as 1.
        if (std::from_chars(first, first + width, channels[i], 16).ptr != first + width) return std::nullopt;
        // Doubles a single digit: 8 becomes 0x88 and f becomes 0xff.
        if (width == 1) channels[i] *= 0x11;
    }
    return ToColor({channels[0], channels[1], channels[2], channels[3]});
}

}  // namespace

Color32 ToColor32(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color ToColor(Color32 color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

std::optional<Color> ParseColor(std::string_view text) {
    if (text.starts_with('#')) return ParseHexColor(text.substr(1));
    for (const auto& [name, digits] : kNamedColors)
        if (EqualsIgnoringCase(text, name)) return ParseHexColor(digits);
    return std::nullopt;
}

}  // namespace tamrel
