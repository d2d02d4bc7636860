/*
 * Checks text in the world by its mesh and by the pixels it leaves on a blue background. The
 * fixture makes a camera, a board and one text on it; the tests show strings, run frames and
 * compare vertices, colours or whole pictures. One test builds a reference from shifted glyphs to
 * judge the outline, others cover line breaks, colours, fading and a rebuilt font atlas.
 */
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

    /// The top left corner of a character's quad.
    Vertex Corner(size_t character) const { return Built().Vertices()[4 * character]; }

    /// The character as it was drawn before glyphs carried their outlines: eight copies of the plain glyph, shifted
    /// around it and black, under the glyph in the text's colour.
    void ShowEightCopiesOf(char32_t character) {
        Font& font = Font::Default();
        font.RequestCharacters({&character, 1}, text.quality, text.fontStyle);
        const GlyphInfo glyph = *font.FindGlyph(character, text.quality, text.fontStyle);
        const float scale = text.size / float(glyph.pixelSize);
        // UV size over pixel size is one texel in UV units. Box and UV both lose half a texel on
        // each side, so the quad runs between texel centres without stretching the glyph: 40
        // pixels become 39.
        const Vector2 halfTexel = glyph.uv.Size() / glyph.box.Size() / 2.f;
        const Rect box = Rect::Between((glyph.box.Min() + 0.5f) * scale, (glyph.box.Max() - 0.5f) * scale);
        const Rect uv = Rect::Between(glyph.uv.Min() + halfTexel, glyph.uv.Max() - halfTexel);

        std::vector<Vertex> corners;
        const auto addQuad = [&](Vector2 offset, Color32 color) {
            const auto at = [&](Rect r, float u, float v) { return r.Min() + r.Size() * Vector2(u, v); };
            for (const auto& [u, v] : {std::pair(0.f, 1.f), {1.f, 1.f}, {1.f, 0.f}, {0.f, 0.f}})
                corners.push_back({{at(box, u, v) + offset, 0}, color, at(uv, u, v)});
        };
        for (int k = 0; k < 8; ++k) {
            const float angle = float(k) * 45 * 0.01745328f;
            // Sine comes first, so k = 0 shifts up and k = 2 to the right. An outlineWidth of 1
            // shifts by 1 / 20 = 0.05 units.
            addQuad(Vector2(std::sin(angle), std::cos(angle)) * text.outlineWidth / 20.f, {0, 0, 0, 255});
        }
        // Added last, so that the coloured glyph covers the black copies.
        addQuad({}, text.color);

        SceneObject& copies = SceneObject::New("Copies");
        copies.AddComponent<MeshFilter>().sharedMesh = reference;
        copies.AddComponent<MeshRenderer>().SetSharedMaterial(&font.SharedMaterial());
        reference->SetQuads(corners);
        text.Owner().SetActive(false);
    }

    Owned<Mesh> reference = Create<Mesh>();

    Camera& camera = AddCamera({0, 0, 1, 1});
    // Members are initialised in the order of their declaration, and text needs board, so board
    // must stay above it.
    BillBoard& board = SceneObject::New("Board").AddComponent<BillBoard>();
    MyTextMesh& text = board.AddText("Name", &board.GetTransform(), {}, Vector3(1));
};

TEST_F(WorldText, IsDrawnCentredInItsColourInsideABlackOutline) {
    text.Show("国王国");
    text.SetColor("#ff8000");
    Step();
    // Three characters give 3 * 4 vertices and 3 * 6 indices; the outline adds no quads of its
    // own.
    EXPECT_EQ(std::pair(Built().Vertices().size(), Built().Indices().size()), std::pair(12ul, 18ul));

    const PixelRect letters = BoundsOfPixels(ScreenPixels(), IsColor({255, 128, 0}, 20));
    const PixelRect outline = BoundsOfPixels(ScreenPixels(), IsColor(kBlack, 20));
    EXPECT_NEAR(letters.x + letters.width / 2, 200, 5);
    // An outlineWidth of 1 adds 0.05 units on both sides, which is 2 * 0.05 * 50 = 5 pixels.
    EXPECT_NEAR(outline.width - letters.width, 5, 2);
    EXPECT_NEAR(text.GetTextMeshWidth() * 50, outline.width, 10);
    EXPECT_EQ(text.Owner().GetComponent<MeshRenderer>()->SharedMaterial(), BillBoard::outLine);
    KeepPicture(ScreenPixels(), "world_text");
}

// A glyph that carries its outline draws what eight shifted copies of it drew: the same, where a font pixel is a screen
// pixel, and nearly so where it is magnified, thin or thick.
TEST_F(WorldText, LooksAsEightShiftedBlackCopiesUnderTheLetterLooked) {
    struct Case {
        int quality;
        float outlineWidth;
        int largestDifference;
    };
    text.alignment = TextAlignment::Left;
    text.color = {255, 210, 90, 255};
    for (const Case& test : {Case{50, 1, 4}, {50, 2.5f, 4}, {32, 1, 96}, {12, 20.f / 12, 64}}) {
        text.quality = test.quality;
        text.outlineWidth = test.outlineWidth;
        // The previous round left the text inactive. Show has to come after this, as a disabled
        // text loses what it showed.
        text.Owner().SetActive(true);
        text.Show("国");
        Step();
        const Picture outlined = ScreenPixels();
        ShowEightCopiesOf(U'国');
        Step();
        const Picture copies = ScreenPixels();
        // Left in place, the copies would appear in the next round's picture.
        Destroy(SceneObject::Find("Copies"));

        const std::string name = fmt::format("{}_{:.2f}", test.quality, test.outlineWidth);
        const PictureDifference difference = Compare(outlined, copies, 32);
        EXPECT_LE(difference.largest, test.largestDifference) << name;
        EXPECT_LE(difference.shareOver, 0.002) << name;  // A tenth of the letter's box.
        // Two empty pictures would be equal as well, so some black outline must be there.
        EXPECT_GT(CountPixels(outlined, IsColor(kBlack, 8)), 20) << name;
        KeepPicture(outlined, "outlined_" + name);
        KeepPicture(copies, "eight_copies_" + name);
    }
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
    // Left alignment starts the lines at the same x, so offsets from character 0 can be compared.
    text.alignment = TextAlignment::Left;
    text.maxLineNum = 3;
    // maxLineNum counts characters, the missing one included: the lines are 0 to 2, 3 to 5, and 6.
    // Character 4 takes no width, so 5 stands directly below 1.
    text.Show("国国国国\U0010FFFD国国");
    EXPECT_EQ(text.GetTextMeshCurLineCount(), 3);
    const auto offsetOf = [&](size_t character) { return Corner(character).position - Corner(0).position; };
    EXPECT_LT(glm::distance(offsetOf(3), Vector3(0, -1, 0)), 1e-5);
    EXPECT_LT(glm::distance(offsetOf(5), offsetOf(1) + offsetOf(3)), 1e-5);
    EXPECT_LT(glm::distance(offsetOf(6), Vector3(0, -2, 0)), 1e-5);

    // 65536 vertices are enough for 16384 characters, so a text this long has to be cut.
    text.Show(std::string(100'000, 'x') + "\xFF");
    EXPECT_LE(Built().Vertices().size(), 65536u);
}

TEST_F(WorldText, TakesOnlySoundColoursAndOnlyWhileShown) {
    // Nothing is shown yet, so this red must not appear in the text that is shown next.
    text.SetColor("#ff0000");
    text.Show("a");
    for (const char* bad : {"#ff00", "ggff00", ""}) EXPECT_THROW(text.SetColor(bad), Error) << bad;
    EXPECT_EQ(Corner(0).color, kWhite);
}

TEST_F(WorldText, RebuildsNothingToMoveAndLooksTheSameAfterTheAtlasIsRebuilt) {
    text.Show("国王");
    text.DOFade(0.5f, 1);
    StepSeconds(1.1);
    // 0.5 * 255 = 127.5 is rounded to 128. The outline fades as well: half black over blue leaves
    // a blue of 128, and no full black remains.
    EXPECT_EQ(Corner(1).color.a, 128);
    EXPECT_EQ(CountPixels(ScreenPixels(), IsColor(kBlack, 20)), 0);
    EXPECT_GT(CountPixels(ScreenPixels(), IsColor({0, 0, 128}, 20)), 20);
    const Picture before = ScreenPixels();
    const uint64_t version = Built().Version();
    for (const float x : {1.f, 0.f}) {
        board.GetTransform().SetPosition({x, 0, 0});
        Step();
    }
    EXPECT_EQ(Built().Version(), version);

    // Large new glyphs fill the atlas until it is rebuilt and the text renews its mesh. The loop
    // ends only when the mesh version changes.
    for (char32_t crowding = U'一'; Built().Version() == version; ++crowding)
        Font::Default().RequestCharacters({&crowding, 1}, 200, FontStyle::Normal);
    Step();
    const Picture after = ScreenPixels();
    EXPECT_TRUE(
        std::ranges::equal(before.pixels, after.pixels, [](Color32 a, Color32 b) { return Value(a, IsColor(b)); }));
}

}  // namespace
}  // namespace tamrel
