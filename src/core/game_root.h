#pragma once

#include <vector>

#include "engine/object/object.h"

namespace tamrel {

class Camera;
class EventSystemSwitch;
class SceneObject;
class Transform;

/// The well-known objects of the start-up scene.
class GameRoot {
public:
    static inline Ref<Transform> Canvas, UICamera, HudLayout;
    static inline Ref<Camera> UICam, mainCamera;
    static inline Ref<SceneObject> Directional_light;
    static inline Ref<EventSystemSwitch> eventSystem;

    /// Inactive, so that what is parked under it is neither drawn nor updated.
    static inline Ref<SceneObject> poolObject;

    // Kept for the scripts.
    static inline Ref<Transform> maiPlayer;
    static inline Ref<SceneObject> MyTestEffect;

    // Scripts may read these, but nothing sets them.
    static inline const Ref<Transform> Hud, BillBoard;
    static inline const Ref<Camera> NameCam;

    /// Makes a new pool root and finds the rest by name. Only the light and the main camera may be missing: anything
    /// else is an error that leaves the later members as they were.
    static void Setup(Transform* root);

    /// The roots of the active scene.
    static std::vector<Ref<SceneObject>> GetRootObject();
};

}  // namespace tamrel
