#pragma once

#include <array>
#include <optional>

#include "engine/ui/layout/ui_component.h"

namespace tamrel {

class Camera;
class Tween;

/// Indexes the coordinates of a vector.
enum Axis : int { kHorizontal, kVertical };

/// A transform with a rectangle, held by two anchors in its parent's rectangle. Anchors and the pivot are fractions,
/// from (0, 0) at the bottom left to (1, 1) at the top right. The pivot is the local origin.
class RectTransform final : public Transform {
public:
    /// These keep the anchored position and the size delta, and so move the rectangle.
    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    Vector2 Pivot() const { return pivot; }
    void SetAnchorMin(Vector2 to) { SetAnchors(to, anchorMax); }
    void SetAnchorMax(Vector2 to) { SetAnchors(anchorMin, to); }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 to);

    /// From the point that divides the anchors as the pivot divides the rectangle, to the pivot.
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    Vector3 AnchoredPosition3D() const { return {anchoredPosition, LocalPosition().z}; }
    void SetAnchoredPosition(Vector2 to);
    void SetAnchoredPosition3D(Vector3 to);
    Tween& AnchoredMoveTo(Vector2 end, float seconds);

    /// By how much the rectangle is larger than the area between the anchors.
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 to);

    /// From each anchor to its corner of the rectangle.
    Vector2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vector2 OffsetMax() const { return anchoredPosition + sizeDelta * (1.0f - pivot); }
    void SetOffsetMin(Vector2 to) { SetOffsets(to, OffsetMax()); }
    void SetOffsetMax(Vector2 to) { SetOffsets(OffsetMin(), to); }
    void SetOffsets(Vector2 min, Vector2 max);

    Vector2 Size() const;
    Rect LocalRect() const;

    /// Sets the size delta that gives this size under the present anchors.
    void SetSize(Vector2 size) { SetSizeDelta(size - AnchoredArea()); }
    void SetLength(Axis axis, float length);

    /// Anchors one axis to the parent's left or top edge, and puts the rectangle at a distance from that edge.
    void SetSpan(Axis axis, float inset, float length);

    /// Makes the rectangle that of its parent.
    void Stretch();

    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;

    /// The box around the corners, in the coordinates of another transform.
    Rect BoundsIn(const Transform& space) const;

    /// Where a screen point, seen through the camera, meets the rectangle's plane; nothing when it misses the plane.
    /// Without a camera the point is taken as world x and y, which is right for an overlay canvas.
    std::optional<Vector2> ScreenToLocal(Vector2 point, const Camera* camera) const;
    bool ContainsScreenPoint(Vector2 point, const Camera* camera) const;

    /// Null when the object has a plain transform.
    static RectTransform* Of(const SceneObject& object) { return dynamic_cast<RectTransform*>(&object.GetTransform()); }
    RectTransform* ParentRect() const { return Owner().Parent() ? Of(*Owner().Parent()) : nullptr; }

private:
    void OnActiveChanged() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;
    void OnLocalPositionSet() override;
    void OnMoved() override;
    void OnReplaced() override;

    Vector2 AnchoredArea() const;
    Vector2 AnchorPoint() const;
    void Apply();

    Vector2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100};
    Rect applied;  ///< The local rectangle that the children and components last heard of.
};

/// Without a camera, world x and y.
Vector2 WorldToScreen(Vector3 point, const Camera* camera);

}  // namespace tamrel
