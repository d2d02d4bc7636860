#pragma once

#include "engine/ui/controls/control.h"
#include "engine/ui/layout/rect_transform.h"

namespace tamrel {

enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A control whose handle is dragged along a track, which is the handle's parent. A press beside the handle brings it
/// there, and the arrow keys move it in steps.
class TrackControl : public Control, public PotentialDragHandler, public DragHandler {
public:
    TrackDirection direction = TrackDirection::LeftToRight;
    Ref<RectTransform> handle;
    Event<float> onValueChanged;

    float Value() const { return Limited(value); }
    void SetValue(float to) { Set(to, true); }
    void SetValueSilently(float to) { Set(to, false); }

    /// How far along the track the value is, from 0 to 1.
    virtual float Fraction() const { return Value(); }
    virtual void SetFraction(float to) { SetValue(to); }

    /// Call this after changing a setting.
    virtual void ShowValue();

protected:
    virtual float Limited(float wanted) const = 0;
    virtual float KeyStep() const { return 0.1f; }

    /// The share of the track that the handle covers.
    virtual float HandleShare() const { return 0; }
    virtual RectTransform* Track() const { return handle ? handle->ParentRect() : nullptr; }

    Axis TrackAxis() const { return direction < TrackDirection::BottomToTop ? kHorizontal : kVertical; }
    bool Reversed() const {
        return direction == TrackDirection::RightToLeft || direction == TrackDirection::TopToBottom;
    }

    /// Anchors a part between two fractions of its parent, counted in the control's direction.
    void Span(RectTransform& part, float from, float to) const;

private:
    void OnEnable() override;
    bool HoldsPress() const override { return true; }
    void OnPointerDown(PointerData& data) override;
    void OnPotentialDrag(PointerData& data) override { data.useDragThreshold = false; }
    void OnDrag(PointerData& data) override;
    void OnMove(EventData& data) override;

    void Set(float to, bool raiseEvent);
    std::optional<float> FractionAt(const PointerData& data) const;

    float value = 0;
    float grip = 0;  ///< From the value to where the handle was taken, as a fraction.
};

class Slider final : public TrackControl {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Ref<RectTransform> fill;  ///< Stretched up to the value; a filled image is filled instead.

    float Fraction() const override;
    void SetFraction(float to) override { SetValue(minValue + (maxValue - minValue) * to); }
    void ShowValue() override;

private:
    float Limited(float wanted) const override;
    float KeyStep() const override;
    RectTransform* Track() const override;
};

/// Its value runs from 0 to 1.
class ScrollBar final : public TrackControl {
public:
    float size = 0.2f;  ///< The share of the whole that is in view.

private:
    float Limited(float wanted) const override { return std::clamp(wanted, 0.0f, 1.0f); }
    float HandleShare() const override;
};

}  // namespace tamrel
