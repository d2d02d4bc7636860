/*
 * Turns a camera's settings and transform into view and projection matrices, and maps points
 * between world, viewport and screen with them. The matrices are worked out anew at each call, so
 * a change of transform, lens or target shows at once. `Graphics` holds the list of enabled
 * cameras, which enabling and disabling keep up to date, and does the drawing that `Render` asks
 * for.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "base/scope_exit.h"
#include "engine/host/device.h"
#include "engine/render/graphics.h"
#include "engine/scene/engine.h"
#include "engine/scene/transform.h"

namespace tamrel {

Camera* Camera::Main() {
    for (Camera* camera : Service<Graphics>().cameras)
        if (camera->isMain) return camera;
    return nullptr;
}

void Camera::Render() {
    if (std::exchange(rendering, true)) throw Error("a camera cannot be rendered from its own callbacks");
    const ScopeExit done([&] { rendering = false; });
    beforeRender.Raise();
    // A callback may have destroyed the camera, which must then not be drawn.
    if (!Alive()) return;
    Service<Graphics>().DrawView(*this);
    afterRender.Raise();
}

void Camera::AddCommands(CameraStage stage, std::shared_ptr<CommandBuffer> buffer) {
    commands.emplace_back(stage, std::move(buffer));
}

void Camera::RemoveCommands(const std::shared_ptr<CommandBuffer>& buffer) {
    std::erase_if(commands, [&](const auto& entry) { return entry.second == buffer; });
}

Vector2 Camera::PixelSize() const {
    return target ? target->Size() : Vector2(Service<Device>().ScreenSize());
}

Matrix4 Camera::ViewMatrix() const {
    if (viewOverride) return *viewOverride;
    // Scaling z by -1 turns the camera's +z into the view's -z: unmoved and unturned, it sees (0,
    // 0, 5) at (0, 0, -5).
    return inverse(Compose(GetTransform().Position(), GetTransform().Rotation(), {1, 1, -1}));
}

Matrix4 Camera::ProjectionMatrix() const {
    const float halfHeight = orthographic ? orthographicSize : nearClip * glm::tan(glm::radians(fieldOfView) / 2);
    const float halfWidth = halfHeight * Aspect();
    return orthographic ? glm::orthoRH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClip, farClip)
                        : glm::frustumRH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClip, farClip);
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector4 inView = ViewMatrix() * Vector4(point, 1);
    const Vector4 inClip = ProjectionMatrix() * inView;
    // A point level with the camera has w 0 in perspective; x and y are then 0 instead of a
    // division by zero.
    return {inClip.w == 0 ? Vector2() : Vector2(inClip) / inClip.w * 0.5f + 0.5f, -inView.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return WorldToViewportPoint(point) * Vector3(PixelSize(), 1);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    const Matrix4 projection = ProjectionMatrix();
    // Perspective widens with distance, so x and y grow by z before the projection's scale is
    // undone: on 800 pixels, x = 600 is 0.5 across, and 5 at a distance of 10.
    const Vector2 inClip = (Vector2(point) / PixelSize() * 2.0f - 1.0f) * (orthographic ? 1 : point.z);
    return TransformPoint(inverse(ViewMatrix()), {inClip.x / projection[0].x, inClip.y / projection[1].y, -point.z});
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    const Vector3 origin = ScreenToWorldPoint({point, nearClip});
    return {origin, Normalized(ScreenToWorldPoint({point, farClip}) - origin)};
}

void Camera::OnEnable() {
    Service<Graphics>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Service<Graphics>().cameras, this);
}

}  // namespace tamrel
