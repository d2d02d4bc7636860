/*
 * Moves the content by its anchored position, in the coordinates of its parent, and keeps the
 * scroll bars in step. Pointer events move it directly and gather the distance in travelled;
 * LateTick turns that into a velocity during a drag and lets Coast fling or spring the content
 * otherwise. Report then compares position and sizes with those of the last frame, updates the
 * bars and raises the events. FindRange gives the limits that dragging, wheel, bars and coasting
 * share.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/object/bind.h"
#include "engine/render/camera.h"
#include "engine/ui/layout/layout.h"

namespace tamrel {
namespace {

constexpr float kRestingSpeed = 2;
constexpr float kRestingDistance = 0.5f;

/// A fling has the speed of about this much of the drag's end.
constexpr float kFlingSeconds = 0.05f;

/// How far the content follows a pull beyond its end: about half at first, and never further than the view is long.
float Stretch(float pull, float viewLength) {
    // A pull of 100 in a view of 200 is eased to 55 and shows as about 43. The sign of the pull is
    // kept.
    const float eased = pull * 0.55f;
    return viewLength > 0 ? eased * viewLength / (std::abs(eased) + viewLength) : 0;
}

/// One step of a critically damped spring. Gives the distance that is left.
float Spring(float distance, float& speed, float springSeconds, float seconds) {
    // Solves the motion exactly for the step, so long frames stay stable. With 0.1 spring seconds
    // the rate is 20: a distance of 10 at rest becomes about 7.4 after 0.05 seconds.
    const float rate = 2 / std::max(springSeconds, 0.001f);
    const float drive = (speed + rate * distance) * seconds, decay = std::exp(-rate * seconds);
    speed = (speed - rate * drive) * decay;
    return (distance + drive) * decay;
}

}  // namespace

/// In the coordinates of the content's parent, as are the other measures here.
Rect ScrollView::ViewRect() const {
    const Transform* space = content->Parent();
    return !space || space == &Viewport() ? Viewport().LocalRect() : Viewport().BoundsIn(*space);
}

Vector2 ScrollView::ContentSize() const {
    return content->Size() * glm::abs(Vector2(content->LocalScale()));
}

ScrollView::Range ScrollView::FindRange() const {
    const Rect view = ViewRect();
    // Content smaller than the view counts as large as the view, which makes both limits the same.
    const Vector2 size = glm::max(ContentSize(), view.Size()), pivot = content->Pivot();
    const RectTransform* parent = content->ParentRect();
    const Vector2 anchor = glm::mix(content->AnchorMin(), content->AnchorMax(), pivot);
    const Vector2 origin = parent ? parent->Size() * (anchor - parent->Pivot()) : Vector2();
    // At min the right or top edges meet, at max the left or bottom ones. For a view from 0 to 100
    // and content 300 high, hung by its top from the parent's top, these are 0 and 200.
    return {view.Max() - origin - size * (1.0f - pivot), view.Min() - origin + size * pivot};
}

Vector2 ScrollView::Overshoot(Vector2 position) const {
    if (movement == ScrollMovement::Free) return {};
    const Range range = FindRange();
    // Signed distance past the nearer limit, zero inside the range and on an axis that does not
    // scroll.
    return (position - glm::min(glm::max(position, range.min), range.max)) * Vector2(horizontal, vertical);
}

float ScrollView::NormalizedAlong(Axis axis) const {
    const Range range = content ? FindRange() : Range();
    const float length = range.max[axis] - range.min[axis];
    if (length < 0.01f) return axis == kVertical ? 1 : 0;
    return (range.max[axis] - content->AnchoredPosition()[axis]) / length;
}

void ScrollView::SetNormalizedPosition(Vector2 to) {
    for (Axis axis : {kHorizontal, kVertical})
        if (Scrolls(axis)) SetNormalizedAlong(axis, to[axis]);
}

void ScrollView::SetNormalizedAlong(Axis axis, float to) {
    // A value that is not finite would stay in the position for good.
    if (!content || !std::isfinite(to)) return;
    FlushLayout();  // Callers add to the content and scroll to its end in one go.
    const Range range = FindRange();
    Vector2 position = content->AnchoredPosition();
    // The inverse of NormalizedAlong: 1 gives min, the right or top end.
    position[axis] = glm::mix(range.max[axis], range.min[axis], to);
    velocity[axis] = 0;
    MoveTo(position);
}

void ScrollView::SetContentPosition(Vector2 anchored) {
    if (content) content->SetAnchoredPosition(anchored);
}

void ScrollView::MoveTo(Vector2 position) {
    // SetContentPosition, which may be overridden, is thus called only for real moves.
    if (position != content->AnchoredPosition()) SetContentPosition(position);
}

std::optional<Vector2> ScrollView::PointOf(const PointerData& data) const {
    if (!content || data.button != PointerButton::Left) return std::nullopt;
    const RectTransform* parent = content->ParentRect();
    return (parent ? *parent : Viewport()).ScreenToLocal(data.position, data.pressCamera);
}

void ScrollView::OnPotentialDrag(PointerData& data) {
    if (data.button == PointerButton::Left) StopMovement();
}

void ScrollView::OnBeginDrag(PointerData& data) {
    const std::optional<Vector2> point = PointOf(data);
    if (!point) return;
    dragging = true;
    draggedTo = content->AnchoredPosition();
    // Pointer at 40 and content at 10 give -30; with the pointer at 55 the content is wanted at
    // 25.
    grip = draggedTo - *point;
}

void ScrollView::OnDrag(PointerData& data) {
    const std::optional<Vector2> point = PointOf(data);
    if (!point || !dragging) return;
    // When something else has moved the content meanwhile, the drag goes on from there.
    const Vector2 before = content->AnchoredPosition();
    grip += before - draggedTo;
    const Vector2 pulled = *point + grip, beyond = Overshoot(pulled);
    draggedTo = before;
    for (Axis axis : {kHorizontal, kVertical}) {
        if (!Scrolls(axis)) continue;
        // The excess is taken off and, when elastic, put back eased. The grip still follows the
        // raw pull, so the pointer has to come back the same way.
        draggedTo[axis] = pulled[axis] - beyond[axis];
        if (movement == ScrollMovement::Elastic) draggedTo[axis] += Stretch(beyond[axis], ViewRect().Size()[axis]);
    }
    // Several drag events may fall in one frame; LateTick takes their sum.
    travelled += draggedTo - before;
    MoveTo(draggedTo);
}

void ScrollView::OnEndDrag(PointerData& data) {
    if (data.button == PointerButton::Left) dragging = false;
}

void ScrollView::OnScroll(PointerData& data) {
    if (!content) return;
    Vector2 notches = data.scrollDelta;
    // Most wheels turn only one way.
    if (!vertical && notches.x == 0) notches.x = -notches.y;
    const Vector2 position = content->AnchoredPosition() - notches * wheelStep * Vector2(horizontal, vertical);
    StopMovement();
    // The wheel stops at the ends at once, even in an elastic view.
    MoveTo(position - Overshoot(position));
}

void ScrollView::OnDisable() {
    dragging = false;
    StopMovement();
}

void ScrollView::LateTick(const Frame& frame) {
    if (!content) return;
    // Emptied in every frame, so no distance is counted twice.
    const Vector2 moved = std::exchange(travelled, {});
    if (const float seconds = frame.unscaledDelta; seconds > 0) {
        // The newest frame weighs by its length: 0.01 seconds counts for a fifth, 0.05 or more
        // replaces the old velocity.
        if (!dragging)
            Coast(seconds);
        else if (inertia)
            velocity = glm::mix(velocity, moved / seconds, std::min(seconds / kFlingSeconds, 1.0f));
    }
    if (content) Report();
}

void ScrollView::Coast(float seconds) {
    Vector2 position = content->AnchoredPosition();
    const Vector2 beyond = Overshoot(position);
    if (beyond == Vector2() && velocity == Vector2()) return;
    for (Axis axis : {kHorizontal, kVertical}) {
        float& speed = velocity[axis];
        if (movement == ScrollMovement::Elastic && beyond[axis] != 0) {
            float left = Spring(beyond[axis], speed, springSeconds, seconds);
            // Comes to rest only when not moving outwards, or a fling just past the end would stop
            // there.
            if (std::abs(left) < kRestingDistance && speed * beyond[axis] <= 0) left = speed = 0;
            position[axis] = position[axis] - beyond[axis] + left;
        } else {
            // The power makes the slowing independent of the frame rate: at 0.135, about 37% is
            // left after half a second.
            speed *= inertia && Scrolls(axis) ? std::pow(std::clamp(speedKept, 0.0f, 1.0f), seconds) : 0;
            // Written as a negation so that a speed that is not a number also becomes 0.
            if (!(std::abs(speed) >= kRestingSpeed)) speed = 0;
            position[axis] += speed * seconds;
        }
    }
    if (movement == ScrollMovement::Clamped) {
        const Vector2 excess = Overshoot(position);
        position -= excess;
        // Stops only the axis that ran into its end.
        velocity *= Vector2(excess.x == 0, excess.y == 0);
    }
    MoveTo(position);
}

void ScrollView::Report() {
    const bool moved = Change(reported.position, content->AnchoredPosition());
    const bool viewResized = Change(reported.viewSize, ViewRect().Size());
    // Change stands first, since || would skip it after a resized view and leave the old content
    // size in reported.
    const bool resized = Change(reported.contentSize, ContentSize()) || viewResized;
    UpdateBar(kHorizontal, horizontalBar);
    UpdateBar(kVertical, verticalBar);
    if (resized) OnSizesChanged();
    if (moved || resized) onValueChanged.Raise(NormalizedPosition());
}

void ScrollView::UpdateBar(Axis axis, ScrollBar* bar) {
    // Bars are plain fields, so a new one is noticed here, and the listener moves from the old bar
    // to it.
    if (ScrollBar* old = std::exchange(followed[axis], bar); old != bar) {
        const auto follow =
            Bind(this, axis == kHorizontal ? &ScrollView::FollowHorizontalBar : &ScrollView::FollowVerticalBar);
        if (old) old->onValueChanged.Remove(follow);
        if (bar) bar->onValueChanged.Add(follow);
    }
    if (!bar || !content) return;
    const float whole = reported.contentSize[axis], shown = reported.viewSize[axis];
    // Content of 400 in a view of 100 gives 0.25; pulled 20 beyond an end, the handle shrinks to
    // 0.2.
    bar->size = whole > shown ? (shown - std::abs(Overshoot(reported.position)[axis])) / whole : 1;
    // Raising the bar's event would lead back to SetNormalizedAlong, which ends a fling.
    bar->SetValueSilently(NormalizedAlong(axis));
    if (hideIdleBars) bar->Owner().SetActive(whole > shown + 0.01f);
}

}  // namespace tamrel
