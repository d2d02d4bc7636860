#include "widgets/events/press_events.h"

namespace tamrel {

/// A press whose report found no window stays due, and is reported again in the next frame.
void TimedPressEvent::Tick(const Frame&) {
    if (press.TurnedLong(durationThreshold) && OnLongPress()) press.ReportedLong();
}

/// Only a short release clears the mark of a long press: a press that left the object and came back late still
/// clicks nothing after an earlier long one.
void LongPressEventTrigger::OnPointerUp(PointerData&) {
    press.End();
    if (press.Shorter(durationThreshold)) isLong = false;
}

void LongPressEventTrigger::OnPointerClick(PointerData&) {
    if (!isLong) Report(luaFuncName, _params);
}

bool LongPressEventTrigger::OnLongPress() {
    isLong = true;
    if (!Report(longPressLuaFuncName, _paramsLong)) return false;
    if (longPressAction) longPressAction();
    return true;
}

bool LongPressEventTrigger::Report(const std::string& function, const std::string& argument) {
    return (longPressAction && function.empty()) || CallWindow(function, argument);
}

void VoicePressEventTrigger::OnPointerUp(PointerData&) {
    press.End();
    press.Lasted(durationThreshold) ? OnLongPressEnd() : OnClick();
}

void VoicePressEventTrigger::OnPointerEnter(PointerData&) {
    if (press.Down()) CallWindow(OnPointerEnterLuaFunc, _params);
}

void VoicePressEventTrigger::OnPointerExit(PointerData&) {
    if (press.Down()) CallWindow(OnPointerExitLuaFunc, _params);
}

void UIVoiceBindingEvent::OnDrag(PointerData& data) {
    if (data.hovered) CallWindow(OnDragLuaFuc, data.hovered->name);
}

}  // namespace tamrel
