/*
 * Shows the loaded scenes through an orthographic camera that looks straight down, so a pixel maps
 * linearly to a world x and z. In the pointer phase input moves that camera through `Place`, and
 * in the layout phase the gizmo lines are gathered and turned into pixel-aligned quads. The
 * overlay callback then submits the quads built last. `center` and the camera's half height are
 * the shared state behind each conversion between pixels and ground.
 */
#include "devtools/editor/scene_view.h"

#include "devtools/editor/editable.h"
#include "devtools/overlays/immediate_gui.h"
#include "engine/host/device.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"

namespace tamrel {
namespace {

constexpr float kAltitude = 500;
constexpr float kZoomPerNotch = 1.25f;

class SceneCamera final : public Camera, public RunsInEditMode {};

void CollectGizmos(Gizmos& gizmos) {
    for (const Scene* scene : Service<Scenes>().All())
        for (const SceneObject* root : scene->Roots())
            root->VisitComponents(false, [&](Component& component) {
                auto* drawer = dynamic_cast<RunsInEditMode*>(&component);
                if (drawer && component.Running()) component.Guard([&] { drawer->DrawGizmos(gizmos); });
            });
}

}  // namespace

SceneView::SceneView(Engine& engine) : lines(Create<Mesh>()) {
    SceneObject& object = SceneObject::New("Scene view");
    object.KeepAcrossScenes();
    object.GetTransform().SetLocalEulerAngles({90, 0, 0});
    camera = object.AddComponent<SceneCamera>();
    camera->orthographic = true;
    camera->backgroundColor = {0.12f, 0.13f, 0.16f};
    Place({}, 24);

    engine.On(Phase::Pointer).Add([this](const Frame&) { Navigate(); });
    engine.On(Phase::Layout).Add([this](const Frame&) { BuildLines(); });
    engine.Service<Graphics>().collectingOverlay.Add([this](DrawList& list) {
        if (!corners.empty()) list.Add({.mesh = lines, .material = &Material::Default("Tamrel/UI")});
    });
}

Rect SceneView::Area() const {
    return Rect::Between(GroundAt({}), GroundAt(camera->PixelSize()));
}

void SceneView::Show(Rect area) {
    // The larger term makes both sides fit, and 0.58 instead of 0.5 leaves a margin. An area 100
    // wide and 20 high at aspect 2 gives 0.58 * max(20, 50) = 29, a view 116 wide and 58 high.
    Place(area.Center(), 0.58f * std::max(area.height, area.width / camera->Aspect()));
}

std::optional<Vector3> SceneView::Pointer() const {
    if (Service<ImmediateGui>().WantsPointer()) return std::nullopt;
    const Vector2 ground = GroundAt(Service<Device>().input.PointerPosition());
    return Vector3(ground.x, 0, ground.y);
}

void SceneView::Place(Vector2 newCenter, float halfHeight) {
    center = newCenter;
    camera->orthographicSize = std::clamp(halfHeight, 0.5f, 10000.0f);
    camera->GetTransform().SetPosition({center.x, kAltitude, center.y});
}

void SceneView::Navigate() {
    const Input& input = Service<Device>().input;
    const Vector2 pointer = input.PointerPosition();
    // Updated before the early return, so a drag that comes back from a panel does not jump by the
    // whole way travelled there.
    const Vector2 before = std::exchange(lastPointer, pointer);
    if (!Pointer()) return;
    const auto drags = [&](int button) { return input.IsMouseHeld(button) && !input.WasMousePressed(button); };
    // Both gestures keep one point of the ground under the pointer.
    const Vector2 held = GroundAt(drags(1) || drags(2) ? before : pointer);
    // Zooming about the centre moves the ground under the pointer, so the second `Place` measures
    // that shift at the new scale and undoes it. One notch up takes a half height of 10 to 8.
    Place(center, camera->orthographicSize * std::pow(kZoomPerNotch, -input.Wheel().y));
    Place(center + (held - GroundAt(pointer)), camera->orthographicSize);
}

void SceneView::BuildLines() {
    Gizmos& gizmos = Service<Gizmos>();
    CollectGizmos(gizmos);
    const Vector2 origin = GroundAt({});
    const float scale = 1 / UnitsPerPixel();
    const auto pixelOf = [&](Vector3 point) {
        return Vector3(glm::floor((Vector2(point.x, point.z) - origin) * scale) + 0.5f, 0);
    };
    corners.clear();
    for (const Gizmos::Line& line : gizmos.lines) {
        const Vector3 from = pixelOf(line.from), to = pixelOf(line.to);
        // A line within one pixel has no direction to normalize.
        if (from == to) continue;
        // Half a pixel is added at both ends and to both sides. A line from (10.5, 5.5) to (13.5,
        // 5.5) becomes the quad from (10, 5) to (14, 6).
        const Vector3 along = Normalized(to - from) / 2.0f, across(-along.y, along.x, 0);
        for (const Vector3& corner :
             {from - along - across, from - along + across, to + along + across, to + along - across})
            corners.push_back({corner, line.color});
    }
    lines->SetQuads(corners);
    gizmos.lines.clear();
}

}  // namespace tamrel
