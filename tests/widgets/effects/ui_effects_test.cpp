/*
 * Checks the components that change a graphic's mesh, material or drawing order, by counting
 * vertices and by reading the pixels they lead to. The vertex counts tell how many copies or quads
 * were built, and the pixels whether they lie in the right place and order. Most tests build their
 * objects from JSON, which runs one frame, and run another after a change before they look at the
 * screen again.
 */
#include "widgets/controls/path_raw_image.h"
#include "widgets/display_fixture.h"
#include "widgets/effects/gray_button.h"
#include "widgets/effects/gui_create_triangle.h"
#include "widgets/effects/shader_anim.h"
#include "widgets/effects/ui_mesh_renderer.h"
#include "widgets/effects/ui_shadow.h"
#include "widgets/effects/ui_vertex_optimize.h"
#include "widgets/effects/vert_index_as_uv1.h"

namespace tamrel {
namespace {

using namespace testing;
using namespace colors;
using UIEffects = DisplayTest;

TEST_F(UIEffects, EachShadowStyleLaysItsCopiesUnderTheGraphic) {
    auto& shadow =
        ShowWith<UIShadow>(R"("RawImage": {}, "UIShadow": {"m_EffectColor": "red", "m_EffectDistance": [4, -2]})");
    // A plain quad has 4 vertices, but a shadowed one is written as triangles of 6 a quad. Outline
    // has four copies and the graphic: 5 * 6 = 30. The red areas follow from the square at (150,
    // 100): with copies at 4 and 2 to either side, it grows from 100 by 100 to 108 by 104.
    const struct {
        ShadowStyle style;
        size_t vertices;
        PixelRect red;
    } cases[] = {{ShadowStyle::Shadow, 12, {154, 98, 100, 100}},
                 {ShadowStyle::Outline, 30, {146, 98, 108, 104}},
                 {ShadowStyle::Outline8, 54, {146, 98, 108, 104}},
                 {ShadowStyle::Shadow3, 24, {150, 98, 104, 102}},
                 {ShadowStyle::None, 4, {}}};
    for (const auto& each : cases) {
        shadow.m_Style = each.style;
        shadow.SetVerticesDirty();
        Step();
        EXPECT_EQ(MeshOf(shadow).vertices.size(), each.vertices);
        EXPECT_EQ(BoundsOfPixels(ScreenPixels(), IsColor(kRed)), each.red);
        // The white square must stay whole, which shows that the copies are drawn before it.
        EXPECT_EQ(CountPixels(ScreenPixels(), IsColor(kWhite)), 100 * 100);
    }
    // Distances are held to 600 either way.
    shadow.SetEffectDistance({1000, -1000});
    EXPECT_EQ(shadow.EffectDistance(), Vector2(600, -600));
}

TEST_F(UIEffects, AShadowFadesWithItsGraphicWhenAskedAlsoOnALabel) {
    // The label's alpha is 128. Multiplied into the shadow's 128 it gives 128 * 128 / 255, about
    // 64.
    for (const auto& [usesAlpha, alpha] : {std::pair(true, 64), {false, 128}}) {
        auto& shadow = ShowWith<UIShadow>(fmt::format(
            R"("RichLabel": {{"text": "a", "color": "#ffffff80"}}, "UIShadow": {{"m_UseGraphicAlpha": {}}})",
            usesAlpha));
        // The shadow's vertices come first in the mesh, so the first one has its colour.
        EXPECT_EQ(MeshOf(shadow).vertices.at(0).color, (Color32{32, 32, 30, uint8_t(alpha)}));
        shadow.SetEnabled(false);
        Step();
        EXPECT_EQ(MeshOf(shadow).vertices.size(), 4u);
    }
}

// A label of the interface's own material takes the outline into its glyphs; one with a material of its own, which
// knows no outlined glyphs, is outlined by copies. Both look the same.
TEST_F(UIEffects, AnOutlinedLabelDrawsOneQuadAGlyphThatLooksAsItsCopiesDid) {
    for (const char* style : {"Outline", "Outline8"}) {
        std::map<bool, Picture> seen;
        std::map<bool, size_t> vertices;
        for (const bool ownMaterial : {false, true}) {
            SceneObject& shown = Show(
                fmt::format(R"({{"components": {{"RawImage": {{"color": "#4080c0"}}}}, "children": [{{"components": {{
                    "Text": {{"text": "Hp 9 国王", "fontSize": 20, "color": "#f3d487"{}}},
                    "UIShadow": {{"m_Style": "{}", "m_EffectColor": "#000000c0", "m_EffectDistance": [1.5, -1]}}}}}}]}})",
                            ownMaterial ? R"(, "material": "@plain")" : "", style),
                {{"plain.material.json", R"({"shader": "Tamrel/UI"})"}});
            Step();
            // Both pictures are kept by material, so that the two ways of drawing can be compared
            // once the loop is done.
            seen[ownMaterial] = ScreenPixels();
            vertices[ownMaterial] = MeshOf(*shown.GetComponentInChildren<UIShadow>()).vertices.size();
            Destroy(&shown);
        }
        // The text has five glyphs, since its spaces draw nothing. For "Outline" that makes 4 * 5
        // = 20 vertices against 6 * 5 * 5 = 150. The std::string makes the comparison one of text,
        // not of pointers.
        const size_t glyphs = 5, copies = style == std::string("Outline") ? 4 : 8;
        EXPECT_EQ(std::pair(vertices[false], vertices[true]), std::pair(4 * glyphs, 6 * glyphs * (copies + 1)));
        EXPECT_LE(Compare(seen[false], seen[true], 0).largest, 4) << style;
        // The outline over the background, 64 * (1 - 192 / 255), is about 16 in red, and likewise
        // 32 and 48. Without this check two pictures that both lack an outline would pass as
        // equal.
        EXPECT_GT(CountPixels(seen[false], IsColor({16, 32, 48}, 16)), 50) << style;
        KeepPicture(seen[false], fmt::format("label_{}_glyphs", style));
        KeepPicture(seen[true], fmt::format("label_{}_copies", style));
    }
}

TEST_F(UIEffects, RepeatedTrianglesAreDropped) {
    auto& optimizer = ShowWith<UIVertexOptimize>(R"("RawImage": {},
        "UIShadow": {"m_Style": "Outline8", "m_EffectDistance": [0, 0]}, "UIVertexOptimize": {"enabled": false})");
    // At distance 0 the eight copies coincide and become one quad. The graphic has another colour
    // and stays, which makes two quads of 6 vertices. This happens although the component is
    // disabled.
    EXPECT_EQ(MeshOf(optimizer).vertices.size(), 12u);
    EXPECT_EQ(ScreenPixel(200, 150), kWhite);
}

TEST_F(UIEffects, AMeshStandsInTheCanvasMaskedAndFollowsItsRenderer) {
    SceneObject& window =
        Show(R"({"components": {"RectTransform": {"sizeDelta": [40, 40]}, "RectMask": {}}, "children": [
        {"components": {"RectTransform": {"localScale": [100, 20, 1]}, "MeshFilter": {"sharedMesh": "@meshes/quad"},
         "MeshRenderer": {"materials": ["@paint"]},
         "UIMeshRenderer": {"m_AnimatableProperties": [{"name": "_Color", "kind": "Color"}]}}}]})",
             {{"paint.material.json", R"({"shader": "Tamrel/UI", "properties": {"_Color": "red"}})"}});
    // The quad is 100 by 20 on the screen, and the mask cuts its width to the window's 40.
    EXPECT_EQ(BoundsOfPixels(ScreenPixels(), IsColor(kRed)), (PixelRect{180, 140, 40, 20}));
    // The colour set on the renderer wins over the material's red, since "_Color" is among the
    // properties to follow.
    window.GetComponentInChildren<MeshRenderer>()->properties.SetColor("_Color", {0, 1, 0, 1});
    Step();
    EXPECT_EQ(ScreenPixel(200, 150), kGreen);
}

TEST_F(UIEffects, RenderersKeepInFrontOfWhicheverCanvasTheyAreIn) {
    canvas.sorting.order = 10;
    SceneObject& effect = Show(R"({"components": {"UIRendererOrder": {}, "MeshRenderer": {}},
                                   "children": [{"components": {"SpriteRenderer": {"sortingOrder": 3}}}]})");
    const auto orders = [&] {
        const auto all = effect.GetComponentsInChildren<Renderer>();
        return std::pair(all[0]->sorting.order, all[1]->sorting.order);
    };
    // The order is the canvas's plus 1 plus the renderer's own: 10 + 1 + 0 and 10 + 1 + 3.
    EXPECT_EQ(orders(), std::pair(11, 14));
    auto& other = SceneObject::New("other").AddComponent<Canvas>();
    other.sorting.order = 20;
    effect.GetTransform().SetParent(&other.GetTransform());
    // The new canvas's order replaces the old one in the sum, so moving does not pile them up. No
    // frame is needed in between.
    EXPECT_EQ(orders(), std::pair(21, 24));
}

TEST_F(UIEffects, AnIconIsOneScaledCellWhoseCornersTheShaderRounds) {
    auto& icon = ShowWith<Image>(R"("RectTransform": {"sizeDelta": [120, 90]}, "VertIndexAsUV1": {},
                                    "Image": {"sprite": "@icon", "material": "@chuangjue/mats/other/icon_corners"})",
                                 "", {{"icon.png", EncodePng(Picture(60, 60))}});
    // The size is reached by scaling the sprite's 60 by 60: 120 / 60 = 2 and 90 / 60 = 1.5.
    EXPECT_EQ(icon.GetTransform().LocalScale(), Vector3(2, 1.5f, 1));
    EXPECT_EQ(BoundsOfPixels(ScreenPixels(), IsColor(kWhite)), (PixelRect{140, 105, 120, 90}));
    // These points lie one pixel in from the corners of the rectangle, where only rounding can
    // leave the background.
    for (const int x : {141, 258})
        for (const int y : {106, 193}) EXPECT_EQ(ScreenPixel(x, y), kBlack);

    SetGlobal("icon", Ref(icon.Owner().GetComponent<VertIndexAsUV1>()));
    // Every value starts as 9, so one left unwritten would show. The first four vertices get the
    // corners of a unit square, and the next quad starts again from (2, 2), so that quads can be
    // told apart.
    EXPECT_EQ(RunLua<std::string>(R"(local mesh = {vertices = {}, indices = {}}
        for i = 1, 6 do mesh.vertices[i] = {position = {x = i, y = 0, z = 0}, uv1 = {x = 9, y = 9}} end
        local corners = {}
        local modified = icon:ModifyMesh(mesh).vertices
        for i = 0, modified.Count - 1 do corners[#corners + 1] = modified[i].uv1.x .. modified[i].uv1.y end
        return table.concat(corners, " "))"),
              "00 01 11 10 22 23");
}

TEST_F(UIEffects, AChartFillsThePolygonOfItsChildren) {
    auto& chart = ShowWith<GuiCreateTriangle>(R"("GuiCreateTriangle": {})");
    // There is no polygon without children, and asking for one throws.
    EXPECT_THROW(chart.SplitImage(), Error);
    for (const Vector2& corner : {Vector2(0, 80), {40, 40}, {40, 0}, {-40, 0}, {-40, 40}})
        SceneObject::New("corner", &chart.GetTransform()).GetTransform().SetLocalPosition({corner, 0});
    Step();
    // Adding the corners draws nothing by itself; SplitImage has to be called.
    EXPECT_EQ(CountPixels(ScreenPixels(), IsColor(kWhite)), 0);
    chart.SplitImage();
    Step();
    // The shape is a rectangle of 80 by 40 under a triangle with a base of 80 and a height of 40,
    // 4800 pixels in all. The tolerance is for the slanted edges.
    EXPECT_NEAR(CountPixels(ScreenPixels(), IsColor(kWhite)), 80 * 40 + 40 * 40, 80);
}

TEST_F(UIEffects, TimeRunsOnOneImagesMaterialForItsLifetimeOrForEver) {
    constexpr const char* kImage = R"("ShaderAnim": {"lift_time": 2000},
        "Image": {"sprite": "@sprites/white", "color": "red", "material": "@chuangjue/mats/other/timed"})";
    auto &idle = ShowWith<ShaderAnim>(kImage), &anim = ShowWith<ShaderAnim>(kImage);
    anim.StartAnim(false);
    Step(1, 0.5);
    EXPECT_GT(ScreenPixel(200, 150).g, 100);
    // Both images name the same material, so this shows that the animation runs on a copy of its
    // own.
    EXPECT_EQ(idle.img->GetMaterial().GetFloat("_TimeGo"), -1);
    // That makes 2.5 seconds in all, past the lifetime, and the image is plain red again.
    Step(4, 0.5);
    EXPECT_EQ(ScreenPixel(200, 150), kRed);

    anim.StartAnim(true);
    // Ten seconds are well past the lifetime, but true keeps the animation going until StopAnim.
    Step(20, 0.5);
    EXPECT_GT(ScreenPixel(200, 150).g, 100);
    anim.StopAnim();
    Step();
    EXPECT_EQ(ScreenPixel(200, 150), kRed);
}

TEST_F(UIEffects, AGreyButtonTakesNoClicks) {
    auto& button = ShowWith<GrayButton>(
        R"("Image": {"sprite": "@sprites/white", "color": "red"}, "GrayButton": {"transition": "None"})");
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    button.BeGray();
    Click({200, 150});
    // Red weighs 0.299 in brightness: 0.299 * 255 is about 76. The button has no transition, so no
    // tint of its own changes the colour.
    EXPECT_THAT(ScreenPixel(200, 150), IsColor({76, 76, 76}));
    button.BeNormal();
    Click({200, 150});
    EXPECT_EQ(ScreenPixel(200, 150), kRed);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIEffects, APackagedPictureStaysUntilAnotherHasLoaded) {
    folder.Write("app/red.png", EncodePng(Picture(3, 2, kRed)));
    folder.Write("app/green.png", EncodePng(Picture(1, 1, kGreen)));
    folder.Write("app/broken.png", "no picture");
    auto& image = ShowWith<PathRawImage>(R"("PathRawImage": {})");
    // Neither failed load may take the red picture away, and the two together log one message.
    for (const char* path : {"red.png", "missing.png", "broken.png"}) image.LoadTexture(path);
    EXPECT_EQ(ClaimLogged("PathRawImage"), 1);
    EXPECT_THROW(image.LoadTexture("../secret.png"), Error);
    Step();
    EXPECT_EQ(ScreenPixel(200, 150), kRed);

    const Ref<Texture> first = image.GetTexture();
    image.LoadTexture("green.png");
    Step();
    EXPECT_EQ(ScreenPixel(200, 150), kGreen);
    // The reference no longer holds: the replaced texture has been destroyed, not just let go by
    // the image.
    EXPECT_FALSE(first);
}

}  // namespace
}  // namespace tamrel
