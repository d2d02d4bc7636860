/*
 * Plays pointer gestures, typing and key presses on widgets and checks which Lua functions hear of
 * them, in what order and with what arguments. Open builds a fresh window whose Lua table notes
 * its calls, Act plays a string of one-letter steps on the widget in it, and Notes gives what was
 * heard since it was last asked. Two tests run tables of cases; the later ones cover typing,
 * dropdowns and links, then reports that have no window to go to or lose it on the way.
 */
#include "engine/ui/controls/dropdown.h"
#include "support/logged.h"
#include "support/test_widgets.h"

namespace tamrel {
namespace {

// The window is centred on a screen of 400 by 300, and the widget spans x from 150 to 250. So
// kBeside is off the widget but still over the window, which ends at 350.
constexpr Vector2 kOn{200, 150}, kBeside{280, 150};

class EventWidgets : public TestWidgets {
protected:
    /// A window that notes what it hears, with a widget of 100 by 100 in the middle. Scripts have that as `widget`.
    void Open(std::string_view components) {
        // The old window has to go first, or Find below could pick the widget of an earlier case.
        if (Transform* old = canvas.GetTransform().Find("Window")) Destroy(&old->Owner());
        Show(fmt::format(R"({{"name": "Window", "components": {{"RectTransform": {{"sizeDelta": [300, 300]}},
            "Image": {{}}, "UIBridingClass": {{"luaFileName": "Spy"}}}},
          "children": [{{"name": "Widget", "components": {{"RectTransform": {{}}, {}}}}}]}})",
                         components));
        SetGlobal("widget", Ref(Find("Window/Widget")));
    }

    /// c clicks, r with the right button, d goes down, u up, o moves out, i in, and a dot waits a tenth of a second.
    void Act(std::string_view steps) {
        // Moves are remembered here, so in "dou" the release happens beside the widget and in
        // "doiu" on it.
        Vector2 at = kOn;
        for (char step : steps) {
            if (step == 'c' || step == 'r') Click(at, step == 'c' ? kMouseLeft : kMouseRight);
            if (step == 'd') Press(at);
            if (step == 'u') Release(at);
            if (step == 'o' || step == 'i') MoveTo(at = step == 'o' ? kBeside : kOn);
            if (step == '.') Step(2, 0.05);
        }
    }
};

TEST_F(EventWidgets, ReportGesturesToTheirTable) {
    const std::string names =
        R"("luaFuncName": "OnMain", "_params": "p", "luaPlayAudioFuncName": "Play", "_audioid": "7")";
    const auto with = [&](std::string_view name, std::string_view more = "") {
        return fmt::format(R"("{}": {{{}{}}})", name, names, more);
    };
    const std::string button = with("UIButtonBindingEvent");
    // The double click gets its window by path, ".." being the widget's parent. The other binding
    // events here name none and still reach the window.
    const std::string twice = with("UIButtonDoubleClick", R"(, "window": "..", "doubleFuncName": "OnTwice")");
    const std::string held =
        with("LongPressEventTrigger",
             R"(, "durationThreshold": 0.25, "longPressLuaFuncName": "OnLong", "_paramsLong": "q")");
    const std::string talk = with("VoicePressEventTrigger", R"(, "OnPointerClickLuaFunc": "OnTap",
        "OnPressStartLuaFunc": "OnStart", "OnPressEndLuaFunc": "OnEnd", "OnPointerEnterLuaFunc": "OnIn",
        "OnPointerExitLuaFunc": "OnOut")");
    const std::string voice = with("UIVoiceBindingEvent", R"(, "OnBeginDragLuaFuc": "OnDown", "OnDragLuaFuc": "OnOver",
        "OnEndDragLuaFuc": "OnUp")");
    const std::string toggled = with("UIToggleBindingEvent"), spy = R"({"luaFileName": "Spy"})";
    // With ClickLimit, clicks at about 0, 0, 0.3 and 0.6 s are heard twice, so a dropped click
    // does not restart the wait. A double click holds a single one back: nothing is heard after
    // 0.1 s, OnMain after 0.3 s, while a triggerTime of 0.45 still pairs clicks 0.3 s apart. With
    // a threshold of 0.25, a press of 0.6 s gives OnLong and one of 0.1 s OnMain. Where Toggle and
    // ToggleEx are both present, the value of Toggle is reported. DragClick reports a plain click
    // as a begin and an end with false.
    const std::array<std::string, 3> cases[] = {
        {button, "crdou", "OnMain(p) Play(7)"},
        {R"("ClickLimit": {}, )" + button, "cc...c...c", "OnMain(p) Play(7) OnMain(p) Play(7)"},
        {R"("ButtonEventData": {"interactable": false}, )" + with("UIButtonEventDataBindingEvent"), "rc",
         "OnMain(_,p) Play(7)"},
        {twice, "c.", ""},
        {twice, "c...c...", "OnMain(p) Play(7) OnMain(p) Play(7)"},
        {twice, "cc.c...", "OnTwice(p) Play(7)"},
        {with("UIButtonDoubleClick", R"(, "window": "..", "doubleFuncName": "OnTwice", "triggerTime": 0.45)"),
         "c...c.....", "OnTwice(p) Play(7)"},
        {with("UIButtonDoubleClick", R"(, "window": "..", "doubleFuncName": "OnTwice", "clickEnable": false)"),
         "cc...c...", ""},
        {held, "d......ud.u", "OnLong(q) OnMain(p)"},
        {held, "do....u", ""},
        {held, "do...iu", "OnMain(p)"},
        {held, "d...udo...iu", "OnLong(q)"},
        {talk, "d.uoi", "OnTap(p)"},
        {talk, "d.....oiou", "OnStart(p) OnOut(p) OnIn(p) OnOut(p) OnEnd(p)"},
        {voice, "doiu", "OnDown(p) OnOver(Window) OnOver(Widget) OnUp(p)"},
        {R"("ToggleEx": {"isOn": true}, "Toggle": {}, )" + toggled, "c", "OnMain(true,p)"},
        {R"("ToggleEx": {"isOn": true}, )" + toggled, "c", "OnMain(false,p)"},
        {R"("TamrelToggle": {}, )" + toggled, "crc", "OnMain(true,p) OnMain(false,p)"},
        {R"("SingleClickGrid": )" + spy, "cc", "OnSingleClick OnSingleClick"},
        {R"("DoubleClickGrid": )" + spy, "cc...c...", "OnDoubleClick OnSingleClick"},
        {R"("DoubleClickGrid": {"luaFileName": "Spy", "clickEnable": false})", "cc...c...", ""},
        {R"("DragClick": )" + spy, "douic",
         "OnBeginDrag(_) OnDrag(_,_) OnEndDrag(_,_,true) OnBeginDrag(_) OnEndDrag(_,_,false)"},
        {R"("ClickSound": {"sound_type": "confirm"})", "c", "sound(5)"},
    };
    RunLua("PlaySound = noting('sound')");
    for (const auto& [components, steps, heard] : cases) {
        Open(R"("Image": {}, )" + components);
        Act(steps);
        EXPECT_EQ(Notes(), heard) << components << " " << steps;
    }
}

TEST_F(EventWidgets, ReportGesturesToCallbacks) {
    // Handlers add up, unless SetEvent gets true as its last argument or SetTriggerEvent sets the
    // same event again. In mode 0 a horizontal drag reports 0 when it starts, then the way back to
    // kOn as 200 - 280 = -80; mode 1 leaves out the start. A later drag handler takes over even
    // when it is set on the parent. A DragEventTrigger ends with up, drop, end, and its hits leave
    // out the dragged widget although the pointer is over it.
    const std::array<const char*, 3> cases[] = {
        {"A.SetEvent(widget, 4, noting('a')); A.SetEventBackData(widget, 4, noting('b'))", "c", "a(_) b(_)"},
        {"A.SetSingleClickEvent(widget, 2, noting('a')); A.SetEvent(widget, 4, noting('b'), true)", "c", "b(_)"},
        {"A.SetTriggerEvent(widget, 9, noting('a')); A.SetTriggerEvent(widget, 9, noting('b'))", "c", "b(nil)"},
        {"A.SetObjEvent(widget, 3, function(object) note(object.name) end)", "c", "Widget"},
        {"A.SetHorizontalDragEvent(widget, 0, function(by) note('by', by.x) end)", "doiou", "by(0) by(-80) by(80)"},
        {"A.SetHorizontalDragEvent(widget, 1, function(by) note('by', by.x) end)", "doiu", "by(-80)"},
        {"A.SetHorizontalDragEvent(widget, 2, function(by) note('by', by.x) end)", "doiu", ""},
        {"A.SetHorizontalDragEvent(widget, 0, noting('first'));"
         "A.SetHorizontalDragEvent(widget.transform.parent.sceneObject, 0, function(by) note('second', by.x) end)",
         "doiu", "second(0) second(-80)"},
        {"A.SetLongPressEvent(widget, noting('long'), 0.25)", "cd......u", "long"},
        {"widget:AddComponent(PointDownEvent).OnPointerDownHandle = noting('down');"
         "widget:AddComponent(PointUpEvent).OnPointerUpHandle = noting('up')",
         "dou", "down(_) up(_)"},
        {R"(local drag = widget:AddComponent(DragEventTrigger)
            drag.OnPointerUpHandle = noting("up")
            drag.OnEndDragHandle = function(_, hits) note("end", hits.Count, hits[0].name) end
            A.SetDropEvent(widget.transform.parent.sceneObject, noting("drop")))",
         "cdoiu", "up(false) up(true) drop end(1,Window)"},
        {R"(local window = widget.transform.parent.sceneObject
            A.SetEvent(window, 4, noting("behind"))
            A.SetEvent(widget, 4, function() EventSystem.PenetrateClick(window, EventSystem.GetPointEventData(-1)) end))",
         "c", "behind(_)"},
    };
    for (const auto& [script, steps, heard] : cases) {
        Open(R"("Image": {})");
        RunLua(fmt::format("local A = EventTriggerAssist; {}", script));
        Act(steps);
        EXPECT_EQ(Notes(), heard) << script;
    }
}

TEST_F(EventWidgets, ReportTypingChoicesAndLinks) {
    Open(R"("Text": {}, "InputField": {}, "UIInputBindingEvent":
        {"window": "..", "luaFuncNameChanged": "OnFirst", "luaFuncNameChange": "OnSecond", "params": "p"})");
    Act("c");
    Type("剑");
    EXPECT_EQ(Notes(), "OnFirst(剑,p) OnSecond(剑,p)");

    // Index 1 exists only because the binding appends its options to those of the dropdown: a is 0
    // and b is 1.
    Open(R"("Dropdown": {"options": ["a"]}, "UIDropDownBindingEvent": {"luaFuncName": "OnChosen", "options": ["b"]})");
    Find<Dropdown>("Window/Widget").Select();
    PressKey(Key::Down);
    EXPECT_EQ(Notes(), "OnChosen(1)");

    Open(R"("RichLabel": {"text": "<link=item7>宝剑</link>", "alignment": "Center", "verticalAlignment": "Middle"},
        "UILinkTextBindingEvent": {"luaFuncName": "OnLink"})");
    // The two characters are centred on kOn, so 3 to the right is within the second one. The click
    // 40 higher misses the line and must not report.
    Click(kOn + Vector2(3, 40));
    Click(kOn + Vector2(3, 0));
    EXPECT_EQ(Notes(), "OnLink(item7)");
}

TEST_F(EventWidgets, StaySoundWithoutAWindowOrWhenItIsClosedOrHidden) {
    Open(R"("Image": {}, "UIButtonDoubleClick": {"luaFuncName": "OnMain"})");
    Act("c...");
    EXPECT_EQ(ClaimLogged("\"Canvas/Window/Widget\" has no window to report to"), 1);
    // Called directly, both functions report at once. ClaimLogged counts messages not claimed
    // before, hence 2 and not 3.
    RunLua("local clicks = widget:GetComponent(UIButtonDoubleClick); clicks:OnSingleClick(); clicks:OnDoubleClick()");
    EXPECT_EQ(ClaimLogged("has no window"), 2);

    Open(R"("Image": {}, "DoubleClickGrid": {"luaFileName": "Spy"})");
    Act("c");
    // The single click is still held back here, as a second might follow. Hiding the widget must
    // drop it, although the widget is shown again before the wait ends.
    RunLua("widget:SetActive(false); widget:SetActive(true)");
    Act("...");

    // The first click destroys the window inside its own handler, before the sound is due. Play
    // must then not be called, and the second click finds nothing.
    Open(R"("Image": {}, "UIButtonBindingEvent": {"luaFuncName": "Close", "luaPlayAudioFuncName": "Play"})");
    RunLua(
        "get('Window', UIBridingClass):GetLuaTable().Close = function(self) SceneObject.Destroy(self.sceneObject) end");
    Act("cc");
    EXPECT_EQ(canvas.GetTransform().ChildCount(), 0);
    EXPECT_EQ(Notes(), "");
}

TEST_F(EventWidgets, ALongPressWithoutAWindowStaysDueUntilItsRelease) {
    Show(R"({"name": "Lone", "components": {"RectTransform": {"sizeDelta": [100, 100]}, "Image": {},
        "LongPressEventTrigger": {"durationThreshold": 0.05, "longPressLuaFuncName": "OnLong"}}})");
    // Four frames of 0.05 s pass, and the report is tried again on later frames with a message
    // each time, hence at least 3.
    Act("d..");
    EXPECT_GE(ClaimLogged("\"Canvas/Lone\" has no window to report to"), 3);
    Act("u..");
    EXPECT_EQ(ClaimLogged("has no window"), 0);
}

TEST_F(EventWidgets, ADragClickThatCollectsNothingHandsOutOneEmptyArray) {
    Open(R"("Image": {}, "DragClick": {"luaFileName": "Spy", "CollectGame": false})");
    // Two moves and a release give two OnDrag calls and one OnEndDrag, so three arrays are
    // collected. The local named table hides Lua's table library, so entries are appended by
    // index.
    RunLua(R"(local table, seen = widget:GetComponent(DragClick):GetLuaTable(), {}
        function table:OnDrag(_, hits) seen[#seen + 1] = hits end
        function table:OnEndDrag(_, hits) seen[#seen + 1] = hits end
        function same() return #seen == 3 and seen[1] == seen[2] and seen[2] == seen[3] and seen[1].Count == 0 end)");
    Act("doiu");
    EXPECT_TRUE(RunLua<bool>("return same()"));
}

}  // namespace
}  // namespace tamrel
