/*
 * Describes the event components to the type registry: the name of each, its base, and the members
 * that can be reached by name. Four local functions each handle a group, and a single public one
 * runs them in turn. Every name is a string beside a member pointer, so renaming a C++ member
 * doesn't change the registered name, and the string has to stay as long as a script or stored
 * setting uses it. That holds for the odd spellings too.
 */
#include "widgets/events/types.h"

#include "engine/animation/tween.h"
#include "widgets/events/click_members.h"
#include "widgets/events/control_events.h"
#include "widgets/events/event_trigger_assist.h"
#include "widgets/events/pointer_triggers.h"
#include "widgets/events/press_events.h"

namespace tamrel {
namespace {

// Goes with settings of components that scripts can see. Each setting listed here without it
// belongs to a component that ends in `HiddenFromScripts`.
constexpr Scripts kOpen = Scripts::ReadWrite;

void RegisterControlEvents(Registry& types) {
    types.Component<UIButtonBindingEvent, BindingEvent>("UIButtonBindingEvent")
        .Property("upevent", &UIButtonBindingEvent::upevent)
        .Property("downevent", &UIButtonBindingEvent::downevent)
        .Method("OnPointerDown", &UIButtonBindingEvent::OnPointerDown, "eventData")
        .Method("OnPointerUp", &UIButtonBindingEvent::OnPointerUp, "eventData");
    // Any function serves as a callback, so these have nothing to add to it.
    const auto unchanged = [](LuaFunction function) { return function; };
    // Each name becomes a static type whose `New` hands back its argument. A script that wraps `f`
    // in one of them gets `f` itself, so wrapped and bare functions can be assigned alike.
    for (const char* name :
         {"UIButtonBindingEvent_Upevent", "UIButtonBindingEvent_Downevent", "TamrelToggle_TamrelTogglePosition"})
        types.Static(name).Function("New", unchanged, "callback");

    // The helper returns the description it was given, so this class's own setting can follow the
    // members that it shares with `DoubleClickGrid`.
    AddClickMembers(types.Component<UIButtonDoubleClick, BindingEvent>("UIButtonDoubleClick"))
        .Setting("doubleFuncName", &UIButtonDoubleClick::doubleFuncName, kOpen);
    types.Component<UIToggleBindingEvent, BindingEvent>("UIToggleBindingEvent");
    types.Component<UIButtonEventDataBindingEvent, BindingEvent>("UIButtonEventDataBindingEvent").HiddenFromScripts();
    types.Component<UILinkTextBindingEvent, BindingEvent>("UILinkTextBindingEvent").HiddenFromScripts();
    types.Component<UIDropDownBindingEvent, BindingEvent>("UIDropDownBindingEvent")
        .Setting("options", &UIDropDownBindingEvent::options)
        .HiddenFromScripts();
    // Registered without `BindingEvent` as a base, so it lists `window` and `params` itself.
    types.Component<UIInputBindingEvent>("UIInputBindingEvent")
        .Setting("window", &UIInputBindingEvent::window)
        .Setting("luaFuncNameChanged", &UIInputBindingEvent::luaFuncNameChanged)
        .Setting("luaFuncNameChange", &UIInputBindingEvent::luaFuncNameChange)
        .Setting("params", &UIInputBindingEvent::params)
        .HiddenFromScripts();
}

// The two timed components name `BindingEvent` as their base, although `TimedPressEvent` stands
// between them in C++. That class is not registered here, which is why each of them lists
// `durationThreshold` for itself. A further timed component has to do the same.
void RegisterPressEvents(Registry& types) {
    types.Component<LongPressEventTrigger, BindingEvent>("LongPressEventTrigger")
        .Setting("durationThreshold", &LongPressEventTrigger::durationThreshold)
        .Setting("longPressLuaFuncName", &LongPressEventTrigger::longPressLuaFuncName)
        .Setting("_paramsLong", &LongPressEventTrigger::_paramsLong)
        .HiddenFromScripts();
    // The timer doesn't use `OnLongPressStart`. It goes through `OnLongPress`, which makes the
    // same window call but also tells whether a window was found, so that a failed report can be
    // repeated.
    types.Component<VoicePressEventTrigger, BindingEvent>("VoicePressEventTrigger")
        .Setting("durationThreshold", &VoicePressEventTrigger::durationThreshold)
        .Setting("OnPointerClickLuaFunc", &VoicePressEventTrigger::OnPointerClickLuaFunc)
        .Setting("OnPressStartLuaFunc", &VoicePressEventTrigger::OnPressStartLuaFunc)
        .Setting("OnPressEndLuaFunc", &VoicePressEventTrigger::OnPressEndLuaFunc)
        .Setting("OnPointerEnterLuaFunc", &VoicePressEventTrigger::OnPointerEnterLuaFunc)
        .Setting("OnPointerExitLuaFunc", &VoicePressEventTrigger::OnPointerExitLuaFunc)
        .Message("OnLongPressStart", &VoicePressEventTrigger::OnLongPressStart)
        .Message("OnLongPressEnd", &VoicePressEventTrigger::OnLongPressEnd)
        .Message("OnClick", &VoicePressEventTrigger::OnClick)
        .HiddenFromScripts();
    types.Component<UIVoiceBindingEvent, BindingEvent>("UIVoiceBindingEvent")
        .Setting("OnBeginDragLuaFuc", &UIVoiceBindingEvent::OnBeginDragLuaFuc)
        .Setting("OnDragLuaFuc", &UIVoiceBindingEvent::OnDragLuaFuc)
        .Setting("OnEndDragLuaFuc", &UIVoiceBindingEvent::OnEndDragLuaFuc)
        .HiddenFromScripts();
}

// The strings after each function name its parameters in the order of the C++ signature, so a
// reordered signature needs them reordered too.
void RegisterTriggers(Registry& types) {
    using Assist = EventTriggerAssist;
    // `ForPointer` is the one public function left out, so it stays a helper for C++ code.
    types.Component<Assist, EventTrigger>("EventTriggerAssist")
        .Function("SetEvent", &Assist::SetEvent, "sceneObject", "eventType", "callback", "isClear")
        .Function("SetEventBackData", &Assist::SetEventBackData, "sceneObject", "eventType", "callback")
        .Function("SetObjEvent", &Assist::SetObjEvent, "sceneObject", "eventType", "callback")
        .Function("SetSingleClickEvent", &Assist::SetSingleClickEvent, "sceneObject", "eventType", "callback")
        .Function("SetTriggerEvent", &Assist::SetTriggerEvent, "sceneObject", "eventType", "callback")
        .Function("SetHorizontalDragEvent", &Assist::SetHorizontalDragEvent, "sceneObject", "dragType", "callback")
        .Function("SetLongPressEvent", &Assist::SetLongPressEvent, "sceneObject", "longPressAction", "triggerTime")
        .Function("SetDropEvent", &Assist::SetDropEvent, "sceneObject", "dropAction");

    // Scripts assign the handle, and may also call the method with event data of their own. While
    // the handle is unset, such a call does nothing.
    types.Component<PointDownEvent>("PointDownEvent")
        .Property("OnPointerDownHandle", &PointDownEvent::OnPointerDownHandle)
        .Method("OnPointerDown", &PointDownEvent::OnPointerDown, "eventData");
    types.Component<PointUpEvent>("PointUpEvent")
        .Property("OnPointerUpHandle", &PointUpEvent::OnPointerUpHandle)
        .Method("OnPointerUp", &PointUpEvent::OnPointerUp, "eventData")
        .Method("ClearHandle", &PointUpEvent::ClearHandle);
    // Hidden together with its `dropAction`. For drops, scripts are given `SetDropEvent` above.
    types.Component<DropTrigger>("DropTrigger").HiddenFromScripts();
    // The component's own methods never read `endScale`, `duration` or `tw`; it only stores them.
    // `tw` is a shared pointer, so a tween kept here stays alive while it is stored. The header
    // only declares `Tween`, and its full type comes from the include above.
    types.Component<DragEventTrigger>("DragEventTrigger")
        .Property("OnPointerDownHandle", &DragEventTrigger::OnPointerDownHandle)
        .Property("OnBeginDragHandle", &DragEventTrigger::OnBeginDragHandle)
        .Property("OnDragHandle", &DragEventTrigger::OnDragHandle)
        .Property("OnEndDragHandle", &DragEventTrigger::OnEndDragHandle)
        .Property("OnPointerUpHandle", &DragEventTrigger::OnPointerUpHandle)
        .Property("endScale", &DragEventTrigger::endScale)
        .Property("duration", &DragEventTrigger::duration)
        .Property("tw", &DragEventTrigger::tw)
        .Method("OnPointerDown", &DragEventTrigger::OnPointerDown, "eventData")
        .Method("OnBeginDrag", &DragEventTrigger::OnBeginDrag, "eventData")
        .Method("OnDrag", &DragEventTrigger::OnDrag, "eventData")
        .Method("OnEndDrag", &DragEventTrigger::OnEndDrag, "eventData")
        .Method("OnPointerUp", &DragEventTrigger::OnPointerUp, "eventData");
}

void RegisterClickHelpers(Registry& types) {
    // `CollectGame` is open to scripts, so one that has no use for the hits can turn it off and
    // spare a raycast at every drag event.
    types.Component<DragClick, BridgingClass>("DragClick")
        .Setting("CollectGame", &DragClick::CollectGame, kOpen)
        .Method("OnPointerDown", &DragClick::OnPointerDown, "eventData")
        .Method("OnDrag", &DragClick::OnDrag, "eventData")
        .Method("OnPointerUp", &DragClick::OnPointerUp, "eventData");
    // Adds nothing to `UIBridingClass`, but gives the two grids below a common base to name, and
    // so comes before them.
    types.Component<TamrelGrid, UIBridingClass>("TamrelGrid");
    types.Component<SingleClickGrid, TamrelGrid>("SingleClickGrid")
        .Method("OnPointerClick", &SingleClickGrid::OnPointerClick, "eventData");
    // The inner helper's result is what the outer one extends. The base is given as `TamrelGrid`,
    // since the `CountsClicks` layer between them is not registered here.
    AddClickSwitches(AddClickMembers(types.Component<DoubleClickGrid, TamrelGrid>("DoubleClickGrid")));

    // Only the wait is a setting. The button is looked up on the same object in `Start`.
    types.Component<ClickLimit>("ClickLimit").Setting("spacingTime", &ClickLimit::spacingTime).HiddenFromScripts();
    using enum ClickSound::SoundType;
    // clang-format off
    types.Enum<ClickSound::SoundType>("SoundType", {
        {"none", none}, {"open", open}, {"close", close}, {"cheakMark", cheakMark}, {"toggle", toggle},
        {"confirm", confirm}, {"pop", pop}, {"other1", other1}, {"other2", other2}, {"other3", other3}});
    // clang-format on
    types.Component<ClickSound>("ClickSound").Setting("sound_type", &ClickSound::sound_type).HiddenFromScripts();
}

}  // namespace

// `TamrelGrid` is the only base class registered by these groups. `BindingEvent`, `EventTrigger`,
// `BridgingClass` and `UIBridingClass` are named as bases but not registered here.
void RegisterEventWidgetTypes(Registry& types) {
    RegisterControlEvents(types);
    RegisterPressEvents(types);
    RegisterTriggers(types);
    RegisterClickHelpers(types);
}

}  // namespace tamrel
