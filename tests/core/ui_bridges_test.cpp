/*
 * Checks the bridges between UI objects and their Lua tables: windows with their children, rich
 * text, flat widget functions and pointer input. Objects are spawned from JSON, handed to Lua as
 * globals and driven by scripts, while Calls() tells which functions the probe script received.
 * Layout and input take effect only as frames pass, so the tests call Step before they look at
 * sizes, hits or clicks.
 */
#include "bridge_fixture.h"
#include "core/bridges/ui_bridging.h"
#include "core/helpers/tool.h"
#include "engine/host/device.h"
#include "engine/ui/events/handlers.h"
#include "engine/ui/layout/rect_transform.h"

namespace tamrel {
namespace {

class Window : public BridgeFixture {
protected:
    // The members are initialised before this body runs, in the order of their declaration, so the
    // window already exists when it becomes a global.
    Window() { SetGlobal("window", window); }

    Transform& canvas = Spawn(R"({"components": {"RectTransform": {}, "Canvas": {}}})").GetTransform();
    // Names and children are paired by position: "a" belongs to A and "b" to B. The zero scale and
    // the inactive B are there for the tests to see changed or passed on.
    UIBridgingWindow& window = *Spawn(R"({"name": "Bag",
        "components": {"RectTransform": {"localScale": [0, 0, 0]}, "CanvasGroup": {},
            "UIBridgingWindow": {"luaFileName": "ui/Probe", "child": ["A", "B"], "childNameList": ["a", "b"]}},
        "children": [{"name": "A", "components": {"UIBridgingChild": {"luaFileName": "ui/Probe"}}},
                     {"name": "B", "active": false, "components": {"UIBridgingChild": {"luaFileName": "ui/Probe"}}}]})")
                                    .GetComponent<UIBridgingWindow>();
};

TEST_F(Window, FillsItsParentOnceAScriptAsksForItsTable) {
    // Spawning alone must not call the script; its table is made on first request.
    EXPECT_EQ(Calls(), "");
    UIBridgingWindow::defaultParent = nullptr;
    EXPECT_FAILS(window.SetUIParent(nullptr), "no UI root");
    // A null parent means this default one, which is a function shared by the whole type. Without
    // it the same call fails, as just shown.
    UIBridgingWindow::defaultParent = [root = Ref(canvas)] { return root.Get(); };
    // The table has fields for the components the window carries, so _canvas stays empty: the
    // Canvas sits on the parent.
    RunLua(R"(
        window:SetUIParent(nil)
        local self = window:GetLuaTable()
        assert(self._rect == window.transform and self._canvasGroup and not self._canvas)
    )");
    Step();
    EXPECT_EQ(window.rect->Size(), Vector2(1280, 720));
    EXPECT_EQ(window.rect->LocalScale(), Vector3(1));
}

TEST_F(Window, LinksAllChildrenBeforeWakingAnyAndClearsEachOnce) {
    // The check in OnAwake runs for both children, so even the first to wake must find its sibling
    // linked. Emptying calls drops what the window itself received, and the tags later tell the
    // children's calls from the window's.
    RunLua(R"(
        local self = window:GetLuaTable()
        calls = {}
        on.OnAwake = function(child) assert(child.__ParentNode == self and self.a and self.uiChild.b == self.b) end
        window:CreateChild()
        rawset(self.a, "tag", "a.")
        rawset(self.b, "tag", "b.")
    )");
    // The flag passed along is the child's active state, true for A and false for B. No tag
    // appears because the tags are set after CreateChild.
    EXPECT_EQ(Calls(), "SetUpdateEventActive(true) OnAwake(true) SetUpdateEventActive(false) OnAwake(false)");
    Destroy(&window.Owner());
    const std::string calls = Calls();
    // Splitting at spaces compares whole words, so "a.ClearMySelf" is not counted as the window's
    // own untagged call.
    for (const char* call : {"ClearMySelf", "a.ClearMySelf", "b.ClearMySelf"})
        EXPECT_EQ(std::ranges::count(Split(calls, ' '), call), 1) << calls;
}

TEST_F(Window, NamesWhatItsChildrenLack) {
    // The children are stored in the window's table, which has to be requested first.
    EXPECT_FAILS(window.CreateChild(), "\"uiChild\"");
    window.GetLuaTable();
    window.child[1]->luaFileName = "";
    EXPECT_FAILS(window.CreateChild(), "child \"b\"");
    // Linking goes in order: "a" is already in the table when "b" fails for want of a script name.
    EXPECT_TRUE(window.GetLuaTable().Get<LuaTable>("a"));
    // Leaves two names for one child. Positions count from 0, so the missing one is 1.
    window.child.pop_back();
    EXPECT_FAILS(window.CreateChild(), "position 1");
}

using Widgets = BridgeFixture;

TEST_F(Widgets, ShowARichTextThatCameEarlyAndFormattedOnes) {
    SetGlobal("object", Spawn(R"({"active": false,
        "components": {"RectTransform": {}, "RichLabel": {}, "BridgingRichText": {"luaFileName": "ui/Probe"}}})"));
    // Text set while the object is inactive shows once it wakes. In the format, {1,3} pads on the
    // left to three characters and {0,-2} on the right to two; the width counts characters, not
    // bytes, so "五" gets two spaces. Doubled braces stand for single ones, and a rejected format
    // leaves the label as it was.
    RunLua(R"(
        local bridge, label = object:GetComponent "BridgingRichText", object:GetComponent "RichLabel"
        bridge:SetText "early"
        object:SetActive(true)
        assert(label.text == "early")
        bridge:GetLuaTable().text:SetTextFormat("{0}/{1} {{{1,3}}}{0,-2}.", {3, "五"})
        for _, wrong in ipairs {"{2}", "{0", "0}", "{}", "{x}", "{0,y}"} do
            assert(not pcall(bridge.SetTextFormat, bridge, wrong, {"a", "b"}), wrong)
        end
        assert(label.text == "3/五 {  五}3 .", label.text)
    )");
}

TEST_F(Widgets, AreReachedThroughFlatFunctions) {
    Transform& canvas = Spawn(R"({"components": {"RectTransform": {}, "Canvas": {}}})").GetTransform();
    SetGlobal("object", Spawn(R"({"components": {"RectTransform": {}, "Image": {}}})", &canvas));
    // The value 5 is limited to 1 in all three: the end of the range for the sliders, the second
    // option for the dropdown. That is the one value heard, because the listener is gone before 0
    // is set.
    RunLua(R"(
        local image, rect = object:GetComponent "Image", object.transform
        for prefix, class in pairs({Slider = Slider, Scrollbar = ScrollBar, Dropdown = Dropdown}) do
            local control, heard = SceneObject.New(prefix):AddComponent(class), {}
            if class == Dropdown then control:AddOptions({"a", "b"}) end
            GuiTool[prefix .. "_AddListener"](control, function(value) heard[#heard + 1] = value end)
            GuiTool[prefix .. "_SetValue"](control, 5)
            GuiTool[prefix .. "_RemoveAllListener"](control)
            GuiTool[prefix .. "_SetValue"](control, 0)
            assert(table.concat(heard) == "1" and GuiTool[prefix .. "_GetValue"](control) == 0, prefix)
        end
        GuiTool.SetImageType(nil, ImageType.Filled)
        GuiTool.Image_SetFillAmount(image, 0.25)
        assert(GuiTool.Image_GetFillAmount(image) == 0.25 and GuiTool.Image_GetMateria(image))
        assert(not pcall(GuiTool.Image_GetEnabled, nil))
        GuiTool.RectTransform_SetSizeDelta(rect, {x = 40, y = 20})
        LuaAssist.SetAnchoredPosition(rect, 100, 0)
        assert(GuiTool.RectTransform_GetRectSize(rect).x == 40 and LuaAssist.GetAnchoredPosition(rect) == 100)
    )");
    Step();
    // The image is 40 wide and centred 100 right of the middle, so it covers x from 720 to 760:
    // 755 hits and 765 misses.
    RunLua(
        "assert(Tool.IsPointerOverUIObject {x = 755, y = 360} and not Tool.IsPointerOverUIObject {x = 765, y = 360})");
}

TEST_F(Widgets, TakeNoInputWhileTheEventSystemIsDisabled) {
    // Counts the clicks that really arrive through the event system.
    struct Target : Component, PointerClickHandler {
        void OnPointerClick(PointerData&) override { ++clicks; }
        int clicks = 0;
    };
    for (const char* name : {"Canvas", "UICamera", "Hud", "EventSystem"}) SceneObject::New(name);
    GameRoot::Setup(nullptr);
    Transform& canvas = Spawn(R"({"components": {"RectTransform": {}, "Canvas": {}}})").GetTransform();
    auto& target = Spawn(R"({"components": {"RectTransform": {}, "Image": {}}})", &canvas).AddComponent<Target>();
    for (const bool enabled : {true, false, true}) {
        // The formatted bool reads true or false, which is valid Lua as it stands.
        RunLua(fmt::format("GameRoot.eventSystem.enabled = {}", enabled));
        Step();
        EXPECT_EQ(Tool::IsPointerOverUIObject({640, 360, 0}), enabled);
        // A press and a release at one place make a click. The two enabled rounds count and the
        // disabled one leaves nothing behind, which gives 2.
        for (const auto kind : {DeviceEvent::Kind::PointerDown, DeviceEvent::Kind::PointerUp})
            Service<Device>().Post({.kind = kind, .position = {640, 360}});
        Step();
    }
    EXPECT_EQ(target.clicks, 2);
}

}  // namespace
}  // namespace tamrel
