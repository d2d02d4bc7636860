/*
 * Checks what interface graphics put on the screen by counting pixels of exact colours and
 * measuring the box around them. Small textures with known colours and the black 400 by 300
 * background let the expected numbers be worked out from the rectangles. The fixture's helpers
 * draw a frame before they read it, so a test can change a graphic and check the result in the
 * next line. Images and their fills come first, followed by colours, masks, mesh changes and text.
 */
#include "engine/animation/tween.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/masks.h"
#include "engine/ui/graphics/rich_label.h"
#include "support/test_ui.h"

namespace tamrel {
namespace {

using namespace colors;

class Drawing : public TestUI {
protected:
    /// 12 pixels square: a red border of 2 around a centre that is green on the left and blue on the right.
    static Texture& FramedTexture() {
        Texture& texture = Create<Texture>(12, 12);
        // Blending between neighbouring pixels would make mixed colours, and the exact counts
        // would fail.
        texture.filter = Filter::Point;
        // The border test comes first and leaves columns 2 to 9, of which four are green and four
        // blue.
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x)
                texture.SetPixel(x, y, std::min(x, y) < 2 || std::max(x, y) > 9 ? kRed : x < 6 ? kGreen : kBlue);
        return texture;
    }

    Image& AddImage(Rect area, ImageType type, Texture& texture) {
        Image& image = AddRect("image", area).AddComponent<Image>();
        // The sprite's border of 2 matches the red frame, so slicing cuts exactly where the
        // colours change.
        image.SetSprite(&Create<Sprite>(texture, SpriteShape{.border = Vector4(2)}));
        image.SetImageType(type);
        return image;
    }

    Picture Drawn() {
        Step();
        return ScreenPixels();
    }

    PixelRect Where(Color32 color) { return BoundsOfPixels(Drawn(), IsColor(color)); }
    int Count(Color32 color) { return CountPixels(Drawn(), IsColor(color)); }
};

TEST_F(Drawing, SlicedAndTiledImagesKeepTheirBorders) {
    Image& image = AddImage({10, 10, 40, 30}, ImageType::Sliced, FramedTexture());
    // Inside the borders 36 by 26 is left. Green is the left half of it, 18 wide, starting 2 in
    // from the corner at 10.
    EXPECT_EQ(Where(kGreen), (PixelRect{12, 12, 18, 26}));
    EXPECT_EQ(Count(kRed), 40 * 30 - 36 * 26);
    image.SetImageType(ImageType::Tiled);
    // Tiles of the centre are 8 wide, so 36 holds four whole ones and a rest of 4. That rest is
    // green, which makes five green strips and four blue ones.
    EXPECT_EQ(Count(kGreen), 5 * 4 * 26);
    EXPECT_EQ(Count(kBlue), 4 * 4 * 26);
    image.SetFillsCenter(false);
    EXPECT_EQ(Count(kGreen), 0);
    image.SetImageType(ImageType::Simple);
    image.SetPreservesAspect(true);
    // A square picture in 40 by 30 becomes 30 by 30, centred, which moves its left edge from 10 to
    // 15.
    EXPECT_EQ(Where(kRed), (PixelRect{15, 10, 30, 30}));
    image.SetNativeSize();
    // Twelve pixels square, kept around the same centre at (30, 25).
    EXPECT_EQ(Where(kRed), (PixelRect{24, 19, 12, 12}));
}

TEST_F(Drawing, FillsGrowFromTheirOrigin) {
    using enum FillMethod;
    Image& image = AddImage({0, 0, 100, 100}, ImageType::Filled, Texture::White());
    // Each case names one point just inside or well within the fill and one outside it, so a fill
    // from the wrong side fails even when its area is right. A quarter from origin 2 covers (75,
    // 75), the upper right, so true means clockwise from the top.
    const struct {
        Fill fill;
        glm::ivec2 inside, outside;
    } cases[] = {
        {{Horizontal, 0, true, 0.25f}, {20, 50}, {30, 50}}, {{Vertical, 1, true, 0.25f}, {50, 80}, {50, 70}},
        {{Radial360, 2, true, 0.25f}, {75, 75}, {25, 75}},  {{Radial360, 0, true, 0.25f}, {25, 25}, {75, 25}},
        {{Radial360, 1, false, 0.75f}, {25, 25}, {75, 25}}, {{Radial180, 0, true, 0.5f}, {25, 90}, {75, 90}},
        {{Radial180, 1, false, 0.5f}, {90, 25}, {90, 75}},  {{Radial90, 0, true, 0.5f}, {25, 75}, {75, 25}},
        {{Radial90, 2, true, 0.5f}, {75, 25}, {25, 75}},
    };
    for (const auto& [fill, inside, outside] : cases) {
        SCOPED_TRACE(fmt::format("method {} from {}", int(fill.method), fill.origin));
        image.SetFill(fill);
        // The slack of 100 pixels, one in a hundred, allows for slanted edges.
        EXPECT_NEAR(Count(kWhite), 10000 * fill.amount, 100);
        EXPECT_EQ(ScreenPixel(inside.x, inside.y), kWhite);
        EXPECT_NE(ScreenPixel(outside.x, outside.y), kWhite);
    }
    image.FillTo(0, 0.1f);
    StepSeconds(0.2);
    EXPECT_EQ(Count(kWhite), 0);
}

TEST_F(Drawing, WhatIsMissingOrHasNoSizeDrawsNothing) {
    Show(R"({"name": "bare", "components": {"Image": {}}})");
    Texture& texture = FramedTexture();
    for (ImageType type : {ImageType::Simple, ImageType::Sliced, ImageType::Tiled, ImageType::Filled})
        for (Rect area : {Rect{50, 50, 0, 20}, Rect{50, 50, -20, -20}}) AddImage(area, type, texture);
    AddRect("text", {50, 50, -20, 0}).AddComponent<Text>();
    // Every pixel is still background, so empty and negative sizes draw nothing in any of the four
    // image types.
    EXPECT_EQ(Count(kBlack), 400 * 300);
    // Three pixels cannot hold two borders of 2, so the borders fill the whole width and just red
    // shows. Of the 5000 in height, the screen's 300 are seen.
    AddImage({0, 0, 3, 5000}, ImageType::Tiled, texture);
    EXPECT_EQ(Count(kRed), 3 * 300);
    // The images still refer to the texture, and must go blank rather than fail.
    Destroy(&texture);
    EXPECT_EQ(Count(kBlack), 400 * 300);
}

TEST_F(Drawing, AnImageAppearsWhenItsAtlasArrives) {
    AtlasBinder::Receiver answer;
    // Keeps the receiver instead of answering, so the test decides when the atlas arrives.
    Service<AtlasBinder>().atlasRequested.Add(
        [&](const std::string&, AtlasBinder::Receiver receiver) { answer = receiver; });
    Sprite& sprite = Create<Sprite>(std::string("icons"));
    sprite.name = "gem";
    Image& image = AddRect("image", {0, 0, 100, 100}).AddComponent<Image>();
    image.SetSprite(&sprite);
    // Called before the sprite has any picture. The size has to be applied later, when the atlas
    // brings it.
    image.SetNativeSize();
    Step(2);
    answer(&Create<SpriteAtlas>(FramedTexture(), std::vector<SpriteAtlas::Entry>{{{{2, 2, 4, 8}}, "gem"}}));
    // The entry named gem is the green area, 4 by 8, centred on (50, 50).
    EXPECT_EQ(Where(kGreen), (PixelRect{48, 46, 4, 8}));
}

TEST_F(Drawing, GroupsTintsAndMaterialsChangeTheColour) {
    SceneObject& window = Show(R"({"name": "window", "components": {"CanvasGroup": {"alpha": 0.5}}, "children": [
        {"name": "image", "components": {"Image": {"sprite": "@sprites/white", "color": "yellow"},
                                         "Canvas": {"overrideSorting": true}}}]})");
    // Half of yellow over black. The image has a canvas of its own, and the window's group still
    // reaches through it.
    EXPECT_THAT(ScreenPixel(200, 150), IsColor({128, 128, 0}));
    window.GetComponent<CanvasGroup>()->FadeTo(1, 0.1f);
    Image& image = Find<Image>("window/image");
    image.BlendTint({0, 1, 1, 1}, 0.1f);
    StepSeconds(0.2);
    // The tint multiplies the image's colour: yellow times cyan leaves green.
    EXPECT_THAT(ScreenPixel(200, 150), IsColor(kGreen));
    // The keyword goes on a clone, so the material the image had is not changed.
    Material& grey = image.GetMaterial().Clone();
    grey.keywords.Set("ENGINE_UI_Gray", true);
    image.SetMaterial(&grey);
    // Green carries a weight of about 0.587 in brightness, and 255 times that is 150.
    EXPECT_EQ(Count({150, 150, 150}), 100 * 100);
}

TEST_F(Drawing, RectMasksIntersectAndFollowTheirRectangles) {
    SceneObject& outer = AddRect("outer", {10, 10, 100, 100});
    SceneObject& inner = AddRect("inner", {50, 50, 100, 100}, &outer);
    SceneObject& panel = AddPanel("panel", {-500, -500, 1000, 1000}, kRed, &inner);
    outer.AddComponent<RectMask>();
    RectMask& mask = inner.AddComponent<RectMask>();
    // Outer covers 10 to 110 and inner 60 to 160, so 60 to 110 is left both ways.
    EXPECT_EQ(Where(kRed), (PixelRect{60, 60, 50, 50}));
    // Moves the outer rectangle twice, so clipping has to follow each move and not just the first.
    // Inner goes along as its child.
    for (int x : {70, 80}) {
        RectTransform::Of(outer)->SetAnchoredPosition({x, 60});
        EXPECT_EQ(Where(kRed), (PixelRect{x, 60, 50, 50}));
    }
    mask.SetEnabled(false);
    // With inner's mask off, outer's rectangle alone clips, at 30 after the last move.
    EXPECT_EQ(Where(kRed), (PixelRect{30, 10, 100, 100}));
    panel.GetComponent<Graphic>()->SetMaskable(false);
    EXPECT_EQ(Count(kRed), 400 * 300);
}

TEST_F(Drawing, StencilMasksNestTakeTheirSpritesShapeAndEndWithTheirChildren) {
    Texture& leftHalf = Create<Texture>(2, 1);
    leftHalf.filter = Filter::Point;
    // The second pixel is left unset and must not count as part of the mask, so outer lets through
    // its left 100 pixels.
    leftHalf.SetPixel(0, 0, kBlue);
    SceneObject& outer = AddImage({0, 0, 200, 100}, ImageType::Simple, leftHalf).Owner();
    outer.AddComponent<StencilMask>();
    SceneObject& inner = AddRect("inner", {50, 50, 200, 200}, &outer);
    inner.AddComponent<Image>();
    inner.AddComponent<StencilMask>().SetShowsGraphic(false);
    AddPanel("deep", {-50, -50, 400, 300}, kRed, &inner);
    AddPanel("after inner", {0, 90, 400, 50}, kGreen, &outer);
    SceneObject& second = AddPanel("second", {0, 0, 10, 10}, kBlue);
    second.AddComponent<StencilMask>();
    AddPanel("in second", {0, 0, 400, 300}, kWhite, &second);
    // Both masks leave 50 to 100 each way, and the green panel then covers the rows from 90 up.
    EXPECT_EQ(Where(kRed), (PixelRect{50, 50, 50, 40}));
    // Drawn after inner's children and not limited to inner's area, so that mask has ended while
    // outer's still holds.
    EXPECT_EQ(Where(kGreen), (PixelRect{0, 90, 100, 10}));
    EXPECT_EQ(Where(kBlue), (PixelRect{0, 0, 100, 90}));
    EXPECT_EQ(Where(kWhite), (PixelRect{0, 0, 10, 10}));
}

TEST_F(Drawing, ModifiersChangeTheMeshAndABadOneCostsOnlyItsGraphic) {
    struct Echo : MeshModifier {
        void ModifyMesh(MeshBuilder& mesh) override {
            if (!Running()) return;
            std::vector<Vertex> stream;
            mesh.ReadStream(stream);
            // Loops over a copy, because adding to the stream while walking it would invalidate
            // the loop's iterators.
            for (Vertex vertex : std::vector(stream)) stream.push_back({vertex.position + Vector3(50, 0, 0), kGreen});
            mesh.WriteStream(stream);
        }
    };
    struct Broken : MeshModifier {
        // Index 99 lies far beyond the panel's vertices, so building this mesh fails. The error is
        // logged with the object's path, and the panel after it still draws.
        void ModifyMesh(MeshBuilder& mesh) override { mesh.AddTriangle(0, 1, 99); }
    };
    AddPanel("bad", {0, 100, 10, 10}, kBlue).AddComponent<Broken>();
    Echo& echo = AddPanel("panel", {0, 0, 10, 10}, kRed).AddComponent<Echo>();
    EXPECT_EQ(Where(kGreen), (PixelRect{50, 0, 10, 10}));
    EXPECT_LOGGED("Canvas/bad");
    echo.SetEnabled(false);
    EXPECT_EQ(Count(kGreen), 0);
}

TEST_F(Drawing, TextSurvivesItsFontsAtlasGrowing) {
    Show(R"({"name": "label", "components": {"Text": {"text": "你好 <b>world", "fontSize": 24}}})");
    const Picture before = ScreenPixels();
    // Makes sure that text was drawn at all; two empty pictures would pass the comparison at the
    // end.
    EXPECT_GT(CountPixels(before, IsColor(kWhite, 60)), 100);
    const int side = Font::Default().AtlasTexture().Width();
    // Stands far off the screen, so its large characters make the font's atlas grow without
    // changing the picture themselves.
    Show(R"({"name": "huge", "components": {"RectTransform": {"anchoredPosition": [5000, 0]},
        "Text": {"text": "天地玄黄宇宙洪荒", "fontSize": 300}}})");
    EXPECT_GT(Font::Default().AtlasTexture().Width(), side);
    // Compared inside EXPECT_TRUE so that a failure does not print both pixel arrays.
    EXPECT_TRUE(ScreenPixels().pixels == before.pixels);
}

TEST_F(Drawing, ARichLabelDrawsSpritesAndFindsLinks) {
    RichLabel& label = AddRect("label", {0, 0, 400, 40}).AddComponent<RichLabel>();
    label.SetStyle({.fontSize = 30});
    label.SetSprites({nullptr, Create<Sprite>(FramedTexture())});
    // Tags take no place in the count, but a sprite does: the first three characters are 0 to 2
    // and the sprite is 3. Sprite 0 is null and 9 does not exist, and neither may break the label.
    label.SetText("看<link=item:7>宝剑<sprite=1></link>吧<sprite=0><sprite=9>");
    const PixelRect sprite = Where(kGreen);
    const Vector2 onSprite(sprite.x + 1, sprite.y + 5);
    EXPECT_EQ(label.CharacterAt(onSprite, nullptr), 3);
    EXPECT_EQ(label.SpriteOf(3), 1);
    EXPECT_EQ(label.SpriteOf(2), -1);
    EXPECT_EQ(label.LinkAt(onSprite, nullptr), 0);
    // At font size 30 the first character covers about 0 to 30 and lies before the link; 45 falls
    // on the second, inside it.
    EXPECT_EQ(label.LinkAt({15, 20}, nullptr), -1);
    EXPECT_EQ(label.LinkId(label.LinkAt({45, 20}, nullptr)), "item:7");
    EXPECT_FAILS(label.LinkId(1), "there is no link 1");
    label.SetText("plain");
    EXPECT_EQ(Count(kGreen), 0);
}

}  // namespace
}  // namespace tamrel
