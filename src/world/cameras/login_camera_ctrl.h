#pragma once

#include "engine/scene/scene_object.h"

namespace tamrel {

/// The camera of the role-selection scene: it glides to a point in front of the character that is shown.
class LoginCameraCtrl : public Component {
public:
    static constexpr int kDefaultLayer = 0, kPlayerLayer = 8;

    float dis = 7;            ///< How far in front.
    float hight = 1.2f;       ///< How far above that.
    float look = 0.5f;        ///< How far up the character it looks.
    float moveSpeed = 0.05f;  ///< The share of the remaining way, each frame.
    Ref<SceneObject> light_nan, light_nv;
    Ref<Transform> content;

    /// Moves the character to the player layer, and lights it with `light_nan` for sex 1 or else `light_nv`.
    void LookAtTarget(Transform* target, int sex);

private:
    void Tick(const Frame& frame) override;
    void ChangeLayer(int layer) const;

    Ref<Transform> _target;
};

}  // namespace tamrel
