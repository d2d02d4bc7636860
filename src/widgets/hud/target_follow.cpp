/*
 * Projects a followed world point into a container's local space, and moves the element there on
 * every late tick.
 */
#include "widgets/hud/target_follow.h"

#include "core/game_root.h"
#include "widgets/hud/coord_convert.h"

namespace tamrel {

void TargetFollow::Awake() {
    if (!worldCamera) worldCamera = Camera::Main();
    if (!uiCamera) uiCamera = GameRoot::NameCam ? GameRoot::NameCam : GameRoot::UICam;
    Transform* container = GameRoot::BillBoard ? GameRoot::BillBoard : GameRoot::Canvas;
    // A container that isn't a `RectTransform` leaves this null, and `Trace` then does nothing.
    if (!rect) rect = dynamic_cast<RectTransform*>(container);
}

void TargetFollow::SetTarget(Transform* target) {
    m_target = target;
    Trace();
}

void TargetFollow::Trace() {
    if (!worldCamera || !uiCamera || !rect) return;
    // Storing the position lets the element stay put once the target is gone.
    if (m_target) targetWorldPos = m_target->Position();
    const Vector3 point = targetWorldPos + Vector3(0, height, 0);
    GetRectTransform().SetAnchoredPosition(CoordConvert::WorldPointToInRectagle(point, *rect, *worldCamera, uiCamera));
}

}  // namespace tamrel
