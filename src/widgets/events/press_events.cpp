#include "widgets/events/press_events.h"

namespace tamrel {

void TimedPressEvent::Tick(const Frame&) {
    if (press.TurnsLong(durationThreshold)) OnLongPress();
}

void LongPressEventTrigger::OnPointerDown(PointerData& data) {
    TimedPressEvent::OnPointerDown(data);
    isLong = false;
}

void LongPressEventTrigger::OnPointerClick(PointerData&) {
    if (!isLong) Report(luaFuncName, _params);
}

void LongPressEventTrigger::OnLongPress() {
    isLong = true;
    if (longPressAction) longPressAction();
    Report(longPressLuaFuncName, _paramsLong);
}

void LongPressEventTrigger::Report(const std::string& function, const std::string& argument) {
    if (!longPressAction || !function.empty()) CallWindow(function, argument);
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
