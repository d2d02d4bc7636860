#pragma once

#include "engine/render/camera.h"
#include "engine/ui/layout/rect_transform.h"

namespace tamrel {

/// Keeps a UI element over an object or a point of the world.
class TargetFollow : public UIComponent {
public:
    // Waking fills in those that are absent: the main camera, the UI camera and the canvas.
    Ref<Camera> worldCamera, uiCamera;
    Ref<RectTransform> rect;  ///< In whose local space the element is placed.

    float height = 0;  ///< Added to the followed point's y.

    /// When the target is destroyed, the element stays over the point where it last was.
    Transform* Target() const { return m_target; }
    void SetTarget(Transform* target);

    /// Followed while there is no target.
    void SetTargetWorldPos(Vector3 pos) { targetWorldPos = pos; }

    void Trace();

private:
    void Awake() override;
    void LateTick(const Frame&) override { Trace(); }

    Ref<Transform> m_target;
    Vector3 targetWorldPos;
};

}  // namespace tamrel
