#pragma once

#include <unordered_map>
#include <utility>

#include "engine/text/glyph_outline.h"
#include "engine/text/typeface.h"

namespace tamrel {

struct GlyphKey {
    const Typeface* face = nullptr;
    uint32_t id = 0;
    int pixelSize = 0;
    FontStyle style = FontStyle::Normal;
    GlyphOutline outline;

    bool operator==(const GlyphKey&) const = default;
    struct Hash {
        size_t operator()(const GlyphKey& key) const noexcept;
    };
};

/// In pixels. Both rectangles take in a clear border, so that filtering fades a glyph's edge instead of cutting it.
struct AtlasGlyph {
    Rect box;    ///< From the pen on the baseline. Empty for a glyph that leaves no mark.
    Rect place;  ///< In the atlas.
};

/// A square of coverage, rows from the bottom up, into which glyphs are packed on shelves. It doubles when it is full;
/// glyphs then keep their pixels, but not their texture coordinates. An atlas of outlined glyphs has two bytes a
/// pixel, the glyph's coverage and its outline's.
class GlyphAtlas {
public:
    static constexpr int kFirstSide = 512;
    static constexpr int kLargestSide = 4096;

    explicit GlyphAtlas(bool outlined = false) : channels(outlined ? 2 : 1) {}

    const AtlasGlyph* Find(const GlyphKey& key) const;

    /// Draws the glyph unless it is there. False when there is no room even at the largest size.
    bool Add(const GlyphKey& key);

    /// Forgets every glyph and keeps the size.
    void Clear();

    int Side() const { return side; }
    int Channels() const { return channels; }
    ByteView Pixels() const { return pixels; }

    /// Changes whenever texture coordinates given out earlier stop being right.
    int Generation() const { return generation; }

    struct Rows {
        int first = 0, end = 0;
    };

    /// The rows written since the last call.
    Rows TakeChangedRows() { return std::exchange(changed, {}); }

private:
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };

    Shelf* ShelfFor(int width, int height);
    void Grow();
    void Paint(const GlyphImage& image, int x, int y);

    int channels;
    int side = kFirstSide;
    int generation = 0;
    Bytes pixels = Bytes(size_t{kFirstSide} * kFirstSide * channels, 0);
    Rows changed;
    std::vector<Shelf> shelves;
    std::unordered_map<GlyphKey, AtlasGlyph, GlyphKey::Hash> glyphs;
};

}  // namespace tamrel
