/*
 * Turns styled characters into glyphs, advances and line break chances. ShapeText moves the text
 * into the result, and a short-lived Shaper fills in the rest: the breaks first, then one pass
 * that either shapes a run of like characters or, for pictures and control characters, sets no
 * more than an advance. Glyphs, advances and breaks refer to characters by index, so the
 * characters must keep their places afterwards.
 */
#include "engine/text/shaped_text.h"

#include <cmath>

#include <linebreak.h>

namespace tamrel {
namespace {

/// Shaping a pile of combining marks takes time in the square of its height.
constexpr size_t kLongestRun = 256;
constexpr float kSpacesInTab = 4;

// The break library writes its codes straight into a vector of LineBreak, so the enumerators must
// keep the library's values and the one-byte type.
static_assert(static_cast<int>(LineBreak::Required) == LINEBREAK_MUSTBREAK &&
              static_cast<int>(LineBreak::Allowed) == LINEBREAK_ALLOWBREAK &&
              static_cast<int>(LineBreak::Forbidden) == LINEBREAK_NOBREAK);

// The range runs from 10 to 13, so vertical tab and form feed end a line as well.
bool IsLineEnd(char32_t code) {
    return (code >= '\n' && code <= '\r') || code == 0x85 || code == 0x2028 || code == 0x2029;
}

bool IsControl(char32_t code) {
    return code < ' ' || (code >= 0x7F && code < 0xA0) || IsLineEnd(code);
}

std::vector<LineBreak> FindBreaks(std::u32string_view codes) {
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    std::vector<LineBreak> breaks(codes.size());
    if (codes.empty()) return breaks;
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(codes.data()), codes.size(), "zh",
                         reinterpret_cast<char*>(breaks.data()));
    // The library counts the end of the text as a line end too.
    if (!IsLineEnd(codes.back())) breaks.back() = LineBreak::Allowed;
    return breaks;
}

class Shaper {
public:
    Shaper(ShapedText& text, const Typeface& face, float pixelsPerUnit)
        : text(text), mainFace(face), pixelsPerUnit(pixelsPerUnit) {
        codes.reserve(text.characters.size());
        for (const StyledCharacter& character : text.characters) codes.push_back(character.code);
    }

    void Run() {
        text.breaks = FindBreaks(codes);
        text.advances.resize(codes.size());
        text.glyphs.reserve(codes.size());
        for (size_t i = 0; i < codes.size();) i = HasGlyph(i) ? ShapeRunFrom(i) : KeepRoomFor(i);
    }

private:
    bool HasGlyph(size_t i) const { return text.characters[i].picture < 0 && !IsControl(codes[i]); }
    float Snapped(float length) const { return std::round(length * pixelsPerUnit) / pixelsPerUnit; }

    // Control characters other than the tab keep the advance of 0 that Run gave them. With a space
    // of 0.25 em, a tab at size 16 takes 4 * 0.25 * 16 = 16 units.
    size_t KeepRoomFor(size_t i) {
        const StyledCharacter& character = text.characters[i];
        if (character.picture >= 0) text.advances[i] = Snapped(text.pictures[character.picture].size.x);
        if (character.code == '\t')
            text.advances[i] = Snapped(kSpacesInTab * mainFace.AdvanceOf(mainFace.GlyphOf(' ')) * character.size);
        return i + 1;
    }

    size_t ShapeRunFrom(size_t first) {
        const StyledCharacter& lead = text.characters[first];
        const Typeface& face = mainFace.FaceFor(lead.code);
        // Colour and links do not end a run, so kerning carries across them.
        const auto continuesRun = [&](size_t i) {
            const StyledCharacter& next = text.characters[i];
            return HasGlyph(i) && next.size == lead.size && next.style == lead.style &&
                   &mainFace.FaceFor(next.code) == &face;
        };
        size_t end = first + 1;
        while (end < codes.size() && end - first < kLongestRun && continuesRun(end)) ++end;

        face.Shape(std::u32string_view(codes).substr(first, end - first), shaped);
        // Shape counts characters from the start of the run, hence the shift by `first`.
        for (const ShapedGlyph& glyph : shaped) Add(face, glyph, static_cast<int>(first) + glyph.character);
        return end;
    }

    void Add(const Typeface& face, const ShapedGlyph& glyph, int index) {
        const StyledCharacter& character = text.characters[index];
        // The advance gathered so far places this glyph, so several glyphs of one character follow
        // one another.
        float& advance = text.advances[index];
        if (!IsBlank(character.code))
            text.glyphs.push_back({&face, glyph.id, index, glyph.offset * character.size + Vector2(advance, 0)});
        // A mark without an advance gets no bold widening either. In bold at size 20, with one
        // pixel to a unit, 0.5 em becomes (0.5 + 1/28) * 20 = 10.7, rounded to 11.
        if (glyph.advance > 0)
            advance += Snapped((glyph.advance + Typeface::ExtraAdvance(character.style)) * character.size);
    }

    ShapedText& text;
    const Typeface& mainFace;
    float pixelsPerUnit;
    std::u32string codes;
    std::vector<ShapedGlyph> shaped;
};

}  // namespace

ShapedText ShapeText(StyledText text, const Typeface& face, float pixelsPerUnit) {
    ShapedText shaped{std::move(text)};
    Shaper(shaped, face, pixelsPerUnit).Run();
    return shaped;
}

bool IsBlank(char32_t code) {
    return code == ' ' || code == 0x3000 || IsControl(code);
}

}  // namespace tamrel
