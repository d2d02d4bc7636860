/*
 * Checks where TextLayout places text, without drawing it. Each test lays out a string in an area
 * whose top is at y = 0, with y growing upwards, so lines lie at negative heights. `LinesOf` turns
 * the result back into strings to show the breaks, and other tests ask for pens, boxes and carets
 * or go back from a point to a character. The last ones feed it missing glyphs, huge hostile input
 * and broken fonts.
 */
#include "engine/text/text_layout.h"

#include "base/utf8.h"
#include "engine/text/system_fonts.h"
#include "support/expect.h"

namespace tamrel {
namespace {

/// A Chinese character is then 20 wide.
constexpr TextStyle kStyle{.fontSize = 20};

TextLayout Lay(std::string_view text, float width = 1000, const TextStyle& style = kStyle) {
    return TextLayout(DefaultTypeface(), text, style, {0, -100, width, 100});
}

std::vector<std::string> LinesOf(const TextLayout& layout) {
    std::vector<std::string> lines;
    // `TextOf` takes a link, so each line is passed as one without an id. The text includes blanks
    // and line ends but no tags.
    for (const TextLine& line : layout.Lines()) lines.push_back(layout.TextOf({"", line.first, line.end}));
    return lines;
}

std::string Repeated(std::string_view piece, int count) {
    std::string text;
    while (count-- > 0) text += piece;
    return text;
}

TEST(TextLayout, BreaksLinesWhereTheScriptAllows) {
    // Three characters of 20 fit into 60.
    EXPECT_THAT(LinesOf(Lay("春眠不觉晓处处", 60)), ElementsAre("春眠不", "觉晓处", "处"));
    // A comma or closing bracket may not start a line, so the character before it moves down too:
    // 不 goes with the comma although it would fit above.
    EXPECT_THAT(LinesOf(Lay("春眠不，觉《晓处》", 60)), ElementsAre("春眠", "不，觉", "《晓", "处》"));
    // Blanks at the end of a line may hang over the width.
    EXPECT_THAT(LinesOf(Lay("one two   three", 80)), ElementsAre("one two   ", "three"));
    // A word without a place to break is cut where the width ends.
    EXPECT_THAT(LinesOf(Lay("0000000", 40)), ElementsAre("000", "000", "0"));
    EXPECT_THAT(LinesOf(Lay("a\r\n\nb\n")), ElementsAre("a\r\n", "\n", "b\n", ""));
    // Even without any room a line takes one character, or the layout would never get to the end.
    EXPECT_THAT(LinesOf(Lay("春眠", -5)), ElementsAre("春", "眠"));
    EXPECT_THAT(LinesOf(Lay("春眠\n不", 5, {.wrap = false})), ElementsAre("春眠\n", "不"));
    EXPECT_THAT(LinesOf(Lay("")), ElementsAre(""));
}

TEST(TextLayout, FitsItsPreferredSizeExactly) {
    const TextStyle style{.fontSize = 17, .lineSpacing = 1.3f, .pixelsPerUnit = 1.7f, .truncate = true};
    TextLayout layout = Lay("Level 12 <size=30>战士</size>\nsecond", 10, style);
    // The area was just 10 wide, so the preferred size must not depend on it. The fractional
    // scales check that rounding neither wraps a line nor drops one when the size is handed back.
    const float width = layout.PreferredWidth(), height = layout.PreferredHeight(width);
    layout.Arrange({0, 0, width, height});
    EXPECT_THAT(LinesOf(layout), ElementsAre("Level 12 战士\n", "second"));
    layout.Arrange({0, 0, width, height - 1});
    // The second line no longer fits. The first has 8 characters for "Level 12", a blank, 战士 and
    // the line end, which makes 12.
    EXPECT_EQ(layout.ShownCount(), 12);
    EXPECT_GT(layout.PreferredHeight(width - 1), height);
}

TEST(TextLayout, AlignsEachLineAndTheBlock) {
    const TextLayout corner =
        Lay("春眠 不", 50,
            {.fontSize = 20, .alignment = TextAlignment::Right, .verticalAlignment = VerticalAlignment::Bottom});
    // The blank at the line's end does not count for the alignment: 50 - 2 * 20 = 10, and 50 - 20
    // = 30 on the next line.
    EXPECT_EQ(corner.PenOf(0).x, 10);
    EXPECT_EQ(corner.PenOf(3).x, 30);
    EXPECT_EQ(corner.Lines().back().Bottom(), -100);

    const TextLayout middle =
        Lay("春", 100,
            {.fontSize = 20, .alignment = TextAlignment::Center, .verticalAlignment = VerticalAlignment::Middle});
    EXPECT_LE(glm::distance(middle.BoxesOf(0, 1)[0].Center(), Vector2(50, -50)), 0.5f);
}

TEST(TextLayout, FindsLinksAndPicturesAcrossWrappedLines) {
    const TextLayout layout = Lay("你好<a=7><color=#00ff00>屠龙刀</color></a><quad name=x size=40 width=0.5 />", 60);
    const TextLink& link = layout.Links()[0];
    // In the source, 屠 follows 你好 (2), the link tag (5) and the colour tag (15), so it is
    // character 22.
    EXPECT_EQ(layout.CharacterOfSource(22), link.first);
    EXPECT_EQ(layout.TextOf(link), "屠龙刀");

    const std::vector<Rect> boxes = layout.BoxesOf(link.first, link.end);
    ASSERT_EQ(boxes.size(), 2);
    // 你好屠 fills the first line of 60, so the link has 屠 at 40 and 龙刀 at the start of the next
    // line.
    EXPECT_EQ(std::tuple(boxes[0].x, boxes[0].width, boxes[1].x, boxes[1].width), std::tuple(40, 20, 0, 40));
    for (const Rect& box : boxes) EXPECT_EQ(layout.LinkAt(box.Center()), 0);
    EXPECT_EQ(layout.LinkAt({10, -10}), -1);

    const Rect picture = layout.BoxOf(layout.Pictures()[0]);
    EXPECT_EQ(layout.CharacterAt(picture.Center()), 5);
    EXPECT_LE(picture.Max().y, layout.Lines()[0].Bottom()) << "the line makes room for it";
    // The last point is within the area but below the last line.
    for (Vector2 outside : {Vector2(-1, -10), {61, -10}, {10, 1}, {10, -99}})
        EXPECT_EQ(layout.CharacterAt(outside), -1);
}

TEST(TextLayout, CaretsAndPointsAgree) {
    const TextLayout layout = Lay("office 春眠不觉晓\n\nend\n", 100);
    const int count = static_cast<int>(layout.Characters().size());
    // A caret can also stand behind the last character, hence one more position than characters.
    // Each needs a place of its own, even inside the "ffi" that fonts may draw as one glyph.
    for (int position = 0; position <= count; ++position)
        EXPECT_EQ(layout.CaretAt(layout.CaretBox(position).Center() + Vector2(1, 0)), position);
    EXPECT_EQ(layout.CaretAt({-50, 50}), 0);
    EXPECT_EQ(layout.CaretAt({500, -500}), count);
    EXPECT_EQ(layout.CaretAt({500, layout.Lines()[1].baseline}), 12) << "in front of the line end";
    EXPECT_EQ(layout.CaretBox(999), layout.CaretBox(count));
    EXPECT_GT(Lay("").CaretBox(0).height, 20);
    // A layout made without text or typeface still has to answer.
    EXPECT_EQ(TextLayout().CaretAt({}), 0);
}

TEST(TextLayout, KernsAndBorrowsMissingCharactersFromOtherFonts) {
    // The control character parts the two letters, so their kerning does not apply in the second
    // text.
    EXPECT_LT(Lay("AV", 1000, {.fontSize = 200}).PreferredWidth(),
              Lay("A\1V", 1000, {.fontSize = 200}).PreferredWidth());

    const Typeface* other = InstalledTypefaceWith(U'א');
    if (!other) GTEST_SKIP() << "only one font is installed";
    const TextLayout layout = Lay("中א");
    EXPECT_EQ(layout.Glyphs()[0].face, DefaultTypeface().get());
    EXPECT_EQ(layout.Glyphs()[1].face, other);
    // Glyph 0 is the one a font draws for characters it lacks.
    EXPECT_NE(layout.Glyphs()[1].id, 0);
}

TEST(TextLayout, SurvivesHostileChat) {
    for (std::string_view piece : {"<", "<b>", "<color=", "<size=9999>字", "<a=", "<a=x>y", "\u0301", "\xF0\x9F", " ",
                                   "\n", "<quad size=1e30 width=1e30 />", "(", "\U0010FFFF"}) {
        // Each piece is repeated to about 100,000 characters, so work that grows with the square
        // of the length would show. The "e" gives the accents a base, and the ">" ends a tag left
        // open.
        const TextLayout layout = Lay("e" + Repeated(piece, 100'000 / CountCharacters(piece)) + ">", 300);
        EXPECT_EQ(layout.ShownCount(), layout.Characters().size()) << piece;
        // An infinite or undefined value in either size spoils the sum. For the quad, 1e30 * 1e30
        // is more than a float can hold.
        EXPECT_TRUE(std::isfinite(layout.PreferredWidth() + layout.PreferredHeight(300))) << piece;
    }
}

TEST(Typeface, RefusesBytesThatAreNoFont) {
    EXPECT_FAILS(Typeface(""), "not a TrueType or OpenType font");
    // The four bytes are the version that opens a TrueType file, so a check of the start alone
    // would accept them. The length is given because a zero byte would end the string.
    EXPECT_FAILS(Typeface(Bytes("\0\1\0\0", 4) + Bytes(500, 'x')), "not a TrueType or OpenType font");
}

}  // namespace
}  // namespace tamrel
