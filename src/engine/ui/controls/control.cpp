#include "engine/ui/controls/control.h"

#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/image.h"

namespace tamrel {

bool Control::Usable() const {
    return Running() && interactable && InheritedGroup(Owner()).interactable;
}

ControlState Control::State() const {
    using enum ControlState;
    if (!Running()) return Normal;
    if (!Usable()) return Disabled;
    if (pressed && (hovered || HoldsPress())) return Pressed;
    return hovered ? Hovered : selected ? Selected : Normal;
}

void Control::Select() {
    if (Usable()) Service<EventSystem>().Select(&Owner());
}

void Control::ShowStateIn(float seconds) {
    Graphic* graphic = stateGraphic ? stateGraphic.Get() : Owner().GetComponent<Graphic>();
    if (!graphic || !Owner().GetScene()) return;
    if (transition == Transition::Tint) graphic->BlendTint(tints.In(State()), seconds);
    if (auto* image = dynamic_cast<Image*>(graphic); image && transition == Transition::Sprite)
        image->SetOverrideSprite(sprites.In(State()));
}

void Control::Note(bool& flag, bool value) {
    if (Change(flag, value)) ShowState();
}

void Control::OnDisable() {
    hovered = pressed = selected = false;
    ShowStateIn(0);
}

void Control::OnPointerEnter(PointerData&) {
    Note(hovered, true);
}

void Control::OnPointerExit(PointerData&) {
    Note(hovered, false);
}

void Control::OnPointerDown(PointerData& data) {
    if (!Takes(data)) return;
    hovered = true;  // It hears of no entry when it was enabled under the pointer.
    Note(pressed, true);
}

void Control::OnPointerUp(PointerData& data) {
    if (data.button == PointerButton::Left) Note(pressed, false);
}

void Control::OnSelect(EventData&) {
    Note(selected, true);
}

void Control::OnDeselect(EventData&) {
    Note(selected, false);
}

void Button::OnPointerClick(PointerData& data) {
    if (Takes(data)) onClick.Raise();
}

void Button::OnSubmit(EventData&) {
    if (Usable()) onClick.Raise();
}

}  // namespace tamrel
