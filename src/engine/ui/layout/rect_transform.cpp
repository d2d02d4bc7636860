/*
 * A rectangle is stored as anchors, pivot, anchored position and size delta; its size and local
 * position are derived from these and the parent. Setters store their values and end in `Apply`,
 * which places the transform and, if the local rectangle changed, passes that on to children,
 * layout and components. In the other direction, a local position set directly is turned back into
 * an anchored position. Sizes are computed on request, going up through the parents as long as the
 * anchors lie apart.
 */
#include "engine/ui/layout/rect_transform.h"

#include "engine/animation/tweens.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/layout/box.h"
#include "engine/ui/layout/layout.h"

namespace tamrel {

RectTransform& UIComponent::GetRectTransform() const {
    RectTransform* rect = RectTransform::Of(Owner());
    return rect ? *rect : Owner().AddComponent<RectTransform>();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
    Apply();
}

void RectTransform::SetPivot(Vector2 to) {
    pivot = to;
    Apply();
}

void RectTransform::SetAnchoredPosition(Vector2 to) {
    anchoredPosition = to;
    Apply();
}

void RectTransform::SetAnchoredPosition3D(Vector3 to) {
    // Depth goes first, because the `Apply` that follows takes z from the local position.
    PlaceAt({Vector2(LocalPosition()), to.z});
    SetAnchoredPosition(to);
}

Tween& RectTransform::AnchoredMoveTo(Vector2 end, float seconds) {
    return Animate(*this, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end, seconds);
}

void RectTransform::SetSizeDelta(Vector2 to) {
    sizeDelta = to;
    Apply();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // The new delta must be stored before the position is worked out from it. Offsets of 10 and
    // -20 give a delta of -30 and, with the pivot at 0.5, a position of 10 - 15 = -5.
    sizeDelta = max - min;
    SetAnchoredPosition(min + sizeDelta * pivot);
}

void RectTransform::SetLength(Axis axis, float length) {
    // Between anchors that span 300, a length of 250 needs a delta of -50.
    sizeDelta[axis] = length - AnchoredArea()[axis];
    Apply();
}

void RectTransform::SetSpan(Axis axis, float inset, float length) {
    const bool downwards = axis == kVertical;
    // With both anchors on one edge the anchored area is 0 on this axis, so the delta is the
    // length itself.
    anchorMin[axis] = anchorMax[axis] = downwards ? 1 : 0;
    sizeDelta[axis] = length;
    // The y axis points up while insets count down from the top. An inset of 10 and a length of 40
    // with the pivot at 0.5 give -50 + 20 = -30, so the rectangle reaches from 10 to 50 below the
    // edge.
    anchoredPosition[axis] = (downwards ? -inset - length : inset) + length * pivot[axis];
    Apply();
}

void RectTransform::Stretch() {
    anchoredPosition = sizeDelta = {};
    SetAnchors({0, 0}, {1, 1});
}

Vector2 RectTransform::Size() const {
    return AnchoredArea() + sizeDelta;
}

Rect RectTransform::LocalRect() const {
    const Vector2 size = Size();
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

Vector2 RectTransform::AnchoredArea() const {
    // Equal anchors span nothing whatever the parent's size, which saves the walk up.
    const RectTransform* parent = anchorMin == anchorMax ? nullptr : ParentRect();
    return parent ? parent->Size() * (anchorMax - anchorMin) : Vector2();
}

Vector2 RectTransform::AnchorPoint() const {
    const RectTransform* parent = ParentRect();
    // Measured from the parent's pivot, its local origin. In a parent 200 wide with its pivot at
    // 0.5, anchors at 0 and 1 and an own pivot of 0.25 give 200 * (0.25 - 0.5) = -50.
    return parent ? parent->Size() * (anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot) : Vector2();
}

void RectTransform::Apply() {
    PlaceAt({AnchorPoint() + anchoredPosition, LocalPosition().z});
    // A mere move ends here, since children depend on this rectangle's size and pivot. The new
    // value is stored before anyone hears of it, so a nested call that changes nothing stops as
    // well.
    if (const Rect now = LocalRect(); std::exchange(applied, now) == now) return;
    // By index, since a component that hears of its new size may add or remove objects.
    for (size_t index = 0; index < Owner().Children().size(); ++index)
        if (RectTransform* child = Of(*Owner().Children()[index])) child->Apply();
    // Children of an inactive object have been updated by now, but layout and listeners are left
    // alone.
    if (!Owner().ActiveInHierarchy()) return;
    MarkLayoutDirty(Owner());
    ForEachRunning<UIComponent>(Owner(), [](UIComponent& listener) { listener.Guard([&] { listener.OnResized(); }); });
}

void RectTransform::OnActiveChanged() {
    // An object that was switched off is still marked, so that the group above it closes the gap.
    MarkLayoutDirty(Owner());
}

void RectTransform::OnParentChanged() {
    Apply();
}

void RectTransform::OnChildrenChanged() {
    if (!Owner().ActiveInHierarchy()) {
        // Where nothing is shown, only the places that hidden graphics keep can be out of date.
        if (CanvasSystem* canvases = Engine::FindService<CanvasSystem>()) canvases->ForgetHidden();
        return;
    }
    MarkLayoutDirty(Owner());
    Canvas::MarkOrderDirty(Owner());
}

void RectTransform::OnLocalPositionSet() {
    // The inverse of the placing in `Apply`: with the anchor point at -50, a local position of 20
    // becomes an anchored position of 70. The next `Apply` then leaves the object where it was
    // put.
    anchoredPosition = Vector2(LocalPosition()) - AnchorPoint();
}

void RectTransform::OnMoved() {
    ForEachRunning<UIComponent>(Owner(), [](UIComponent& listener) { listener.OnMoved(); });
}

void RectTransform::OnReplaced() {
    // The present position has to be taken over first, or `Apply` would move the object to its old
    // anchored position.
    OnLocalPositionSet();
    Apply();
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    const Vector2 min = rect.Min(), max = rect.Max();
    return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
            TransformPoint({max.x, min.y, 0})};
}

Rect RectTransform::BoundsIn(const Transform& space) const {
    const Matrix4 toSpace = space.WorldToLocal();
    // The box is upright in the target space, so a rectangle turned within it gets bounds larger
    // than itself.
    Box bounds;
    for (const Vector3& corner : WorldCorners()) bounds.Add(tamrel::TransformPoint(toSpace, corner));
    return bounds.ToRect();
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 point, const Camera* camera) const {
    const auto [origin, direction] = camera ? camera->ScreenPointToRay(point) : Ray{{point, 0}, {0, 0, 1}};
    // Solves origin + t * direction = pivot + x * right + y * up. The z axis has no part in it, so its scale may be 0.
    const Matrix4& matrix = LocalToWorld();
    const Vector3 right(matrix[0]), up(matrix[1]), offset = origin - Vector3(matrix[3]);
    const Vector3 acrossUp = glm::cross(direction, up), acrossRight = glm::cross(offset, right);
    // Zero when the ray runs parallel to the plane, or when the rectangle is flattened to a line.
    // There is no single meeting point then, and the division below would fail.
    const float volume = glm::dot(right, acrossUp);
    // The ray parameter t is the first factor divided by `volume`; their product has the same sign
    // and needs no division. A negative t is accepted for an orthographic camera or none, so
    // without a camera a rectangle at z = -5 can still be hit.
    const bool behind = camera && !camera->orthographic && glm::dot(up, acrossRight) * volume < 0;
    if (volume == 0 || behind) return std::nullopt;
    return Vector2(glm::dot(offset, acrossUp), glm::dot(direction, acrossRight)) / volume;
}

bool RectTransform::ContainsScreenPoint(Vector2 point, const Camera* camera) const {
    const std::optional<Vector2> local = ScreenToLocal(point, camera);
    return local && LocalRect().Contains(*local);
}

Vector2 WorldToScreen(Vector3 point, const Camera* camera) {
    return camera ? camera->WorldToScreenPoint(point) : point;
}

}  // namespace tamrel
