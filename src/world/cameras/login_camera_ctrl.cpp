/*
 * Turns the camera to the target each frame and eases it to a point in front, while a change of
 * target swaps the layers of the two characters.
 */
#include "world/cameras/login_camera_ctrl.h"

#include <algorithm>

#include "engine/render/renderers/renderer.h"

namespace tamrel {

void LoginCameraCtrl::LookAtTarget(Transform* target, int sex) {
    // Has to run before `_target` changes, so that the former character leaves the player layer.
    ChangeLayer(kDefaultLayer);
    _target = target;
    ChangeLayer(kPlayerLayer);
    if (!target) return;
    if (light_nan) light_nan->SetActive(sex == 1);
    if (light_nv) light_nv->SetActive(sex != 1);
}

void LoginCameraCtrl::ChangeLayer(int layer) const {
    if (!_target) return;
    for (const Renderer* renderer : _target->Owner().GetComponentsInChildren<Renderer>())
        renderer->Owner().SetLayer(layer);
}

void LoginCameraCtrl::Tick(const Frame&) {
    if (!_target) return;
    Transform& camera = GetTransform();
    camera.LookAt(_target->Position() + Vector3(0, look, 0));
    const Vector3 goal = _target->TransformPoint({0, 0, dis}) + Vector3(0, hight, 0);
    // At 0.05, a camera 10 units away moves 0.5 and then 0.475, slowing as it nears.
    camera.SetPosition(glm::mix(camera.Position(), goal, std::clamp(moveSpeed, 0.0f, 1.0f)));
}

}  // namespace tamrel
