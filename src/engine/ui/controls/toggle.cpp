/*
 * Switches toggles on and off and keeps the groups that tie them together. A toggle that goes on
 * stores its state first and then has its group turn the others off, so these find one still on
 * and may go off. Toggles join their group when enabled and leave it when disabled.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/ui/graphics/graphic.h"

namespace tamrel {
namespace {

constexpr float kMarkFadeSeconds = 0.1f;

bool NeedsOneOn(const ToggleGroup& group) {
    return !group.allowSwitchOff && !group.AnyTogglesOn();
}

}  // namespace

void ToggleBase::Set(bool on, bool raiseEvent) {
    if (on == isOn) return;
    NoCallBackSet(on);
    if (isOn && group && Running()) group->NotifyToggleOn(*this);
    // Handlers of the toggles just turned off may have destroyed this one.
    if (!Alive()) return;
    ShowValue(toggleTransition == ToggleTransition::Fade ? kMarkFadeSeconds : 0);
    if (raiseEvent) onValueChanged.Raise(isOn);
}

void ToggleBase::NoCallBackSet(bool on) {
    // The new state has to be stored before the group is asked, as the group counts this toggle
    // too. Turning off the only one that is on thus puts it straight back on, and Set then raises
    // the event with true.
    if (Change(isOn, on) && group && Running() && NeedsOneOn(*group)) isOn = true;
}

ToggleGroup* ToggleBase::Group() const {
    return group;
}

void ToggleBase::SetGroup(ToggleGroup* to) {
    if (group && group != to) group->UnregisterToggle(*this);
    group = to;
    if (!Running()) return;
    if (group) group->RegisterToggle(*this);
    ShowValue(0);
}

void ToggleBase::OnPointerClick(PointerData& data) {
    if (Takes(data)) SetOn(!isOn);
}

void ToggleBase::OnSubmit(EventData&) {
    if (Usable()) SetOn(!isOn);
}

void ToggleBase::OnEnable() {
    Control::OnEnable();
    SetGroup(group);
}

void ToggleBase::OnDisable() {
    Control::OnDisable();
    if (group) group->UnregisterToggle(*this);
}

void Toggle::FadeMarks(float alpha, float seconds) {
    if (graphic) graphic->BlendTintAlpha(alpha, seconds);
}

std::vector<Ref<ToggleBase>> ToggleGroup::ActiveToggles() const {
    std::vector<Ref<ToggleBase>> on = toggles;
    std::erase_if(on, [](const ToggleBase* toggle) { return !toggle || !toggle->IsOn(); });
    return on;
}

bool ToggleGroup::Has(const ToggleBase& toggle) const {
    return std::find(toggles.begin(), toggles.end(), &toggle) != toggles.end();
}

void ToggleGroup::RegisterToggle(ToggleBase& toggle) {
    if (!Has(toggle)) toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(ToggleBase& toggle) {
    std::erase(toggles, &toggle);
}

void ToggleGroup::NotifyToggleOn(ToggleBase& toggle) {
    if (!Has(toggle)) throw Error("Toggle {} is not part of ToggleGroup {}", toggle.Label(), Label());
    TurnOffAllBut(&toggle);
}

void ToggleGroup::SetAllTogglesOff() {
    // Without this the last toggle would go back on in NoCallBackSet.
    const bool allowed = std::exchange(allowSwitchOff, true);
    TurnOffAllBut(nullptr);
    allowSwitchOff = allowed;
}

void ToggleGroup::TurnOffAllBut(const ToggleBase* kept) {
    // Runs over a copy, because handlers may make toggles join or leave meanwhile.
    for (ToggleBase* toggle : ActiveToggles())
        if (toggle && toggle != kept) toggle->SetOn(false);
}

void ToggleGroup::SetTogIsOn(int index, bool on) {
    if (index < 0 || index >= std::ssize(toggles))
        throw Error("\"{}\" has no toggle {}: there are {}", Owner().Path(), index, toggles.size());
    if (ToggleBase* toggle = toggles[index]) toggle->SetOn(on);
}

}  // namespace tamrel
