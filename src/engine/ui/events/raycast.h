#pragma once

#include <vector>

#include "base/geometry.h"

namespace tamrel {

class Camera;
class SceneObject;

struct RaycastHit {
    SceneObject* object = nullptr;
    Camera* camera = nullptr;  ///< That of its canvas.
};

/// The graphics under a screen point that take hits, from front to back.
std::vector<RaycastHit> RaycastAll(Vector2 screenPoint);

/// The first of those, or a hit without an object.
RaycastHit Raycast(Vector2 screenPoint);

}  // namespace tamrel
