/*
 * Keeps a value along a track, for sliders and scroll bars alike, and shows it by the anchors of a
 * handle or fill. Pointer and move events are turned into a fraction from 0 to 1 along the way the
 * handle can travel, with direction and handle size taken out. Set limits the value, shows it and
 * raises the event only on a change.
 */
#include "engine/ui/controls/slider.h"

#include "engine/render/camera.h"
#include "engine/ui/graphics/image.h"

namespace tamrel {
namespace {

/// The handle of a very long list must still be something to take hold of.
constexpr float kSmallestHandleShare = 0.08f;

}  // namespace

void TrackControl::Set(float to, bool raiseEvent) {
    // NaN would pass through the limits and spoil the anchors.
    if (std::isnan(to)) return;
    const float before = Value();
    // Templates and clones are given the value before the range.
    value = Running() ? Limited(to) : to;
    ShowValue();
    if (raiseEvent && Value() != before) onValueChanged.Raise(Value());
}

void TrackControl::OnEnable() {
    Control::OnEnable();
    ShowValue();
}

void TrackControl::ShowValue() {
    // The handle travels only the room it leaves free: fraction 0.5 and share 0.2 place it from
    // 0.4 to 0.6.
    const float start = Fraction() * (1 - HandleShare());
    if (handle && Running()) Span(*handle, start, start + HandleShare());
}

void TrackControl::Span(RectTransform& part, float from, float to) const {
    Vector2 min = part.AnchorMin(), max = part.AnchorMax();
    // Reversed, a part from 0.4 to 0.7 lies from 0.3 to 0.6.
    min[TrackAxis()] = Reversed() ? 1 - to : from;
    max[TrackAxis()] = Reversed() ? 1 - from : to;
    if (min != part.AnchorMin() || max != part.AnchorMax()) part.SetAnchors(min, max);
}

/// The fraction that would put the middle of the handle under the pointer.
std::optional<float> TrackControl::FractionAt(const PointerData& data) const {
    const RectTransform& track = Track() ? *Track() : GetRectTransform();
    const std::optional<Vector2> local = track.ScreenToLocal(data.position, data.pressCamera);
    const Rect area = track.LocalRect();
    const float length = area.Size()[TrackAxis()];
    // A handle as long as the track has nowhere to go, and the division below would be by zero.
    if (!local || length <= 0 || HandleShare() >= 1) return std::nullopt;
    const float along = (*local - area.Min())[TrackAxis()] / length;
    // With a share of 0.2, the pointer at 0.1 gives 0 and at 0.5 gives 0.5. Nearer the ends it
    // goes below 0 or above 1.
    return ((Reversed() ? 1 - along : along) - HandleShare() / 2) / (1 - HandleShare());
}

void TrackControl::OnPointerDown(PointerData& data) {
    Control::OnPointerDown(data);
    const bool onHandle = handle && handle->ContainsScreenPoint(data.position, data.pressCamera);
    // Remembers where the handle was taken hold of, so it does not jump; a press elsewhere brings
    // its middle to the pointer.
    grip = onHandle ? FractionAt(data).value_or(0) - Fraction() : 0;
    if (!onHandle) OnDrag(data);
}

void TrackControl::OnDrag(PointerData& data) {
    if (const std::optional<float> fraction = FractionAt(data); fraction && Takes(data)) SetFraction(*fraction - grip);
}

void TrackControl::OnMove(EventData& data) {
    const float steps = data.direction[TrackAxis()] * (Reversed() ? -1.0f : 1.0f);
    // A move across the track is left to the base class.
    if (steps == 0) return Control::OnMove(data);
    if (Usable()) SetFraction(Fraction() + steps * KeyStep());
}

float Slider::Limited(float wanted) const {
    // The inner max keeps the bounds in order, as clamp requires; a reversed range yields
    // minValue.
    return std::clamp(wholeNumbers ? std::round(wanted) : wanted, minValue, std::max(minValue, maxValue));
}

float Slider::Fraction() const {
    return maxValue > minValue ? (Value() - minValue) / (maxValue - minValue) : 0;
}

float Slider::KeyStep() const {
    // From 0 to 10 a step is 0.1, which is one whole number.
    return wholeNumbers && maxValue > minValue ? 1 / (maxValue - minValue) : TrackControl::KeyStep();
}

RectTransform* Slider::Track() const {
    // Without a handle the pointer is measured along the rectangle that the fill spans.
    return handle || !fill ? TrackControl::Track() : fill->ParentRect();
}

void Slider::ShowValue() {
    TrackControl::ShowValue();
    if (!fill || !Running()) return;
    // A filled image shows the fraction itself; other fills are stretched.
    if (auto* image = fill->Owner().GetComponent<Image>(); image && image->GetImageType() == ImageType::Filled)
        image->SetFillAmount(Fraction());
    else
        Span(*fill, 0, Fraction());
}

float ScrollBar::HandleShare() const {
    return size > kSmallestHandleShare ? std::min(size, 1.0f) : kSmallestHandleShare;
}

}  // namespace tamrel
