#pragma once

#include <span>

#include "engine/text/shaped_text.h"

namespace tamrel {

struct TextLine {
    int first = 0, end = 0;  ///< Its characters, with the blanks and the line end that close it.
    float left = 0;
    float width = 0;  ///< Without the blanks at which it was wrapped.
    float baseline = 0;
    float ascent = 0, descent = 0;

    float Top() const { return baseline + ascent; }
    float Bottom() const { return baseline - descent; }
};

/// A text set in a rectangle: where every line and character is, in that rectangle's space (y is up). Making one draws
/// no glyph; `Font::BuildVertices` does that.
///
/// Every index counts visible characters, which for plain text are simply its characters. Indices out of range are
/// taken as the nearest that is in range.
class TextLayout {
public:
    TextLayout() = default;
    TextLayout(std::shared_ptr<const Typeface> face, std::string_view text, const TextStyle& style, Rect area = {});

    /// Sets the same text in another rectangle, which is much cheaper than shaping it again.
    void Arrange(Rect area);

    /// The width at which nothing would wrap, and the height of all lines at a given width.
    float PreferredWidth() const;
    float PreferredHeight(float width) const;

    const TextStyle& Style() const { return style; }
    std::span<const StyledCharacter> Characters() const { return text.characters; }
    std::span<const TextGlyph> Glyphs() const { return text.glyphs; }
    std::span<const TextLink> Links() const { return text.links; }
    std::span<const InlinePicture> Pictures() const { return text.pictures; }

    /// At least one, even for an empty text. Lines that truncation left out are not among them.
    std::span<const TextLine> Lines() const { return lines; }

    /// How many characters are in those lines.
    int ShownCount() const { return lines.back().end; }

    /// The first visible character at or after a character of the source text, markup included.
    int CharacterOfSource(int source) const;
    int LineOf(int character) const;
    std::string TextOf(const TextLink& link) const;

    /// The point on the baseline at which the character starts.
    Vector2 PenOf(int character) const;
    Rect BoxOf(const InlinePicture& picture) const;

    /// One rectangle, as high as its line, for each line that shows any of the characters from `first` up to `end`.
    std::vector<Rect> BoxesOf(int first, int end) const;

    /// The caret in front of a character, or behind the last: a rectangle of no width, as high as its line.
    Rect CaretBox(int position) const;

    /// The caret position nearest to any point.
    int CaretAt(Vector2 point) const;

    /// What lies under the point, or -1.
    int CharacterAt(Vector2 point) const;
    int LinkAt(Vector2 point) const;

private:
    std::vector<TextLine> BreakLines(float width) const;
    int EndOfLine(int first, float width) const;
    TextLine MeasureLine(int first, int end) const;
    void Place(Rect area);
    const TextLine& LineNear(float y) const;
    float RightOf(int character) const { return pens[character] + text.advances[character]; }
    int Count() const { return static_cast<int>(text.characters.size()); }

    std::shared_ptr<const Typeface> face;
    TextStyle style;
    ShapedText text;
    std::vector<TextLine> lines{1};
    std::vector<float> pens;  ///< The x of each shown character.
};

}  // namespace tamrel
