#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tamrel {

/// Channels from 0 to 1, not multiplied by alpha. White unless told otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    bool operator==(const Color&) const = default;
    Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
};

/// A colour as pixels and vertices hold it.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    bool operator==(const Color32&) const = default;
};

Color32 ToColor32(Color color);
Color ToColor(Color32 color);

inline Color32 Multiply(Color32 a, Color32 b) {
    const auto of = [](int x, int y) { return static_cast<uint8_t>((x * y + 127) / 255); };
    return {of(a.r, b.r), of(a.g, b.g), of(a.b, b.b), of(a.a, b.a)};
}

/// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" and the basic HTML colour names.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace tamrel
