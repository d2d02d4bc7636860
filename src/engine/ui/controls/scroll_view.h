#pragma once

#include "engine/ui/controls/slider.h"

namespace tamrel {

/// What happens at the ends of the content.
enum class ScrollMovement { Free, Elastic, Clamped };

/// Moves a rectangle behind a smaller one by dragging, flinging, the wheel and scroll bars. It hides nothing by itself:
/// give the viewport a mask, and a graphic to be hit.
class ScrollView : public UIComponent,
                   public PotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  ///< Its own rectangle, unless another is set.
    Ref<ScrollBar> horizontalBar, verticalBar;
    bool horizontal = true, vertical = true;
    bool hideIdleBars = true;  ///< Whether a bar goes while all of the content fits.
    ScrollMovement movement = ScrollMovement::Elastic;
    float springSeconds = 0.1f;  ///< Roughly how long it takes to come back from beyond an end.
    bool inertia = true;
    float speedKept = 0.135f;  ///< The share of a fling's speed that is left after a second.
    float wheelStep = 60;      ///< Units to a notch.
    Vector2 velocity;          ///< Of the content, in units a second.

    /// Raised with the normalised position, late in a frame in which the content has moved or a size has changed.
    Event<Vector2> onValueChanged;

    /// From 0 at the left or bottom end to 1 at the other, and beyond while overstretched. Content that fits is at the
    /// left and the top.
    Vector2 NormalizedPosition() const { return {NormalizedAlong(kHorizontal), NormalizedAlong(kVertical)}; }
    float NormalizedAlong(Axis axis) const;
    void SetNormalizedPosition(Vector2 to);
    virtual void SetNormalizedAlong(Axis axis, float to);

    /// Every move that the view makes goes through here.
    virtual void SetContentPosition(Vector2 anchored);

    void StopMovement() { velocity = {}; }
    bool Dragging() const { return dragging; }
    RectTransform& Viewport() const { return viewport ? *viewport : GetRectTransform(); }

    void OnPotentialDrag(PointerData& data) override;
    void OnBeginDrag(PointerData& data) override;
    void OnDrag(PointerData& data) override;
    void OnEndDrag(PointerData& data) override;
    void OnScroll(PointerData& data) override;

protected:
    /// The viewport or the content has a new size.
    virtual void OnSizesChanged() {}

    // An override of this calls it too.
    void OnDisable() override;

private:
    /// The anchored positions between which the content leaves no gap in the viewport.
    struct Range {
        Vector2 min, max;
    };

    void LateTick(const Frame& frame) override;

    bool Scrolls(Axis axis) const { return axis == kHorizontal ? horizontal : vertical; }
    Rect ViewRect() const;
    Vector2 ContentSize() const;
    Range FindRange() const;
    Vector2 Overshoot(Vector2 position) const;
    std::optional<Vector2> PointOf(const PointerData& data) const;
    void MoveTo(Vector2 position);
    void Coast(float seconds);
    void Report();
    void UpdateBar(Axis axis, ScrollBar* bar);
    void FollowHorizontalBar(float value) { SetNormalizedAlong(kHorizontal, value); }
    void FollowVerticalBar(float value) { SetNormalizedAlong(kVertical, value); }

    bool dragging = false;
    Vector2 grip;       ///< From the pointer to the content's position, were there no ends.
    Vector2 draggedTo;  ///< Where the drag last put the content.
    Vector2 travelled;  ///< By the drag, in this frame.
    Ref<ScrollBar> followed[2];

    struct {
        Vector2 position, viewSize, contentSize;
    } reported;
};

}  // namespace tamrel
