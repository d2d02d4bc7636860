#pragma once

#include <memory>
#include <vector>

#include "base/bytes.h"
#include "base/geometry.h"
#include "engine/text/text_style.h"

namespace tamrel {

/// A glyph as shaping placed it. Lengths are fractions of the font size.
struct ShapedGlyph {
    uint32_t id = 0;
    int character = 0;  ///< The index, in the shaped run, of the character that it draws.
    float advance = 0;
    Vector2 offset;
};

/// A glyph's coverage, `channels` bytes a pixel, rows from the bottom up.
struct GlyphImage {
    int left = 0, bottom = 0;  ///< From the pen on the baseline.
    int width = 0, height = 0;
    Bytes coverage;
    int channels = 1;
};

/// The outlines and shaping tables of one font file. Lengths are fractions of the font size. Main thread only.
class Typeface {
public:
    /// Fails unless the bytes are a scalable font. `index` chooses among the faces of a collection.
    explicit Typeface(Bytes file, int index = 0);
    ~Typeface();

    float Ascent() const;
    float Descent() const;  ///< Positive below the baseline.

    /// Zero, the glyph of an empty box, for a character that this face lacks.
    uint32_t GlyphOf(char32_t character) const;
    float AdvanceOf(uint32_t glyph) const;

    /// This face when it has the character, else an installed one that has, else this face all the same.
    const Typeface& FaceFor(char32_t character) const;

    /// Shapes left to right, with kerning and marks but without ligatures, so that a caret fits between any letters.
    void Shape(std::u32string_view run, std::vector<ShapedGlyph>& glyphs) const;

    /// Bold and italic are derived from the outline. A damaged glyph gives an empty image.
    GlyphImage Draw(uint32_t glyph, int pixelSize, FontStyle style) const;

    /// What the style adds to every advance.
    static float ExtraAdvance(FontStyle style);

private:
    struct Libraries;

    Bytes file;
    std::unique_ptr<Libraries> libraries;
};

}  // namespace tamrel
