/*
 * Checks the parts of the HUD: drifting groups, scaling by depth, stacking, bars, flashes, delayed
 * destruction, numbers and elements that follow a target. The tests build objects, advance time
 * with Step or StepSeconds and then read transforms, colours, meshes or pixels. Those for numbers
 * and followed targets fill static fields of GameRoot first, because the calls under test depend
 * on them.
 */
#include "core/game_root.h"
#include "engine/assets/built_in.h"
#include "engine/render/material.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "widgets/display_fixture.h"
#include "widgets/hud/font_tween.h"
#include "widgets/hud/hud_bridge.h"
#include "widgets/hud/hud_layout.h"
#include "widgets/hud/orthogonality.h"
#include "widgets/hud/piaoxue.h"
#include "widgets/hud/player_hp_slider.h"
#include "widgets/hud/target_follow.h"

namespace tamrel {
namespace {

using namespace testing;
using Hud = DisplayTest;

TEST_F(Hud, GroupsDriftWhileTheirCountIsAboveZero) {
    EXPECT_THROW(HudLayoutItem::New({0, 1, 0}), Error);
    SceneObject::New("Hud").AddComponent<HudLayout>();
    Transform &kept = SceneObject::New("kept").GetTransform(), &gone = SceneObject::New("gone").GetTransform();
    const auto group = HudLayoutItem::New({0, 2, 0});
    group->Add(&gone);
    group->Add(&kept);
    Destroy(&gone.Owner());
    Step(10, 0.1);
    EXPECT_NEAR(kept.LocalPosition().y, 0.2, 1e-5);

    // Remove lowers the count even for a transform that was never added: two Adds less two Removes
    // is 0, so kept stops although it was not removed itself.
    for (int i = 0; i < 2; ++i) group->Remove(&canvas.GetTransform());
    Step(10, 0.1);
    group->Dispose();
    for (int i = 0; i < 2; ++i) group->Add(&kept);
    Step(10, 0.1);
    EXPECT_NEAR(kept.LocalPosition().y, 0.2, 1e-5);
}

TEST_F(Hud, GrowsWithDepth) {
    AddCamera();
    Transform& mark =
        Spawn(R"({"components": {"Transform": {"localScale": [2, 2, 2]}, "Orthogonality": {}}})").GetTransform();
    // Depth is measured from a camera at z -10. The expected values lie on a line, own scale * (1
    // + 0.12 * (depth - 7.5)): with an own scale of 2 that is 2 at 7.5, 2 * (1 + 1) = 4 at 15.83
    // and 0 at -0.83.
    for (const auto& [depth, scale] : {std::pair(7.5f, 2.0), {7.5f + 1 / 0.12f, 4.0}, {7.5f - 1 / 0.12f, 0.0}}) {
        mark.SetPosition({0, 0, depth - 10});
        Step();
        EXPECT_NEAR(mark.LocalScale().y, scale, 1e-4);
    }
}

TEST_F(Hud, StacksItsActiveMeshesAndSprites) {
    SceneObject& stack = Spawn(R"({"components": {"VerticalLayoutInScene": {}}, "children": [
        {"components": {"MeshFilter": {}}}, {}, {"active": false, "components": {"MeshFilter": {}}},
        {"components": {"MeshFilter": {}}}]})");
    Step();
    SceneObject::New("icon", &stack.GetTransform()).AddComponent<SpriteRenderer>().drawnSize = Vector2(1, 2);
    Step();
    std::vector<float> heights;
    for (const SceneObject* child : stack.Children()) heights.push_back(child->GetTransform().LocalPosition().y);
    // The plain and the inactive child stay at 0 and take no room. The other heights fit meshes
    // 1.125 high with a gap of 0.04 below each item: 0.04 + 0.5625 = 0.6025, then 1.125 + 0.04
    // more is 1.7675, and the icon of height 2 adds 0.5625 + 0.04 + 1.
    EXPECT_THAT(heights, Pointwise(FloatNear(1e-4f), {0.6025f, 0.f, 0.f, 1.7675f, 3.37f}));
}

TEST_F(Hud, TheTrailingBarEndsAtTheLastValue) {
    auto& bar = ShowWith<PlayerHpSlider>(R"("PlayerHpSlider": {"slider_hp": "hp", "slider_fade": "fade"})",
                                         R"({"name": "hp", "components": {"Image": {}}},
                                            {"name": "fade", "components": {"Image": {}}})");
    // This fade towards 0.9 would outlast the second, which takes 0.2 s. Unless SetHp replaces a
    // running fade, the bar would end at 0.9.
    bar.fadeDuration = 1;
    bar.SetHp(0.9f);
    bar.fadeDuration = 0.2f;
    bar.SetHp(0.4f);
    bar.SetNg(0.5f);
    Step(1, 0.1);
    EXPECT_EQ(std::pair(bar.slider_hp->FillAmount(), bar.NG()), std::pair(0.4f, 1.f));
    EXPECT_THAT(bar.slider_fade->FillAmount(), AllOf(Gt(0.4f), Lt(1.f)));
    StepSeconds(1);
    EXPECT_EQ(bar.slider_fade->FillAmount(), 0.4f);
}

TEST_F(Hud, EveryFlashStartsFromCyan) {
    auto& flash = *Spawn(R"({"components": {"TextMesh": {}, "FontTween": {"mesh": "."}}})").GetComponent<FontTween>();
    // The second Play comes 0.01 s after the first and has to begin anew; 0.03 s later the colour
    // is back at the default.
    for (const double seconds : {0.01, 0.03}) {
        flash.Play();
        EXPECT_EQ(flash.mesh->GetColor(), (Color{0, 1, 1, 1}));
        Step(1, seconds);
    }
    EXPECT_EQ(flash.mesh->GetColor(), Color());
}

TEST_F(Hud, AParkedObjectLastsAMinute) {
    const Ref<HudBridge> bridge = SceneObject::New("parked").AddComponent<HudBridge>();
    bridge->StartDelete();
    Step(59, 1);
    EXPECT_TRUE(bridge);
    Step(2, 1);
    EXPECT_FALSE(bridge);
}

TEST_F(Hud, NumbersAreShadedGlyphsOfTheSheetAndSkipWhatItLacks) {
    AddCamera({0, 0, 1, 1});
    EXPECT_THROW(Piaoxue::Instance()->LoadSprite(), Error);
    SceneObject& hud = Spawn(R"({"children": [{"components": {
        "MeshFilter": {}, "MeshRenderer": {"materials": ["@chuangjue/mats/other/numbers"]}}}]})");
    GameRoot::HudLayout = hud.GetTransform();
    Piaoxue::Instance()->LoadSprite();

    const Owned<Mesh> mesh = Piaoxue::Instance()->GetBloodMesh("-1伤80", {1, 0, 0, 1}, {1, 1, 0, 1});
    hud.GetComponentInChildren<MeshFilter>()->sharedMesh = mesh;
    Step();
    const auto vertices = mesh->Vertices();
    // Five characters have four vertices each. The one that the sheet lacks keeps its vertices 8
    // to 11 but gets no width, so the fourth character starts at a corner of the second.
    ASSERT_EQ(vertices.size(), 20u);
    EXPECT_EQ(vertices[0].position, Vector3(-2, 0.5f, 0));
    EXPECT_EQ(vertices[12].position, vertices[6].position);
    const PixelRect tops = BoundsOfPixels(ScreenPixels(), IsColor({255, 40, 0}, 20));
    const PixelRect bottoms = BoundsOfPixels(ScreenPixels(), IsColor({255, 215, 0}, 20));
    EXPECT_THAT(bottoms.y, AllOf(Gt(125), Lt(140)));
    EXPECT_GT(tops.y, 160);
    EXPECT_GT(CountPixels(ScreenPixels(), IsColor(colors::kBlue)), 400 * 300 - 142 * 50 * 3 / 4) << "no solid boxes";
}

TEST_F(Hud, AnElementFollowsItsTargetUntilThatIsDestroyed) {
    Camera& world = AddCamera();
    GameRoot::UICam = SceneObject::New("UICamera").AddComponent<Camera>();
    GameRoot::UICam->orthographic = true;
    GameRoot::Canvas = canvas.GetTransform();
    canvas.SetMode(CanvasMode::Camera);
    canvas.SetCamera(GameRoot::UICam);
    auto& follow = ShowWith<TargetFollow>(R"("RectTransform": {}, "TargetFollow": {"height": 2})");
    const auto isAt = [&](Vector2 at) {
        return glm::distance(follow.GetRectTransform().AnchoredPosition(), at) < 0.01;
    };

    SceneObject& target = SceneObject::New("target");
    target.GetTransform().SetPosition({1, 0, 0});
    follow.SetTarget(&target.GetTransform());
    // SetTarget places the element itself, before a frame runs. The point is 2 above the target,
    // at (1, 2), and 50 pixels per unit make that (50, 100).
    EXPECT_TRUE(isAt({50, 100}));
    // A world position is ignored while the target lives. With the camera at x = 2 the target is
    // at 1 - 2 = -1, hence -50.
    follow.SetTargetWorldPos({9, 9, 9});
    world.GetTransform().SetPosition({2, 0, -10});
    Step();
    EXPECT_TRUE(isAt({-50, 100}));
    Destroy(&target);
    Step();
    EXPECT_TRUE(isAt({-50, 100}));
    follow.SetTargetWorldPos({2, -2, 0});
    Step();
    EXPECT_TRUE(isAt({0, 0}));
}

}  // namespace
}  // namespace tamrel
