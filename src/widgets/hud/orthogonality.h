#pragma once

#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace tamrel {

/// Grows its object with its distance along z from the main camera, against the perspective.
class Orthogonality : public Component {
public:
    float camDis = 7.5f;  ///< Where it has the scale that it woke with.
    float ratio = 0.12f;  ///< The growth for each unit beyond that.

    void UpdatePos() {
        if (!camTrans) return;
        const float beyond = GetTransform().Position().z - camTrans->Position().z - camDis;
        GetTransform().SetLocalScale(_localScale * (1 + beyond * ratio));
    }

private:
    void Awake() override { _localScale = GetTransform().LocalScale(); }
    void Start() override { camTrans = Camera::Main() ? &Camera::Main()->GetTransform() : nullptr; }
    void LateTick(const Frame&) override { UpdatePos(); }

    Ref<Transform> camTrans;
    Vector3 _localScale{1};
};

}  // namespace tamrel
