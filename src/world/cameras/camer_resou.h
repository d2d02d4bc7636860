#pragma once

#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace tamrel {

/// Keeps the main camera over a target.
class CamerResou : public Component {
public:
    enum Mode { kJump, kEase, kSpring, kEaseInGameTime, kSpringInGameTime };

    static inline Ref<CamerResou> Instance;

    /// The screen's size when the first of these woke.
    static inline int W = 0, H = 0;

    Ref<Transform> tf;  ///< What it follows.
    Vector3 offset{0, 11.5f, 0};
    float followSpeed = 0;
    Vector3 smoothDir;  ///< The spring's velocity.

    /// A `Mode`. With any other number the camera moves only when it has fallen far behind.
    int type = kJump;
    Ref<Camera> mmm___;  // NOLINT(bugprone-reserved-identifier): scripts read the camera by this name

    void SetMainCameraFieldOfView(float field) const { mmm___->orthographicSize = field; }

private:
    void Awake() override;
    void LateTick(const Frame& frame) override;

    Vector3 Follow(Vector3 from, Vector3 target, const Frame& frame);
};

}  // namespace tamrel
