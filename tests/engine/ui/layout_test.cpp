/*
 * Checks where UI rectangles end up on screen, by building small object trees from JSON or helper
 * calls and comparing their screen rectangles with numbers worked out by hand. The tests share a
 * fixture whose canvas covers a screen of 400 by 300 with y growing upwards, so the y of a
 * rectangle is its lower edge. They go from plain anchors and reparenting through canvas scaling
 * and the camera and world modes to rows, columns, grids and fitters. Changes to children, texts
 * or layout settings are followed by Step() before the new positions are read.
 */
#include "engine/render/camera.h"
#include "engine/ui/events/raycast.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout_group.h"
#include "support/test_ui.h"

namespace tamrel {
namespace {

MATCHER_P4(IsAt, x, y, width, height, "") {
    *result_listener << fmt::format("is {} {} {} {}", arg.x, arg.y, arg.width, arg.height);
    // The four differences are measured together as one vector, so 0.05 is the allowance for the
    // whole rectangle: being off by 0.04 in both x and y already fails, at about 0.057.
    return glm::length(Vector4(arg.x, arg.y, arg.width, arg.height) - Vector4(x, y, width, height)) < 0.05f;
}

class Layout : public TestUI {
protected:
    Rect At(std::string_view path) const { return ScreenRect(Find(path)); }

    // Sets sizes along x alone, which is all a row needs. The 10 by 10 rectangle is just a start
    // that the group replaces once it controls widths and heights.
    void AddItem(SceneObject& group, std::string name, float min, float preferred, float flexible) {
        LayoutItem& item = AddRect(std::move(name), {0, 0, 10, 10}, &group).AddComponent<LayoutItem>();
        item.minSize.x = min;
        item.preferredSize.x = preferred;
        item.flexibleSize.x = flexible;
    }
};

TEST_F(Layout, AnchorsFollowTheScreenAndSurviveCloning) {
    SceneObject& bar = Show(R"({"name": "bar", "components": {"RectTransform":
        {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "offsetMin": [10, -50], "offsetMax": [-30, -5]}},
        "children": [{"name": "close", "active": false, "components": {"RectTransform":
        {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "anchoredPosition": [-20, 0], "sizeDelta": [20, 20]}}}]})");
    // Both anchors sit on the top edge, so x runs from 0 + 10 to 400 - 30 and y from 300 - 50 to
    // 300 - 5, which leaves 360 by 45.
    EXPECT_THAT(At("bar"), IsAt(10, 250, 360, 45));
    SceneObject::Clone(bar, &canvas.GetTransform()).name = "copy";
    device.SetScreenSize({600, 200});
    Step();
    EXPECT_THAT(At("copy"), IsAt(10, 150, 560, 45));
    // The button hangs on the middle of the right edge of its parent: 570 - 20 = 550 and 172.5 are
    // its centre, and half its size of 20 is taken off each. It is inactive, yet its rectangle
    // must still follow the parent.
    EXPECT_THAT(At("copy/close"), IsAt(540, 162.5, 20, 20));
}

TEST_F(Layout, PositionAndAnchoredPositionAgree) {
    SceneObject& other = AddRect("other", {200, 100, 100, 100});
    RectTransform& rect = *RectTransform::Of(AddRect("a", {0, 0, 20, 20}));
    rect.SetPosition({50, 60, 0});
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(50, 60));
    // Without a second argument the place on screen is kept, so the anchored position has to
    // change: 50 - 200 = -150 and 60 - 100 = -40.
    rect.SetParent(&other.GetTransform());
    EXPECT_THAT(At("other/a"), IsAt(40, 50, 20, 20));
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(-150, -40));
    // With false the anchored position is kept instead and the rectangle jumps: its centre goes to
    // (-150, -40) of the canvas, its corner 10 further down and left.
    rect.SetParent(&canvas.GetTransform(), false);
    EXPECT_THAT(At("a"), IsAt(-160, -50, 20, 20));
}

TEST_F(Layout, TheScalerMatchesWidthOrHeight) {
    CanvasScaler& scaler = canvas.Owner().AddComponent<CanvasScaler>();
    scaler.referenceSize = {200, 600};
    // The screen is 400 / 200 = 2 times the reference in width and 300 / 600 = 0.5 times in
    // height. Matching width divides the screen by 2, matching height by 0.5. Halfway the scale is
    // the geometric mean, 1, where a plain average would give 1.25 and a canvas of 320 by 240.
    for (const auto& [match, size] : {std::pair(0.0f, Vector2(200, 150)), {1.0f, {800, 600}}, {0.5f, {400, 300}}}) {
        scaler.matchWidthOrHeight = match;
        Step();
        EXPECT_LT(glm::distance(canvas.GetRectTransform().Size(), size), 0.01f) << match;
        // Whatever size the canvas has in its own units, it must still cover the whole screen.
        EXPECT_THAT(ScreenRect(canvas.Owner()), IsAt(0, 0, 400, 300));
    }
}

TEST_F(Layout, ACameraCanvasFillsTheViewAndIsHitThroughIt) {
    SceneObject& panel = AddPanel("panel", {20, 30, 100, 50}, colors::kRed);
    // A flat z scale makes the panel's matrix singular, so hit testing must not depend on
    // inverting it.
    panel.GetTransform().SetLocalScale({1, 1, 0});
    Camera& camera = SceneObject::New("Camera").AddComponent<Camera>();
    // An odd position and rotation show that the canvas is placed relative to the camera and not
    // to the world's axes.
    camera.GetTransform().SetPosition({5, 40, -3});
    camera.GetTransform().SetEulerAngles({70, 20, 0});
    canvas.SetMode(CanvasMode::Camera);
    canvas.SetCamera(&camera);
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        Step();
        EXPECT_EQ(BoundsOfPixels(ScreenPixels(), IsColor(colors::kRed)), (PixelRect{20, 30, 100, 50}));
        EXPECT_EQ(Raycast({21, 31}).object, &panel);
        EXPECT_EQ(Raycast({19, 31}).object, nullptr);
    }
}

TEST_F(Layout, AWorldCanvasIsHitOnlyInFrontOfTheCamera) {
    SceneObject& panel = AddPanel("panel", {0, 0, 400, 300}, colors::kRed);
    SceneObject::New("Camera").AddComponent<Camera>().isMain = true;
    canvas.SetMode(CanvasMode::World);
    // At this scale the canvas measures 4 by 3 world units, so at a depth of 10 the middle of the
    // screen falls on it.
    canvas.GetTransform().SetLocalScale(Vector3(0.01f));
    // At -10 the canvas plane still crosses the line of the ray, but behind the camera, so neither
    // a hit nor a red pixel may come of it.
    for (float depth : {10.0f, -10.0f}) {
        canvas.GetTransform().SetPosition({0, 0, depth});
        Step();
        EXPECT_EQ(Raycast({200, 150}).object == &panel, depth > 0);
        EXPECT_EQ(ScreenPixel(200, 150) == colors::kRed, depth > 0);
    }
}

TEST_F(Layout, ARowGivesMinimumThenPreferredThenFlexibleSizes) {
    SceneObject& row = AddRect("row", {0, 0, 100, 40});
    auto& layout = row.AddComponent<HorizontalLayout>();
    layout.controlWidth = layout.controlHeight = layout.expandHeight = true;
    layout.spacing = 10;
    // The order is left, right, top, bottom: the children stand 8 above the lower edge and are 40
    // - 2 - 8 = 30 high.
    layout.padding = {5, 5, 2, 8};
    AddItem(row, "a", 20, 60, 1);
    AddItem(row, "b", 20, 40, 3);
    // Padding and spacing take 20 of each width. At 30 the remaining 10 is below the minimums, so
    // both keep 20 and overflow. At 90 the remaining 70 covers half the way from the minimums (40)
    // to the preferred sizes (100), giving 40 and 30. At 200 the surplus of 180 - 100 = 80 is
    // shared 1 to 3, giving 60 + 20 and 40 + 60.
    const struct { float width, a, b; } cases[] = {{30, 20, 20}, {90, 40, 30}, {200, 80, 100}};
    for (const auto& [width, a, b] : cases) {
        RectTransform::Of(row)->SetOffsetMax({width, 40});
        Step();
        EXPECT_THAT(At("row/a"), IsAt(5, 8, a, 30)) << width;
        EXPECT_THAT(At("row/b"), IsAt(15 + a, 8, b, 30)) << width;
    }
}

TEST_F(Layout, AColumnClosesUpWhenChildrenHideLeaveOrChangeOrder) {
    SceneObject& column = AddRect("column", {0, 0, 100, 100});
    // Children are stacked from the top in sibling order, but the stack as a whole rests on the
    // bottom right corner, so the last one has y = 0 and each one before it is 20 higher.
    column.AddComponent<VerticalLayout>().alignment = Placement::BottomRight;
    for (const char* name : {"a", "b", "c"}) AddRect(name, {0, 0, 30, 20}, &column);
    Step();
    EXPECT_THAT(At("column/a"), IsAt(70, 40, 30, 20));
    Find("column/b").SetActive(false);
    Step();
    EXPECT_THAT(At("column/a"), IsAt(70, 20, 30, 20));
    // Moving c to the front puts it above a. The hidden b lies between them and must take no room.
    Find("column/c").GetTransform().SetSiblingIndex(0);
    Step();
    EXPECT_THAT(At("column/c"), IsAt(70, 20, 30, 20));
    Destroy(&Find("column/a"));
    Step();
    EXPECT_THAT(At("column/c"), IsAt(70, 0, 30, 20));
}

TEST_F(Layout, AGridWrapsAndAFitterFollowsIt) {
    SceneObject& grid = Show(R"({"name": "grid", "components": {
        "RectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [110, 0]},
        "GridLayout": {"cellSize": [30, 20], "spacing": [10, 5]}, "SizeFitter": {"verticalFit": "Preferred"}}})");
    for (int i = 0; i < 7; ++i) AddRect(std::to_string(i), {}, &grid);
    Step();
    // Three cells of 30 with gaps of 10 fill the width of 110 exactly, so seven items need three
    // rows: 3 * 20 + 2 * 5 = 70, hanging from the top at 300.
    EXPECT_THAT(At("grid"), IsAt(0, 230, 110, 70));
    EXPECT_THAT(At("grid/5"), IsAt(80, 255, 30, 20));
    SetGlobal("grid", Ref<GridLayout>(grid.GetComponent<GridLayout>()));
    RunLua("grid.rows = 2; grid.fillAxis = Axis.Vertical");
    Step();
    EXPECT_THAT(At("grid"), IsAt(0, 255, 110, 45));
    // Filled downwards in two rows, item 6 opens the fourth column at 3 * 40 = 120. That is beyond
    // the grid's width of 110, which the fitter leaves alone because it follows the height.
    EXPECT_THAT(At("grid/6"), IsAt(120, 280, 30, 20));
}

TEST_F(Layout, NestedGroupsGrowWithAWrappedTextInTheSameFrame) {
    Show(R"({"name": "tip", "components": {"RectTransform": {"sizeDelta": [110, 0]},
        "VerticalLayout": {"controlWidth": true, "controlHeight": true, "padding": {"left": 10, "top": 7}},
        "SizeFitter": {"verticalFit": "Preferred"}},
        "children": [{"name": "body", "components": {"VerticalLayout": {"controlWidth": true, "controlHeight": true}},
            "children": [{"name": "text", "components": {"Text": {"text": "一行", "fontSize": 20}}}]}]})");
    const float line = At("tip/body/text").height;
    EXPECT_NEAR(At("tip").height, line + 7, 0.01);
    // The text gets 110 - 10 = 100 units, room for five characters of size 20, so eleven
    // characters wrap into three lines.
    Find<Text>("tip/body/text").SetText("一二三四五六七八九十一");
    // A single step has to carry the width down to the text and its new height back up through
    // both groups. If either lagged a frame, the tip would still be one line high.
    Step();
    EXPECT_NEAR(At("tip/body/text").width, 100, 0.01);
    EXPECT_NEAR(At("tip").height, 3 * line + 7, 2);
}

TEST_F(Layout, AGroupMakesRoomForAChildThatFitsItself) {
    Show(
        R"({"name": "chat", "components": {"VerticalLayout": {}, "SizeFitter": {"verticalFit": "Preferred"}}, "children": [
        {"name": "a", "components": {"Text": {"text": "one"}, "SizeFitter": {"verticalFit": "Preferred"}}},
        {"name": "b", "components": {"RectTransform": {"sizeDelta": [100, 10]}}}]})");
    // This group does not control heights, so the child's own fitter sets its size. The group must
    // place b and measure itself after that has happened, or b would overlap the longer text.
    Find<Text>("chat/a").SetText("one\ntwo\nthree");
    Step();
    EXPECT_NEAR(At("chat/a").height, Find<Text>("chat/a").PreferredHeight(), 0.01);
    EXPECT_NEAR(At("chat/b").Max().y, At("chat/a").y, 0.01);
    EXPECT_NEAR(At("chat").height, At("chat/a").height + 10, 0.01);
}

}  // namespace
}  // namespace tamrel
