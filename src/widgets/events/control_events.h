#pragma once

#include "core/bridges/binding_event.h"
#include "core/bridges/ui_bridging.h"
#include "widgets/events/click_timing.h"

namespace tamrel {

class InputField;

/// Reports the clicks of the button on its object, which it adds when there is none.
class UIButtonBindingEvent final : public BindingEvent {
public:
    Action upevent, downevent;

    /// Scripts call these. They are crossed: going down runs `upevent`, and going up `downevent`.
    void OnPointerDown(EventData*);
    void OnPointerUp(EventData*);

private:
    void Awake() override;
    void OnClick();
};

/// The same, with the pointer data in front of the argument.
class UIButtonEventDataBindingEvent final : public BindingEvent {
    void Awake() override;
    void OnClick(PointerData& data);
};

/// Reports to the window that has been set; it looks for none.
class UIButtonDoubleClick final : public CountsClicks<BindingEvent> {
public:
    std::string doubleFuncName;

private:
    void Report(bool twice) override;
};

/// Adds options to the dropdown on its object, and reports the index that is chosen.
class UIDropDownBindingEvent final : public BindingEvent {
public:
    std::vector<std::string> options;

private:
    void Awake() override;
    void OnChosen(int index) { CallWindow(luaFuncName, index); }
};

/// Reports every change of the input field on its object to two functions of the window that has been set.
class UIInputBindingEvent final : public Component {
public:
    Ref<UIBridingClass> window;
    std::string luaFuncNameChanged, luaFuncNameChange;
    std::string params;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnChanged(const std::string& text) { Call(luaFuncNameChanged, text); }
    void OnChange(const std::string& text) { Call(luaFuncNameChange, text); }
    void Call(std::string_view function, const std::string& text);

    Ref<InputField> input;
};

/// Reports the id of the link that is clicked in the rich-text label on its object.
class UILinkTextBindingEvent final : public BindingEvent, public PointerClickHandler {
    void OnPointerClick(PointerData& data) override;
};

/// Reports the changes of the `Toggle` on its object, or else the `ToggleEx`, or else the `TamrelToggle`.
class UIToggleBindingEvent final : public BindingEvent {
    void Awake() override;
    void OnChanged(bool on) { CallWindow(luaFuncName, on, _params); }
};

}  // namespace tamrel
