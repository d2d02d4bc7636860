#pragma once

#include <optional>

#include "devtools/editor/gizmos.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/scene/engine.h"

namespace tamrel {

/// The service that shows the scenes from straight above, with their gizmos. The right or middle button pans, and the
/// wheel zooms about the pointer.
class SceneView {
public:
    explicit SceneView(Engine& engine);

    /// The world's x and z that are in view.
    Rect Area() const;
    void Show(Rect area);
    float UnitsPerPixel() const { return 2 * camera->orthographicSize / camera->PixelSize().y; }

    /// The point of the ground under the pointer; none while the pointer is a panel's.
    std::optional<Vector3> Pointer() const;

private:
    Vector2 GroundAt(Vector2 pixel) const { return center + (pixel - camera->PixelSize() / 2.0f) * UnitsPerPixel(); }
    void Place(Vector2 newCenter, float halfHeight);
    void Navigate();
    void BuildLines();

    Ref<Camera> camera;
    Vector2 center, lastPointer;
    Owned<Mesh> lines;
    std::vector<Vertex> corners;
};

}  // namespace tamrel
