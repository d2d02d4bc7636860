/*
 * Breaks shaped text into lines, places them in a rectangle and answers questions about positions.
 * Shaping happens once, in the constructor; Arrange then repeats only the cheaper part: BreakLines
 * stacks lines down from y = 0, truncation drops those that do not fit, and Place moves the rest
 * into the rectangle and fills the pens. The queries read those lines and pens, and depend on
 * there being at least one line and on lines and characters being in ascending order.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/utf8.h"

namespace tamrel {
namespace {

constexpr float kUnbounded = std::numeric_limits<float>::infinity();

/// A text given exactly its preferred size must fit, whatever rounding that size has been through.
constexpr float kSlack = 0.01f;

/// The part of a picture that hangs below the baseline.
constexpr float kPictureDescent = 0.2f;

// The comparisons are false for NaN too, so it takes the same fallback as a value that is too
// small. A pixelsPerUnit of 0 gives 1, while 0.05 is raised to 0.1.
TextStyle Sane(TextStyle style) {
    style.fontSize = style.fontSize >= 1 ? std::min(style.fontSize, kLargestFontSize) : 1;
    style.pixelsPerUnit = style.pixelsPerUnit > 0 ? std::clamp(style.pixelsPerUnit, 0.1f, 100.0f) : 1;
    style.lineSpacing = style.lineSpacing > 0 ? std::min(style.lineSpacing, 100.0f) : 0;
    return style;
}

/// How much of the spare room goes in front: none, half or all.
template <class Alignment>
float ShareInFront(Alignment alignment) {
    // Relies on the order of the enumerators: Left or Top is 0, Center or Middle 0.5, Right or
    // Bottom 1.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

// The members are initialised in the order of their declaration, and the text needs both the face
// and the corrected style, so these two must stay declared before it. The typeface must not be
// null.
TextLayout::TextLayout(std::shared_ptr<const Typeface> typeface, std::string_view source, const TextStyle& wanted,
                       Rect area)
    : face(std::move(typeface)),
      style(Sane(wanted)),
      text(ShapeText(ParseMarkup(source, style), *face, style.pixelsPerUnit)) {
    Arrange(area);
}

void TextLayout::Arrange(Rect area) {
    // Lines still hang from y = 0 here, so the negated bottom of the last one is the height of
    // them all. Truncation has to come before Place, which changes that origin.
    lines = BreakLines(area.width);
    while (style.truncate && lines.size() > 1 && -lines.back().Bottom() > area.height + kSlack) lines.pop_back();
    Place(area);
}

float TextLayout::PreferredWidth() const {
    return std::ranges::max(BreakLines(kUnbounded), {}, &TextLine::width).width;
}

float TextLayout::PreferredHeight(float width) const {
    return -BreakLines(width).back().Bottom();
}

/// Gives the lines hanging from y = 0.
std::vector<TextLine> TextLayout::BreakLines(float width) const {
    // A default-made layout has no face to measure with, but callers still count on one line.
    if (!face) return {TextLine{}};
    std::vector<TextLine> result;
    const auto add = [&](TextLine line) {
        line.baseline = -line.ascent;
        // The spacing scales the distance between baselines and leaves the first line where it is.
        // With ascent 12 and descent 3, baselines lie at -12 and -27; a spacing of 2 puts the
        // second at -42.
        if (!result.empty())
            line.baseline = result.back().baseline - (result.back().descent + line.ascent) * style.lineSpacing;
        result.push_back(line);
    };
    // EndOfLine gives at least `first` + 1, even when one character is wider than the room, so the
    // loop ends.
    for (int first = 0; first < Count(); first = result.back().end)
        add(MeasureLine(first, EndOfLine(first, style.wrap ? width : kUnbounded)));
    if (result.empty() || text.breaks.back() == LineBreak::Required) add(MeasureLine(Count(), Count()));
    return result;
}

// Remembers the latest allowed break and returns to it on overflow. For "ab cd" with advances of
// 10 and a width of 30, the "c" reaches 40, and the line ends at 3, behind the space.
int TextLayout::EndOfLine(int first, float width) const {
    int lastChance = first;
    float used = 0;
    for (int i = first; i < Count(); ++i) {
        used += text.advances[i];
        // Blanks and characters without an advance never overflow, so spaces hang past the edge
        // and marks stay with their letter.
        const bool takesRoom = text.advances[i] > 0 && !IsBlank(text.characters[i].code);
        // A word longer than the line is cut where the line ends.
        if (takesRoom && i > first && used > width + kSlack) return lastChance > first ? lastChance : i;
        if (text.breaks[i] == LineBreak::Required) return i + 1;
        if (text.breaks[i] == LineBreak::Allowed) lastChance = i + 1;
    }
    return Count();
}

TextLine TextLayout::MeasureLine(int first, int end) const {
    TextLine line{first, end};
    // An empty line always has `end` equal to Count(), so the first test keeps the break before
    // index 0 from being read.
    const bool wrapped = end < Count() && text.breaks[end - 1] != LineBreak::Required;
    float largest = first == end ? style.fontSize : 0, used = 0;
    for (int i = first; i < end; ++i) {
        const StyledCharacter& character = text.characters[i];
        used += text.advances[i];
        // In a wrapped line, blanks count only once something visible follows them, which leaves
        // the closing ones out of the width used for alignment.
        if (!wrapped || !IsBlank(character.code)) line.width = used;
        largest = std::max(largest, character.size);
        if (character.picture < 0) continue;
        const float height = text.pictures[character.picture].size.y;
        // A picture 20 high reaches 16 above the baseline and 4 below.
        line.ascent = std::max(line.ascent, height * (1 - kPictureDescent));
        line.descent = std::max(line.descent, height * kPictureDescent);
    }
    // The slack comes off before rounding up, so a length of 12.005 pixels stays 12 instead of
    // growing to 13.
    const auto wholePixels = [&](float length) {
        return std::ceil(length * style.pixelsPerUnit - kSlack) / style.pixelsPerUnit;
    };
    line.ascent = wholePixels(std::max(line.ascent, face->Ascent() * largest));
    line.descent = wholePixels(std::max(line.descent, face->Descent() * largest));
    return line;
}

void TextLayout::Place(Rect area) {
    // Measured from the corner, so that the text is on whole pixels whenever its rectangle is.
    const auto snapped = [&](float length) { return std::round(length * style.pixelsPerUnit) / style.pixelsPerUnit; };
    // The last bottom is negative, so the sum is the spare height: 100 - 60 = 40, of which Middle
    // puts 20 above. It must be read before the loop moves the baselines.
    const float above = (area.height + lines.back().Bottom()) * ShareInFront(style.verticalAlignment);
    pens.resize(ShownCount());
    for (TextLine& line : lines) {
        line.baseline = area.Max().y + snapped(line.baseline - above);
        line.left = area.x + snapped((area.width - line.width) * ShareInFront(style.alignment));
        // Each pen builds on the one before it, so they are filled in ascending order.
        for (int i = line.first; i < line.end; ++i) pens[i] = i == line.first ? line.left : RightOf(i - 1);
    }
}

int TextLayout::CharacterOfSource(int source) const {
    const auto found = std::ranges::lower_bound(text.characters, source, {}, &StyledCharacter::source);
    return static_cast<int>(found - text.characters.begin());
}

// The first line starts at 0 and the argument is raised to 0, so the result is never -1. An index
// past the end gives the last line.
int TextLayout::LineOf(int character) const {
    const auto after = std::ranges::upper_bound(lines, std::max(character, 0), {}, &TextLine::first);
    return static_cast<int>(after - lines.begin()) - 1;
}

std::string TextLayout::TextOf(const TextLink& link) const {
    std::string result;
    for (int i = link.first; i < link.end; ++i) AppendUtf8(result, text.characters[i].code);
    return result;
}

// There is no pen for the position behind the last shown character, so the right edge of the one
// before it is used.
Vector2 TextLayout::PenOf(int character) const {
    character = std::clamp(character, 0, ShownCount());
    const TextLine& line = lines[LineOf(character)];
    return {character == line.first ? line.left : RightOf(character - 1), line.baseline};
}

Rect TextLayout::BoxOf(const InlinePicture& picture) const {
    const Vector2 pen = PenOf(picture.character);
    return {pen.x, pen.y - picture.size.y * kPictureDescent, picture.size.x, picture.size.y};
}

std::vector<Rect> TextLayout::BoxesOf(int first, int end) const {
    std::vector<Rect> boxes;
    for (const TextLine& line : Lines().subspan(LineOf(first))) {
        const int from = std::max(first, line.first), to = std::min(end, line.end);
        if (from >= to) break;
        // Cuts off the blanks that hang past the line's width; the outer max keeps a box made only
        // of such blanks from having a negative width.
        const float right = std::max(pens[from], std::min(RightOf(to - 1), line.left + line.width));
        boxes.push_back(Rect::Between({pens[from], line.Bottom()}, {right, line.Top()}));
    }
    return boxes;
}

Rect TextLayout::CaretBox(int position) const {
    const TextLine& line = lines[LineOf(position)];
    return {PenOf(position).x, line.Bottom(), 0, line.ascent + line.descent};
}

// The search stops short of the last line, which is thus the answer for any point below the
// others.
const TextLine& TextLayout::LineNear(float y) const {
    return *std::find_if(lines.begin(), lines.end() - 1, [&](const TextLine& line) { return y >= line.Bottom(); });
}

int TextLayout::CaretAt(Vector2 point) const {
    const TextLine& line = LineNear(point.y);
    // The position behind a line's last character is the start of the next line.
    const int last = &line == &lines.back() ? line.end : line.end - 1;
    int position = line.first;
    // The caret passes a character once the point is beyond its middle: from 10 to 20, a point at
    // 16 lands behind it. Characters without an advance are stepped over.
    while (position < last && (text.advances[position] == 0 || point.x > (pens[position] + RightOf(position)) / 2))
        ++position;
    return position;
}

int TextLayout::CharacterAt(Vector2 point) const {
    const TextLine& line = LineNear(point.y);
    // Spacing can leave gaps between lines, and a point in one hits nothing.
    if (point.y < line.Bottom() || point.y > line.Top()) return -1;
    for (int i = line.first; i < line.end; ++i)
        if (point.x >= pens[i] && point.x < RightOf(i)) return i;
    return -1;
}

int TextLayout::LinkAt(Vector2 point) const {
    const int character = CharacterAt(point);
    return character < 0 ? -1 : text.characters[character].link;
}

}  // namespace tamrel
