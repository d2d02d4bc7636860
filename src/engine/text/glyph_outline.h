#pragma once

#include <vector>

#include "base/color.h"
#include "base/geometry.h"

namespace tamrel {

struct GlyphImage;

/// Where the copies of a glyph that make its outline lie: around it at eight even angles, at the eight corners and
/// edges of a box, or at the four corners of one.
enum class OutlineShape : uint8_t { None, Ring8, Box8, Corners4 };

/// An outline that a glyph carries: what one would see of the glyph's copies, shifted as the shape says and drawn in
/// one colour of this opacity under it. The reach is held in sixteenths of a pixel, so that outlines that look alike
/// share their glyphs, and goes no further than `kLongestReach`.
struct GlyphOutline {
    static constexpr float kLongestReach = 128;

    OutlineShape shape = OutlineShape::None;
    int16_t x = 0, y = 0;
    uint8_t opacity = 255;

    static GlyphOutline Of(OutlineShape shape, Vector2 reach, uint8_t opacity = 255);

    explicit operator bool() const { return shape != OutlineShape::None; }
    Vector2 Reach() const { return Vector2(x, y) / 16.0f; }

    /// How many pixels the image of an outlined glyph has on each side beyond the glyph's own.
    Vector2 Margin() const;

    /// In pixels, from the glyph to each copy.
    std::vector<Vector2> Offsets() const;

    bool operator==(const GlyphOutline&) const = default;
};

/// An outline that a text's glyphs carry, reaching this far in the layout's units.
struct TextOutline {
    OutlineShape shape = OutlineShape::None;
    Vector2 reach;
    uint8_t opacity = 255;

    explicit operator bool() const { return shape != OutlineShape::None; }
};

/// Two bytes a pixel: the glyph's own coverage, and that of its copies laid over each other.
GlyphImage Outlined(const GlyphImage& glyph, GlyphOutline outline);

/// An outline's colour as the shaders of outlined glyphs take it, in a vertex's second texture coordinates.
inline Vector2 PackedOutlineColor(Color32 color) {
    return {float(color.r) * 256 + float(color.g), float(color.b) * 256 + float(color.a)};
}

}  // namespace tamrel
