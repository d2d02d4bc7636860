/*
 * Draws text with the default font and compares screen pixels, built quads and glyph records with
 * what the layout promises. A string goes through `Lay` to a TextLayout, `BuildVertices` turns
 * that into quads, and the glyphs behind the quads live in an atlas texture shared by texts and
 * sizes. Text meshes draw from that atlas too, so they have to keep up when it is rebuilt. The
 * `Fonts` fixture brings up an engine for each test and counts the rebuilds.
 */
#include "engine/text/font.h"

#include "base/utf8.h"
#include "engine/host/device.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text_mesh.h"
#include "support/expect.h"
#include "support/pixels.h"

namespace tamrel {
namespace {

using namespace colors;

// Gives consecutive code points from U+4E00 on: (80, 40) yields U+4E00 + 80 to U+4E00 + 119.
// Ranges that do not overlap make the atlas take in new glyphs.
std::u32string ChineseCharacters(char32_t skipped, char32_t count) {
    std::u32string characters;
    for (char32_t i = 0; i < count; ++i) characters += U'一' + skipped + i;
    return characters;
}

/// A black screen of 400x200 pixels, whose middle is the origin and on which a world unit is a pixel.
class Fonts : public ::testing::Test {
protected:
    Fonts() {
        Service<Device>().SetScreenSize({400, 200});
        Camera& camera = SceneObject::New("Camera").AddComponent<Camera>();
        camera.orthographic = true;
        // This is half the height of the view, so 200 units fill the 200 pixels.
        camera.orthographicSize = 100;
        camera.GetTransform().SetPosition({0, 0, -10});
        Font::Rebuilt().Add([this](Font&) { ++rebuilds; });
    }

    static TextMesh& Show(std::string text) {
        TextMesh& mesh = SceneObject::New("Text").AddComponent<TextMesh>();
        // With the character size equal to the font size, a unit of the layout is one world unit,
        // hence one pixel.
        mesh.SetCharacterSize(mesh.Style().fontSize);
        mesh.SetText(std::move(text));
        return mesh;
    }

    Picture DrawFrame() {
        engine.RunFrame(0.1);
        return ScreenPixels();
    }

    // Members are initialised in this order, so the engine exists before `Font::Default()` runs
    // and before the constructor's body asks for services.
    Engine engine;
    Font& font = Font::Default();
    TextVertices quads;
    int rebuilds = 0;
};

TEST_F(Fonts, DrawAWrappedChineseParagraphWhereTheLayoutSays) {
    const TextLayout layout = font.Lay(
        "欢迎来到 Tamrel！<b>勇士</b>，请带上<a=1><color=#ff0000>传说中的屠龙宝刀</color></a>，"
        "前往<size=30><color=#00ff00>比奇城</color></size>。<i>The quick brown fox</i> jumps over 13 lazy dogs: é\xFF",
        {.fontSize = 20}, {10, 0, 380, 190});
    font.BuildVertices(layout, quads);
    Mesh& mesh = Create<Mesh>();
    mesh.SetQuads(quads.vertices);
    Service<Graphics>().collectingOverlay.Add(
        [&](DrawList& list) { list.Add({.mesh = &mesh, .material = &font.SharedMaterial()}); });

    const Picture picture = DrawFrame();
    KeepPicture(picture, "paragraph");
    const std::vector<Rect> link = layout.BoxesOf(layout.Links()[0].first, layout.Links()[0].end);
    ASSERT_EQ(link.size(), 2);
    std::array<int, 2> redInBox{};
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 400; ++x)
            for (int i = 0; i < 2; ++i) redInBox[i] += picture.At(x, y) == kRed && link[i].Contains({x, y});
    // Both halves of the wrapped link need red of their own, and the sum must equal all red on the
    // screen, so none lies outside the boxes.
    EXPECT_GT(std::min(redInBox[0], redInBox[1]), 20);
    EXPECT_EQ(redInBox[0] + redInBox[1], CountPixels(picture, kRed));
    // Three characters of size 30 advance 90 pixels, and their ink falls slightly short of that.
    EXPECT_NEAR(BoundsOfPixels(picture, IsColor(kGreen, 100)).width, 88, 4);
    EXPECT_TRUE(BoundsOfPixels(picture, Not(kBlack)).FitsIn(391, 190));
}

TEST_F(Fonts, DrawEachShownCharacterAsAQuadAtItsPen) {
    const TextStyle style{.fontSize = 20, .pixelsPerUnit = 2, .truncate = true};
    // The characters by index are 中 0, blank 1, picture 2, 文 3, line end 4 and 隐 5. A height of 30
    // has room for one line of size 20, so just 0 and 3 get a quad of four vertices.
    const TextLayout layout = font.Lay("<b>中</b> <sprite=1>文\n隐", style, {0, 0, 100, 30});
    font.BuildVertices(layout, quads);
    ASSERT_EQ(quads.vertices.size(), 8) << "no quad for the blank, the picture or the truncated line";
    // Vertices 4 to 7 are the second quad, that of 文, where 4 and 6 are opposite corners.
    const Vector3 topLeft = quads.vertices[4].position, bottomRight = quads.vertices[6].position;
    EXPECT_NEAR(topLeft.x, layout.PenOf(3).x, 2);
    EXPECT_NEAR(bottomRight.x - topLeft.x, 20, 2);
    EXPECT_NEAR(topLeft.y - bottomRight.y, 20, 2);
    // Glyphs are kept by their size in pixels, here 20 * 2 = 40.
    EXPECT_TRUE(font.FindGlyph(U'文', 40, FontStyle::Normal)) << "drawn for the screen's pixels";
}

TEST_F(Fonts, GiveRecordsOfRequestedCharactersOnly) {
    EXPECT_FALSE(font.FindGlyph(U'国', 32, FontStyle::Normal));
    // The blank gets a record for its advance although it has no ink, while the noncharacter
    // U+10FFFF gets none.
    font.RequestCharacters(U"国 \U0010FFFF", 32, FontStyle::Normal);
    EXPECT_FALSE(font.FindGlyph(U'国', 32, FontStyle::Bold));
    EXPECT_FALSE(font.FindGlyph(0x10FFFF, 32, FontStyle::Normal));
    EXPECT_GT(font.FindGlyph(' ', 32, FontStyle::Normal).value().advance, 0);

    const GlyphInfo glyph = font.FindGlyph(U'国', 32, FontStyle::Normal).value();
    EXPECT_EQ(glyph.advance, 32);
    EXPECT_LT(glyph.box.y, 0);
    EXPECT_EQ(glyph.uv.Size() * font.AtlasTexture().Size(), glyph.box.Size());
}

TEST_F(Fonts, KeepEveryTextRightWhileTheAtlasGrowsAndStartsAfresh) {
    Show("战士 Lv.9");
    const Picture before = DrawFrame();
    ASSERT_GT(CountPixels(before, kWhite), 100);

    // At about 100 by 100 texels a glyph this needs some 2 million texels, so the atlas must grow
    // and glyphs may move. The shown text has to follow without a changed pixel.
    font.RequestCharacters(ChineseCharacters(0, 200), 100, FontStyle::Normal);
    EXPECT_EQ(rebuilds, 1) << "however often it doubled";
    EXPECT_EQ(DrawFrame().pixels, before.pixels);

    // The batches reach up to U+4E00 + 119 at about 250,000 texels a glyph. That makes the atlas
    // start over, which drops 丁 at size 100 but must not harm the text still on the screen.
    for (char32_t batch = 0; batch < 3; ++batch)
        font.RequestCharacters(ChineseCharacters(batch * 40, 40), 500, FontStyle::Normal);
    EXPECT_FALSE(font.FindGlyph(U'丁', 100, FontStyle::Normal)) << "nothing shows it any more";
    EXPECT_TRUE(font.FindGlyph(U'一' + 119, 500, FontStyle::Normal));
    EXPECT_EQ(DrawFrame().pixels, before.pixels);
}

TEST_F(Fonts, LetNoTextFloodTheAtlasOrTheIndices) {
    // The tag's size is cut to `kLargestFontSize`, and the quads keep about that width, yet 200
    // distinct glyphs must not widen the atlas beyond 1024.
    font.BuildVertices(font.Lay("<size=99999>" + EncodeUtf8(ChineseCharacters(0, 200)), {}), quads);
    EXPECT_EQ(quads.vertices.size(), 4 * 200);
    EXPECT_NEAR(quads.vertices[1].position.x - quads.vertices[0].position.x, kLargestFontSize, 100);
    EXPECT_LE(font.AtlasTexture().Width(), 1024);

    font.BuildVertices(font.Lay(std::string(100'000, 'x'), {}), quads);
    EXPECT_EQ(quads.vertices.size(), 4 * TextVertices::kMostQuads);
}

TEST_F(Fonts, TextMeshesFollowTheirSettings) {
    TextMesh& text = Show("国国");
    text.SetStyle({.fontSize = 32, .alignment = TextAlignment::Center, .verticalAlignment = VerticalAlignment::Middle});
    // This is twice the font size, so two characters advance 2 * 64 = 128 pixels, of which the ink
    // takes about 118.
    text.SetCharacterSize(64);
    text.SetColor({0, 0, 1});
    const PixelRect ink = BoundsOfPixels(DrawFrame(), IsColor(kBlue, 100));
    EXPECT_NEAR(ink.width, 118, 4);
    EXPECT_NEAR(ink.x + ink.width / 2, 200, 3);
    EXPECT_NEAR(ink.y + ink.height / 2, 100, 4);

    // An empty text must also remove what the last frame showed.
    text.SetText("");
    EXPECT_EQ(CountPixels(DrawFrame(), Not(kBlack)), 0);
}

}  // namespace
}  // namespace tamrel
