#pragma once

#include "engine/text/markup.h"
#include "engine/text/typeface.h"

namespace tamrel {

struct TextGlyph {
    const Typeface* face = nullptr;
    uint32_t id = 0;
    int character = 0;
    Vector2 offset;  ///< From its character's pen position.
};

enum class LineBreak : char { Required, Allowed, Forbidden };

/// A text turned into glyphs and measured: all that does not depend on the room that it is given.
struct ShapedText : StyledText {
    std::vector<TextGlyph> glyphs;  ///< In the order of their characters.
    std::vector<float> advances;    ///< One for each character.
    std::vector<LineBreak> breaks;  ///< After each character.
};

/// Advances come out as whole pixels, so that every glyph is as sharp as it was drawn.
ShapedText ShapeText(StyledText text, const Typeface& face, float pixelsPerUnit);

/// Whether the character leaves no mark and may hang past the end of a line.
bool IsBlank(char32_t code);

}  // namespace tamrel
