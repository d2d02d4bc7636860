#pragma once

#include "core/bridges/binding_event.h"
#include "widgets/events/click_timing.h"

namespace tamrel {

/// A component that times the presses on its object.
class TimedPressEvent : public BindingEvent,
                        public PointerDownHandler,
                        public PointerUpHandler,
                        public PointerExitHandler {
public:
    float durationThreshold = 0;  ///< A press that lasts longer is a long one.

protected:
    /// Gives false when it found no window to report to.
    virtual bool OnLongPress() = 0;

    void OnPointerDown(PointerData&) override { press.Press(); }

    PressTimer press;

private:
    void OnDisable() override { press.End(); }
    void Tick(const Frame&) override;
};

/// Reports a click, or instead a press that has stayed on the object long enough.
class LongPressEventTrigger final : public TimedPressEvent, public PointerClickHandler {
public:
    std::string longPressLuaFuncName, _paramsLong;

    /// Also runs on a long press. With it, the component needs a window only for the functions that it names.
    Action longPressAction;

private:
    void OnPointerUp(PointerData&) override;
    void OnPointerExit(PointerData&) override { press.End(); }
    void OnPointerClick(PointerData&) override;
    bool OnLongPress() override;
    bool Report(const std::string& function, const std::string& argument);

    bool isLong = false;
};

/// A button to hold while talking. The press goes on when the pointer leaves it.
class VoicePressEventTrigger final : public TimedPressEvent, public PointerEnterHandler {
public:
    VoicePressEventTrigger() { durationThreshold = 0.2f; }

    std::string OnPointerClickLuaFunc, OnPressStartLuaFunc, OnPressEndLuaFunc;
    std::string OnPointerEnterLuaFunc, OnPointerExitLuaFunc;

    void OnLongPressStart() { CallWindow(OnPressStartLuaFunc, _params); }
    void OnLongPressEnd() { CallWindow(OnPressEndLuaFunc, _params); }
    void OnClick() { CallWindow(OnPointerClickLuaFunc, _params); }

private:
    bool OnLongPress() override { return CallWindow(OnPressStartLuaFunc, _params); }
    void OnPointerUp(PointerData&) override;
    void OnPointerEnter(PointerData&) override;
    void OnPointerExit(PointerData&) override;
};

/// Reports a press, what it is dragged over, and its end.
class UIVoiceBindingEvent final : public BindingEvent,
                                  public PointerDownHandler,
                                  public DragHandler,
                                  public PointerUpHandler {
public:
    std::string OnBeginDragLuaFuc, OnDragLuaFuc, OnEndDragLuaFuc;

private:
    void OnPointerDown(PointerData&) override { CallWindow(OnBeginDragLuaFuc, _params); }
    void OnDrag(PointerData& data) override;
    void OnPointerUp(PointerData&) override { CallWindow(OnEndDragLuaFuc, _params); }
};

}  // namespace tamrel
