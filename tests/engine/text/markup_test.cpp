/*
 * Checks what `ParseMarkup` makes of tagged text: which characters remain, how each looks, and
 * which ranges of them are links or pictures. Positions in the result are indices into the
 * remaining characters, except `source`, which points back into the written text. Bad markup is no
 * error and simply stays visible.
 */
#include "engine/text/markup.h"

#include "base/utf8.h"
#include "support/expect.h"

namespace tamrel {
namespace {

std::string Shown(std::string_view source, const TextStyle& style = {}) {
    std::string shown;
    for (const StyledCharacter& character : ParseMarkup(source, style).characters) AppendUtf8(shown, character.code);
    return shown;
}

TEST(Markup, HidesValidTagsAndShowsEverythingElseAsWritten) {
    // Tags may stay open or close in crossed order, but a closing tag with nothing to close is
    // shown, as is a tag whose value is unusable, such as a size that is not finite or a negative
    // sprite. A stray byte becomes U+FFFD.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<b>粗</b><i>斜", "粗斜"},
        {"<b><i>crossed</b></i>", "crossed"},
        {"1 < 2 <b>x</b> > 0", "1 < 2 x > 0"},
        {"<<b>>", "<>"},
        {"</b></color></a>", "</b></color></a>"},
        {"<color=nothing>x</color>", "<color=nothing>x</color>"},
        {"<size=nan><size=1e99><size=>", "<size=nan><size=1e99><size=>"},
        {"<sprite=-1><sprite=99999999999><blink><>", "<sprite=-1><sprite=99999999999><blink><>"},
        {"<color=red", "<color=red"},
        {"a\xFFz", "a\uFFFDz"},
    };
    for (const auto& [source, shown] : cases) EXPECT_EQ(Shown(source), shown);
    EXPECT_EQ(Shown("<b>x</b>", {.richText = false}), "<b>x</b>");
}

TEST(Markup, NestedTagsGiveBackTheOuterStyle) {
    const auto text = ParseMarkup(
        "<color=#ff0000><size=30>a<color=blue><b><size=999999>b</size></b></color>c"
        "</size></color>d",
        {.fontSize = 12, .fontStyle = FontStyle::Italic, .color = {0, 1, 0, 0.2f}});
    const auto looks = [&](int i) {
        return std::tuple(text.characters[i].color, text.characters[i].size, text.characters[i].style);
    };
    // The colour tags name no alpha, so the base alpha stays: 0.2 * 255 = 51. Bold adds to the
    // base's italic instead of replacing it.
    EXPECT_EQ(looks(0), std::tuple(Color32{255, 0, 0, 51}, 30, FontStyle::Italic));
    EXPECT_EQ(looks(1), std::tuple(Color32{0, 0, 255, 51}, kLargestFontSize, FontStyle::BoldAndItalic));
    EXPECT_EQ(looks(2), looks(0));
    EXPECT_EQ(looks(3), std::tuple(Color32{0, 255, 0, 51}, 12, FontStyle::Italic));
}

TEST(Markup, RecordsLinksAndPicturesByCharacter) {
    const auto text = ParseMarkup(
        "你好<link=\"道具:7\">剑<sprite=3></link><quad material=1 name=big grin size=30 width=1.5 /><a=5:x>尾", {});
    ASSERT_EQ(text.links.size(), 2);
    // The ends are exclusive: 剑 is 2 and the sprite 3, so the link is 2 to 4. The unclosed second
    // link runs to the end of the text.
    EXPECT_EQ(std::tie(text.links[0].id, text.links[0].first, text.links[0].end), std::tuple("道具:7", 2, 4));
    EXPECT_EQ(std::tie(text.links[1].id, text.links[1].first, text.links[1].end), std::tuple("5:x", 5, 6));
    ASSERT_EQ(text.pictures.size(), 2);
    EXPECT_EQ(text.pictures[0].sprite, 3);
    EXPECT_EQ(text.pictures[1].name, "big grin");
    // The width is a factor of the size: 30 * 1.5 = 45.
    EXPECT_EQ(text.pictures[1].size, Vector2(45, 30));
    // Counts characters, not bytes: 2 for 你好 and 13 for the link tag.
    EXPECT_EQ(text.characters[2].source, 15);
    EXPECT_EQ(text.characters[3].source, 16);
    EXPECT_EQ(text.characters[4].link, -1);
}

}  // namespace
}  // namespace tamrel
