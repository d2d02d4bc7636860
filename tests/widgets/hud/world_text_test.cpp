#include "engine/animation/tween.h"
#include "engine/object/bind.h"
#include "engine/render/material.h"
#include "widgets/display_fixture.h"
#include "widgets/hud/bill_board.h"

namespace tamrel {
namespace {

using namespace testing;
using namespace colors;

class WorldText : public DisplayTest {
protected:
    const Mesh& Built() const { return *text.Owner().GetComponent<MeshFilter>()->sharedMesh; }

    /// The top left corner of one of a character's nine quads.
    Vertex Corner(size_t character, size_t quad = 8) const { return Built().Vertices()[36 * character + 4 * quad]; }

    Camera& camera = AddCamera({0, 0, 1, 1});
    BillBoard& board = SceneObject::New("Board").AddComponent<BillBoard>();
    MyTextMesh& text = board.AddText("Name", &board.GetTransform(), {}, Vector3(1));
};

TEST_F(WorldText, IsDrawnCentredInItsColourInsideABlackOutline) {
    text.Show("国王国");
    text.SetColor("#ff8000");
    Step();
    EXPECT_EQ(std::pair(Built().Vertices().size(), Built().Indices().size()), std::pair(108ul, 162ul));
    EXPECT_NEAR(Corner(0, 0).position.y - Corner(0).position.y, 0.05, 1e-5);
    EXPECT_NEAR(Corner(0, 2).position.x - Corner(0).position.x, 0.05, 1e-5);

    const PixelRect letters = BoundsOfPixels(ScreenPixels(), IsColor({255, 128, 0}, 20));
    const PixelRect outline = BoundsOfPixels(ScreenPixels(), IsColor(kBlack, 20));
    EXPECT_NEAR(letters.x + letters.width / 2, 200, 5);
    EXPECT_NEAR(outline.width - letters.width, 5, 2);
    EXPECT_NEAR(text.GetTextMeshWidth() * 50, outline.width, 10);
    EXPECT_EQ(text.Owner().GetComponent<MeshRenderer>()->SharedMaterial(), BillBoard::outLine);
    KeepPicture(ScreenPixels(), "world_text");
}

TEST_F(WorldText, NeedsNoMaterialAndForgetsItsTextWhenDisabled) {
    auto& plain = SceneObject::New("Plain").AddComponent<MyTextMesh>();
    plain.Show("国");
    Step();
    EXPECT_GT(CountPixels(ScreenPixels(), IsColor(kWhite, 20)), 100);
    plain.SetEnabled(false);
    plain.SetEnabled(true);
    Step();
    EXPECT_EQ(CountPixels(ScreenPixels(), IsColor(kBlue)), 400 * 300);
}

TEST_F(WorldText, BreaksLinesByCountAndGivesNoRoomToAMissingGlyph) {
    text.alignment = TextAlignment::Left;
    text.maxLineNum = 3;
    text.Show("国国国国\U0010FFFD国国");
    EXPECT_EQ(text.GetTextMeshCurLineCount(), 3);
    const auto offsetOf = [&](size_t character) { return Corner(character).position - Corner(0).position; };
    EXPECT_LT(glm::distance(offsetOf(3), Vector3(0, -1, 0)), 1e-5);
    EXPECT_LT(glm::distance(offsetOf(5), offsetOf(1) + offsetOf(3)), 1e-5);
    EXPECT_LT(glm::distance(offsetOf(6), Vector3(0, -2, 0)), 1e-5);

    text.Show(std::string(100'000, 'x') + "\xFF");
    EXPECT_LE(Built().Vertices().size(), 65536u);
}

TEST_F(WorldText, TakesOnlySoundColoursAndOnlyWhileShown) {
    text.SetColor("#ff0000");
    text.Show("a");
    for (const char* bad : {"#ff00", "ggff00", ""}) EXPECT_THROW(text.SetColor(bad), Error) << bad;
    EXPECT_EQ(Corner(0).color, kWhite);
}

TEST_F(WorldText, RebuildsNothingToMoveAndLooksTheSameAfterTheAtlasIsRebuilt) {
    text.Show("国王");
    text.DOFade(0.5f, 1);
    StepSeconds(1.1);
    EXPECT_EQ(Corner(1, 3).color, (Color32{0, 0, 0, 128}));
    const Picture before = ScreenPixels();
    const uint64_t version = Built().Version();
    for (const float x : {1.f, 0.f}) {
        board.GetTransform().SetPosition({x, 0, 0});
        Step();
    }
    EXPECT_EQ(Built().Version(), version);

    for (char32_t crowding = U'一'; Built().Version() == version; ++crowding)
        Font::Default().RequestCharacters({&crowding, 1}, 200, FontStyle::Normal);
    Step();
    const Picture after = ScreenPixels();
    EXPECT_TRUE(
        std::ranges::equal(before.pixels, after.pixels, [](Color32 a, Color32 b) { return Value(a, IsColor(b)); }));
}

}  // namespace
}  // namespace tamrel
