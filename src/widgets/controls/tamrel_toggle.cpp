/*
 * Keeps the state, look and grouping of toggles in step, and colours a label after the toolkit's
 * own toggle. SetOn, SetInitValue and clicks pass through Set, which switches off the rest of the
 * group, calls back, and then stores and shows the new state.
 */
#include "widgets/controls/tamrel_toggle.h"

#include "engine/object/bind.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"

namespace tamrel {

void TamrelToggle::Awake() {
    if (group) group->RegisterToggle(*this);
    ChangeView();
}

void TamrelToggle::ChangeView() {
    if (onState) onState->SetActive(isOn);
    if (offState) offState->SetActive(!isOn);
    if (lable) lable->SetColor(isOn ? HighlightedColor : NormalColor);
}

void TamrelToggle::Set(bool value, bool sendCallback) {
    if (value == isOn) return;
    // The others go off first, through SetOn, so their callbacks run before this one's, even when
    // SetInitValue keeps this one silent.
    if (value && group) group->NotifyToggleOn(this);
    if (sendCallback && onValueChanged && Alive()) Guard([&] { onValueChanged(value); });
    isOn = value;
    ChangeView();
}

void TamrelToggle::OnPointerClick(PointerData& data) {
    if (data.button != PointerButton::Left || !Owner().ActiveSelf() || !interactable) return;
    if (isOn && position && !position(id)) return;
    // In a group this asks for on, which changes nothing if it is on already; without a group it
    // flips the state.
    SetOn(group || !isOn);
}

void TamrelToggleGroup::RegisterToggle(TamrelToggle& toggle) {
    if (std::find(m_Toggles.begin(), m_Toggles.end(), &toggle) == m_Toggles.end()) m_Toggles.emplace_back(toggle);
}

void TamrelToggleGroup::NotifyToggleOn(const TamrelToggle* toggle) {
    // Walks a copy, since the callbacks that SetOn runs may register toggles and so move the
    // list's storage.
    for (TamrelToggle* other : std::vector(m_Toggles))
        if (other && other != toggle) other->SetOn(false);
}

void TamrelToggleGroup::SetTogIsOn(int index, bool isOn) {
    if (index < 0 || index >= std::ssize(m_Toggles))
        throw Error("\"{}\" has no toggle {}: there are {}", Owner().Path(), index, m_Toggles.size());
    if (TamrelToggle* toggle = m_Toggles[index]) toggle->SetOn(isOn);
}

void ToggleState::Start() {
    auto* toggle = Owner().GetComponent<Toggle>();
    if (!toggle) throw Error("there is no Toggle to follow");
    // Colours the label once for the present state, as the callback added next reports only later
    // changes.
    OnToggleClick(toggle->IsOn());
    toggle->onValueChanged.Add(Bind(this, &ToggleState::OnToggleClick));
}

void ToggleState::OnToggleClick(bool value) {
    if (name) name->SetColor(value ? selectcolor : normalcolor);
}

}  // namespace tamrel
