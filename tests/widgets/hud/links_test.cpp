/*
 * Checks how link and picture tags in a text become boxes, underlines and images. Link and Quad
 * build the tags, Write sets them on the fixture's label and runs a frame, and the tests then read
 * link boxes, child images or pixels. Others go through Lua for picture callbacks, voice icons and
 * link events, and the last one taps on a RichLabel.
 */
#include "engine/animation/animator.h"
#include "engine/ui/graphics/rich_label.h"
#include "widgets/display_fixture.h"
#include "widgets/hud/link_image_text.h"

namespace tamrel {
namespace {

using namespace testing;
using namespace colors;

class Links : public DisplayTest {
protected:
    void Write(std::string source) {
        text.SetText(std::move(source));
        Step();
    }

    static std::string Link(std::string_view name, std::string_view shown, std::string_view color = "#00ff00") {
        return fmt::format("<a={}><color={}>{}</color></a>", name, color, shown);
    }

    // The width is a factor of the size: 30 and 1.5 give a picture 45 wide and 30 high.
    static std::string Quad(std::string_view name, std::string_view size = "30", std::string_view width = "1.5") {
        return fmt::format("<quad material=1 name={} size={} width={} />", name, size, width);
    }

    // Finds disabled images too, so the spare ones of the pool are counted.
    std::vector<Image*> Images() const { return text.Owner().GetComponentsInChildren<Image>(); }

    /// 100 wide, from (150, 50) to (250, 250) on the screen.
    LinkImageText& text =
        ShowWith<LinkImageText>(R"("RectTransform": {"sizeDelta": [100, 200]}, "LinkImageText": {"fontSize": 20})");
};

TEST_F(Links, AreCountedInCharactersAndKeepTheirColour) {
    std::vector<std::shared_ptr<HrefInfo>> links;
    EXPECT_EQ(RewriteLinks("你好" + Link("item:7", "宝剑") + "<a=open>", links),
              "你好<color=#00ff00>宝剑</color><a=open>");
    ASSERT_EQ(links.size(), 1u);
    const HrefInfo& link = *links[0];
    // The indices count vertices of the rewritten text, four to a character, tags included. Two
    // characters and the 15 of the colour tag come before the link, so it starts at (2 + 15) * 4 =
    // 68, and two characters more give 76. The unclosed anchor stays in the text and makes no
    // link.
    EXPECT_EQ(std::tie(link.startIndex, link.endIndex, link.name, link.color, link.value),
              std::tuple(68, 76, "item:7", "#00ff00", "<color=#00ff00>宝剑</color>"));
}

TEST_F(Links, HaveABoxOnEachLineWhateverTheLengthOfTheirColour) {
    for (const char* color : {"#00ff00", "lime", "#00ff00ff"}) {
        Write("一二三" + Link("a", "四五六七八", color) + "九");
        const std::vector<Rect>& boxes = text.m_HrefInfos.at(0)->boxes;
        ASSERT_EQ(boxes.size(), 2u) << color;
        // A line holds five characters of 20. Three come before the link, so it starts at -50 + 60
        // = 10 with two characters and goes on at -50 with three. The length of the colour tag
        // shifts the indices but must not shift the boxes.
        EXPECT_THAT((std::array{boxes[0].x, boxes[0].width, boxes[1].x, boxes[1].width}), ElementsAre(10, 40, -50, 60));
        EXPECT_LT(boxes[1].y, boxes[0].y);
    }
}

TEST_F(Links, AreUnderlinedUnlessTheirFirstFieldIsFive) {
    for (const auto& [name, underlined] : {std::pair("1:5", true), {"5:1", false}, {"5", false}, {"55", true}}) {
        Write(Link(name, "一二"));
        const Rect box = text.m_HrefInfos.at(0)->boxes.at(0);
        const PixelRect green = BoundsOfPixels(ScreenPixels(), Field(&Color32::g, Gt(100)));
        KeepPicture(ScreenPixels(), std::string("u") + name);
        // The box is relative to the label's centre, which is at 150 on the screen. An underline
        // shows as green near the bottom of the box over the full 2 * 20 = 40.
        EXPECT_EQ(green.y < 150 + box.y + 3 && green.width == 40, underlined) << name;
    }
}

TEST_F(Links, QuadsGetPooledImagesWhosePicturesTheScriptChooses) {
    SetGlobal("text", &text);
    RunLua(R"(asked = ""
              text:SetImageFunc(function(image, name)
                  asked = asked .. name
                  image.sprite = BuiltIn.Load("sprites/white", Sprite)
                  image.color = Color.New(1, 0, 0, 1)
              end))");
    Write("你好" + Quad("a") + Quad("b"));
    ASSERT_EQ(Images().size(), 2u);
    EXPECT_EQ(ScreenRect(Images()[0]->Owner()).Size(), Vector2(45, 30));
    // The first picture follows two characters, at 150 + 40 = 190, and ends at 235. Another 45
    // would pass the right edge at 250, so the second starts a new line.
    EXPECT_NEAR(ScreenRect(Images()[0]->Owner()).x, 190, 0.01);
    EXPECT_NEAR(ScreenRect(Images()[1]->Owner()).x, 150, 0.01) << "wrapped";
    EXPECT_NEAR(CountPixels(ScreenPixels(), IsColor(kRed)), 2 * 45 * 30, 100);

    text.SetColor({1, 1, 1, 0.5f});
    Write(Quad("c"));
    // One call was made for each picture. The image that is no longer needed stays, disabled, for
    // later use.
    EXPECT_EQ(RunLua<std::string>("return asked"), "abc");
    EXPECT_THAT(Images(), ElementsAre(Property(&Image::Enabled, true), Property(&Image::Enabled, false)));
}

TEST_F(Links, VoiceIconsPlayUntilTheTextChanges) {
    SceneObject& icon = AddRect("icon", {0, 0, 9, 9});
    auto& animator = icon.AddComponent<Animator>();
    SetGlobal("text", Ref(text));
    SetGlobal("icon", Ref(icon.AddComponent<Image>()));
    RunLua("text.m_VoiceImage:Add(icon); text:StopChatVoiceAnim()");
    // Icons are numbered from 1, so with a single icon these are out of range and must leave it
    // stopped.
    for (const int index : {-1, 0, 2}) RunLua(fmt::format("text:PlayChatVoiceAnim({}, true)", index));
    EXPECT_EQ(animator.speed, 0);
    RunLua("text:PlayChatVoiceAnim(1, true)");
    EXPECT_EQ(animator.speed, 1);
    RunLua("text:StopChatVoiceAnim()");
    EXPECT_EQ(animator.speed, 0);
    RunLua("text:PlayChatVoiceAnim(1, true)");
    Write("next");
    EXPECT_EQ(RunLua<int>("return text.m_VoiceImage.Count"), 0);
}

TEST_F(Links, TakeOverTheListenersOfTheLinkEventThatAScriptSets) {
    SetGlobal("text", Ref(text));
    SetGlobal("other", Ref(AddRect("other", {0, 0, 9, 9}).AddComponent<LinkImageText>()));
    RunLua(R"(heard = ""
        other.onHrefClick:AddListener(function(id) heard = heard .. id end)
        text.onHrefClick = other.onHrefClick)");
    text.onHrefClick.Raise("a");
    RunLua("text.onHrefClick = nil");
    text.onHrefClick.Raise("b");
    EXPECT_EQ(RunLua<std::string>("return heard"), "a");
    EXPECT_FAILS(RunLua("text.onHrefClick = text.m_VoiceImage"), "LinkImageText.onHrefClick: must be an event");
}

TEST_F(Links, SurviveWhateverAnotherPlayerSends) {
    const auto flood = [](const std::string& piece) {
        std::string all;
        while (all.size() < 100'000) all += piece;
        return all;
    };
    for (const std::string& hostile :
         {flood("<a="), flood("<a=x><color=>"), flood("<quad material=1 name="), flood(Link("n", "x")),
          flood(Quad("q")), flood("字"), flood("\xE4\xFF<"), Link("a", Link("b", Quad("c"))),
          Link("\xE4", "\xB8", "\xF0"), Quad("q", "99999999999999999999999999999999999999999", "9999999"),
          Quad("q", "1", ""), Quad("q", "0", ".")}) {
        Write(hostile);
        EXPECT_LE(Images().size(), LinkImageText::kMostImages);
        // A size that is not a number fails here too, because comparisons with NaN are false.
        for (const Image* image : Images())
            EXPECT_LT(glm::length(image->GetRectTransform().Size()), 1e5) << hostile.substr(0, 60);
    }
}

TEST_F(Links, TapsOnALabelReachLuaOnceSpriteFirst) {
    auto& label = ShowWith<RichLabel>(R"("RectTransform": {"sizeDelta": [300, 40]},
        "RichLabel": {"fontSize": 20, "text": "看看<link=item:7>宝剑<sprite=3></link>"})");
    SetGlobal("label", &label);
    RunLua(R"(heard = ""
              local function Note(...) heard = heard .. table.concat({...}, ",") .. ";" end
              RichTextInterface.AddLinkOrSpriteClick(nil, Note, Note)
              for _ = 1, 2 do RichTextInterface.AddLinkOrSpriteClick(label, Note, Note) end)");
    // Character 0 is outside the link and reports nothing, 2 is inside it, and 4 is the sprite
    // within it: that tap reports sprite 3 at character 4 and then the link. Adding the label
    // twice must not double the reports.
    for (const int character : {0, 2, 4})
        Click(Vector2(200, 150) + label.Layout().BoxesOf(character, character + 1).at(0).Center());
    EXPECT_THAT(RunLua<std::string>("return heard"), MatchesRegex("item:7,宝剑[^,]*,0;3,4;item:7,宝剑[^,]*,0;"));
}

}  // namespace
}  // namespace tamrel
