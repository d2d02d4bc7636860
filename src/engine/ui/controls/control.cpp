/*
 * Tracks whether a control is hovered, pressed or selected, and shows the result on a graphic.
 * Most handlers pass through `Note`, which refreshes the graphic only when a flag really changes.
 * The state itself is never stored but worked out from the flags each time, so a change in a group
 * above needs no bookkeeping here.
 */
#include "engine/ui/controls/control.h"

#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/image.h"

namespace tamrel {

bool Control::Usable() const {
    // The group lookup climbs to the root on each call; the two tests before it often spare that.
    return Running() && interactable && InheritedGroup(Owner()).interactable;
}

ControlState Control::State() const {
    using enum ControlState;
    // Has to come before the next test, which would call a stopped control disabled, as it is not
    // usable either.
    if (!Running()) return Normal;
    if (!Usable()) return Disabled;
    // A press beats hovering, which beats selection. When the pointer slides off, the press stops
    // showing unless the control holds it, and shows again if the pointer returns with the button
    // still down.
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
    // Swapping sprites needs an image and happens at once; the time applies to tints only.
    if (auto* image = dynamic_cast<Image*>(graphic); image && transition == Transition::Sprite)
        image->SetOverrideSprite(sprites.In(State()));
}

namespace {

Vector2 CenterOf(const RectTransform& rect) {
    const std::array<Vector3, 4> corners = rect.WorldCorners();
    // The midpoint of two opposite corners, with depth dropped.
    return Vector2(corners[0] + corners[2]) / 2.0f;
}

}  // namespace

/// Of the controls ahead, the one most nearly straight ahead and near: the cosine of the angle over the distance.
void Control::Navigate(Vector2 direction) {
    Canvas* canvas = Canvas::Around(Owner());
    if (!canvas || direction == Vector2()) return;
    const Vector2 from = CenterOf(GetRectTransform());
    Control* best = nullptr;
    float bestScore = 0;
    for (Control* other : canvas->Root().Owner().GetComponentsInChildren<Control>()) {
        if (other == this || !other->Usable()) continue;
        const Vector2 offset = CenterOf(other->GetRectTransform()) - from;
        // For a direction of (1, 0), an offset of (100, 0) scores 100 / 10000 = 0.01 and one of
        // (60, 60) scores 60 / 7200 = 0.0083, so the control straight ahead wins although it is
        // farther. The direction's length scales all scores alike and need not be 1.
        const float ahead = glm::dot(direction, offset), lengthSquared = glm::dot(offset, offset);
        if (ahead <= 0 || lengthSquared == 0) continue;
        if (const float score = ahead / lengthSquared; score > bestScore) {
            best = other;
            bestScore = score;
        }
    }
    if (best) Service<EventSystem>().Select(&best->Owner());
}

void Control::Note(bool& flag, bool value) {
    if (Change(flag, value)) ShowState();
}

void Control::OnDisable() {
    // Set directly and not through `Note`, which would start a fade; the state is then shown at
    // once.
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
    // Does not ask whether the control is usable: one that was turned off during the press must
    // still let go of it.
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
