/*
 * Checks the components that fit rectangles to the screen: clear of a notch, covering the canvas,
 * matched to a layout, copied from a model or shifted by tilt. The tests build objects in the
 * canvas, run frames so that the components start, and compare screen rectangles or fields with
 * worked-out values. The notch adapters share a static offset, padding and list, so there the
 * order of calls matters.
 */
#include "widgets/adapters/gravity_background.h"
#include "widgets/adapters/screen_adapter.h"
#include "widgets/adapters/ui_canvas_match.h"
#include "widgets/display_fixture.h"

namespace tamrel {
namespace {

using namespace testing;

class Adapters : public DisplayTest {
protected:
    // The offset is static, so without this it would carry over into the next test.
    ~Adapters() override { ScreenAdapter::horizitalOff = 0; }

    /// Adds an adapted rectangle, between these two anchors in x.
    SceneObject& AddAdapted(float anchorMin, float anchorMax) {
        SceneObject& object = AddRect("adapted", {});
        RectTransform::Of(object)->SetAnchors({anchorMin, 0}, {anchorMax, 1});
        RectTransform::Of(object)->SetOffsets({-10, 0}, {10, 0});
        object.AddComponent<ScreenAdapter>();
        return object;
    }
};

TEST_F(Adapters, KeepClearOfTheNotchOnWhicheverSideItIs) {
    const std::array objects{&AddAdapted(0, 1), &AddAdapted(0, 0), &AddAdapted(0.5f, 0.5f), &AddAdapted(1, 1)};
    const auto edges = [&] {
        std::vector<float> all{ScreenRect(*objects[0]).Max().x};
        for (const SceneObject* object : objects) all.push_back(ScreenRect(*object).x);
        return all;
    };
    // Before they have started, which must not cost them their own offsets.
    RunLua("ScreenAdapter.SetOff(40)");
    Step();
    // The left edges move right by 40 * (1 - anchor): -10 to 30 at anchor 0, 190 to 210 at 0.5,
    // while 390 stays at 1. The stretched rectangle keeps its right edge at 410.
    EXPECT_THAT(edges(), ElementsAre(410, 30, 30, 210, 390));

    device.SetOrientation(ScreenOrientation::LandscapeRight);
    // The second call shows that shifts do not add up. With the notch on the other side they are
    // 40 * anchor to the left, so 190 becomes 170.
    for (int i = 0; i < 2; ++i) ScreenAdapter::OnOrientationChange();
    EXPECT_THAT(edges(), ElementsAre(370, -10, -10, 170, 350));

    Destroy(&AddAdapted(0, 0));
    ScreenAdapter::SetOff(0);
    ScreenAdapter::SetPadding(1, 2, 3, 4);
    EXPECT_THAT(edges(), ElementsAre(370, -10, -10, 170, 350));
    // A bottom padding of 4 gives the 40, and the four adapters left give the rest: the destroyed
    // fifth is off the list.
    EXPECT_EQ(RunLua<int>("return ScreenAdapter.padding.bottom * 10 + ScreenAdapter.adapters.Count"), 44);
}

TEST_F(Adapters, CoverTheCanvasInTheirOwnShapeAlsoAfterItChanges) {
    for (const char* name : {"ScaleAdapte", "SpinScaleAdapte"}) {
        device.SetScreenSize({400, 300});
        Step();
        auto& image = ShowWith<RawImage>(
            fmt::format(R"("RectTransform": {{"sizeDelta": [20, 10]}}, "RawImage": {{}}, "{}": {{}})", name));
        // The scale is the larger of 400 / 20 and 300 / 10, so 20 by 10 becomes 600 by 300,
        // centred from x = -100.
        EXPECT_EQ(ScreenRect(image.Owner()), (Rect{-100, 0, 600, 300})) << name;
        device.SetScreenSize({800, 200});
        Step(2);
        EXPECT_EQ(ScreenRect(image.Owner()), (Rect{0, -100, 800, 400})) << name;
        EXPECT_EQ(CountPixels(ScreenPixels(), IsColor(colors::kWhite)), 800 * 200) << name;
        Destroy(&image.Owner());
    }
    // An empty rectangle has no shape to keep, and must stay empty rather than divide by zero.
    auto& empty = ShowWith<RectTransform>(R"("RectTransform": {"sizeDelta": [0, 0]}, "ScaleAdapte": {})");
    EXPECT_EQ(empty.Size(), Vector2(0));
}

TEST_F(Adapters, MatchTheWidthOnlyOnAScreenNarrowerThanTheLayout) {
    canvas.Owner().AddComponent<UICanvasMatch>();
    const float& weight = canvas.Owner().GetComponent<CanvasScaler>()->matchWidthOrHeight;
    EXPECT_EQ(weight, 1);
    // The screen's ratio is 4:3. 1280 by 720 is wider, so the width decides (0); 960 by 720 is
    // equal and 700 by 720 narrower, so the height does (1).
    for (const auto& [width, expected] : {std::pair(1280, 0), {960, 1}, {700, 1}}) {
        UICanvasMatch::SetWH(width, 720);
        EXPECT_EQ(weight, expected) << width;
    }
}

TEST_F(Adapters, CopyAnotherRectangleOnce) {
    Show(R"({"name": "pair", "components": {"RectTransform": {}}, "children": [
        {"name": "model", "components": {"RectTransform": {"anchoredPosition": [30, 20], "sizeDelta": [50, 60]}}},
        {"name": "copy", "components": {"RectTransform": {}, "SizeAdapter": {"targetRect": "../model"}}}]})");
    // The copy was taken in the frame that Show ran, so this later change must not reach it.
    Find<RectTransform>("pair/model").SetSizeDelta({1, 1});
    Step();
    EXPECT_EQ(ScreenRect(Find("pair/copy")), (Rect{205, 140, 50, 60}));
}

TEST_F(Adapters, ABackgroundShiftsWithTheTiltButLeavesNoGap) {
    auto& background = ShowWith<GravityBackground>(
        R"("RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1]}, "GravityBackground": {"rect": "."})");
    Step(60);
    EXPECT_LT(glm::distance(background.rect->OffsetMax(), Vector2(113.5f, 64)), 0.01);
    Send({.kind = DeviceEvent::Kind::Tilt, .amount = {1, -2, 0}});
    EXPECT_NEAR(background.cur_x, 2.0 / 3, 1e-5);
    Step(60);
    // At rest the picture overlaps the canvas by 113.5 at the sides and 64 above and below. Full
    // tilt uses up one margin and doubles the other, so the left and top edges just meet the
    // canvas; a tilt of -2 goes no further.
    EXPECT_EQ(ScreenRect(background.Owner()), (Rect{0, -128, 627, 428}));
}

}  // namespace
}  // namespace tamrel
