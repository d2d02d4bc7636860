/*
 * Connects UI controls to functions of a window that are called by name. Most components find
 * their control in Awake and bind a handler to it; the handler passes the event's value, the
 * configured argument or both to the window. Double clicks and links come in through click
 * handlers instead. A missing dropdown, input field, label or toggle leaves its component idle,
 * while the two button bindings add their button.
 */
#include "widgets/events/control_events.h"

#include "engine/object/bind.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/rich_label.h"
#include "widgets/controls/tamrel_toggle.h"
#include "widgets/controls/toolkit_variants.h"

namespace tamrel {

// Listeners made with `Bind` end with their component, so none of these has to take its own off again.

void UIButtonBindingEvent::Awake() {
    Owner().GetOrAddComponent<Button>().onClick.Add(Bind(this, &UIButtonBindingEvent::OnClick));
}

void UIButtonBindingEvent::OnClick() {
    // The sound depends on the result of the call, unlike in UIButtonDoubleClick, which plays it
    // whenever a window is set.
    if (CallWindow(luaFuncName, _params)) PlayClickSound();
}

void UIButtonBindingEvent::OnPointerDown(EventData*) {
    if (upevent) upevent();
}

void UIButtonBindingEvent::OnPointerUp(EventData*) {
    if (downevent) downevent();
}

void UIButtonEventDataBindingEvent::Awake() {
    // This is an assignment, so it replaces a handler that was set before, where the plain
    // button's list takes one more.
    Owner().GetOrAddComponent<ButtonEventData>().OnClick = Bind(this, &UIButtonEventDataBindingEvent::OnClick);
}

void UIButtonEventDataBindingEvent::OnClick(PointerData& data) {
    if (CallWindow(luaFuncName, data, _params)) PlayClickSound();
}

void UIButtonDoubleClick::Report(bool twice) {
    if (!window) return LogWithoutWindow(*this);
    CallWindow(twice ? doubleFuncName : luaFuncName, _params);
    PlayClickSound();
}

void UIDropDownBindingEvent::Awake() {
    auto* dropdown = Owner().GetComponent<Dropdown>();
    if (!dropdown) return;
    // The options go in before the listener, so nothing that adding them does to the value is
    // reported as a choice.
    dropdown->AddOptions(options);
    dropdown->onValueChanged.Add(Bind(this, &UIDropDownBindingEvent::OnChosen));
}

void UIInputBindingEvent::Awake() {
    input = Owner().GetComponent<InputField>();
    if (!input) return;
    // Both functions hear of the same change, and the order here puts luaFuncNameChanged first.
    input->onValueChanged.Add(Bind(this, &UIInputBindingEvent::OnChanged));
    input->onValueChanged.Add(Bind(this, &UIInputBindingEvent::OnChange));
}

void UIInputBindingEvent::OnDestroy() {
    // This empties the field's whole list, including listeners added by others.
    if (input) input->onValueChanged.Clear();
}

void UIInputBindingEvent::Call(std::string_view function, const std::string& text) {
    if (!window) return LogWithoutWindow(*this);
    window->CallFuncLua(function, text, params);
}

void UILinkTextBindingEvent::OnPointerClick(PointerData& data) {
    auto* label = Owner().GetComponent<RichLabel>();
    const int link = label ? label->LinkAt(data.position, data.pressCamera) : -1;
    // A link of 0 or more also proves that there is a label, since -1 stands for none.
    if (link >= 0) CallWindow(luaFuncName, label->LinkId(link));
}

void UIToggleBindingEvent::Awake() {
    const auto listener = Bind(this, &UIToggleBindingEvent::OnChanged);
    // Only the first kind found is bound. The first two keep a list of listeners, while
    // TamrelToggle has a single one, which this replaces.
    if (auto* toggle = Owner().GetComponent<Toggle>())
        toggle->onValueChanged.Add(listener);
    else if (auto* toggleEx = Owner().GetComponent<ToggleEx>())
        toggleEx->onValueChanged.Add(listener);
    else if (auto* tamrelToggle = Owner().GetComponent<TamrelToggle>())
        tamrelToggle->onValueChanged = listener;
}

}  // namespace tamrel
