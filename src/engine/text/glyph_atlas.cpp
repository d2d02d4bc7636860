/*
 * Packs glyph images into one square of pixels, on shelves stacked from row 0. `Add` draws a
 * glyph, doubles the square for as long as no shelf fits, paints the image inside a clear border
 * and records both rectangles. `Grow` and `Clear` raise the generation and mark all rows as
 * changed, because earlier texture coordinates no longer hold and the whole texture must be
 * written again.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <bit>

namespace tamrel {
namespace {

constexpr int kBorder = 1;

/// Shelves come in a few heights, so that glyphs of about the same height share them.
int ShelfHeightFor(int height) {
    // A quarter of the largest power of two within the height, but at least 4: 21 rounds up to 24
    // in steps of 4, and 70 to 80 in steps of 16.
    const int step = std::max(4, static_cast<int>(std::bit_floor(static_cast<unsigned>(height))) / 4);
    return (height + step - 1) / step * step;
}

Rect RectOf(int x, int y, int width, int height) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

size_t GlyphKey::Hash::operator()(const GlyphKey& key) const noexcept {
    const size_t variant = static_cast<size_t>(key.pixelSize) << 2 | static_cast<size_t>(key.style);
    const size_t outline = static_cast<size_t>(key.outline.shape) << 32 ^ static_cast<size_t>(key.outline.x) << 36 ^
                           static_cast<size_t>(key.outline.y) << 48 ^ static_cast<size_t>(key.outline.opacity) << 56;
    return reinterpret_cast<size_t>(key.face) ^ (variant << 16 | key.id) ^ outline;
}

const AtlasGlyph* GlyphAtlas::Find(const GlyphKey& key) const {
    const auto found = glyphs.find(key);
    return found == glyphs.end() ? nullptr : &found->second;
}

bool GlyphAtlas::Add(const GlyphKey& key) {
    if (glyphs.contains(key)) return true;
    GlyphImage image = key.face->Draw(key.id, key.pixelSize, key.style);
    // The empty entry makes a blank glyph count as present, so it is not drawn again.
    if (image.coverage.empty()) return glyphs.try_emplace(key).second;
    if (key.outline) image = Outlined(image, key.outline);

    const int width = image.width + 2 * kBorder, height = image.height + 2 * kBorder;
    Shelf* shelf = nullptr;
    while (!(shelf = ShelfFor(width, height))) {
        if (side == kLargestSide) return false;
        Grow();
    }
    Paint(image, shelf->used + kBorder, shelf->y + kBorder);
    glyphs[key] = {RectOf(image.left - kBorder, image.bottom - kBorder, width, height),
                   RectOf(shelf->used, shelf->y, width, height)};
    shelf->used += width;
    return true;
}

void GlyphAtlas::Clear() {
    glyphs.clear();
    shelves.clear();
    std::ranges::fill(pixels, 0);
    changed = {0, side};
    ++generation;
}

GlyphAtlas::Shelf* GlyphAtlas::ShelfFor(int width, int height) {
    height = ShelfHeightFor(height);
    // Widths are checked against the current side, so shelves made before a `Grow` gain the new
    // space to their right.
    for (Shelf& shelf : shelves)
        if (shelf.height == height && shelf.used + width <= side) return &shelf;
    const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    return width <= side && top + height <= side ? &shelves.emplace_back(Shelf{top, height}) : nullptr;
}

void GlyphAtlas::Grow() {
    const auto old = static_cast<size_t>(side), rowSize = old * channels;
    Bytes larger(4 * old * rowSize, 0);
    // Rows move apart, since each is now twice as long, but glyphs keep their x and y, so shelves
    // and places stay valid.
    for (size_t row = 0; row < old; ++row) pixels.copy(&larger[row * 2 * rowSize], rowSize, row * rowSize);
    pixels = std::move(larger);
    side *= 2;
    changed = {0, side};
    ++generation;
}

void GlyphAtlas::Paint(const GlyphImage& image, int x, int y) {
    const size_t rowSize = size_t(image.width) * channels;
    for (int row = 0; row < image.height; ++row)
        image.coverage.copy(&pixels[(size_t(y + row) * side + x) * channels], rowSize, row * rowSize);
    // An end of 0 means that nothing is marked yet; the first row of 0 that comes with it must not
    // pull the range down to the bottom.
    changed = {changed.end == 0 ? y : std::min(changed.first, y), std::max(changed.end, y + image.height)};
}

}  // namespace tamrel
