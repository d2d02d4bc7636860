/*
 * Decides which canvas sorts a graphic, how large a canvas is and where it stands. Root finds the
 * outermost canvas, which sets mode, camera and scale; Around finds the one whose batcher draws an
 * object. Changes to the tree or the sorting go through Regroup, which marks the batchers
 * concerned and then fits the canvas. Fit takes its scale from the CanvasScaler on the same
 * object, or 1 without one.
 */
#include "engine/ui/canvas/canvas.h"

#include <cmath>

#include "engine/host/device.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas/batcher.h"
#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/graphics/graphic.h"

namespace tamrel {

Canvas::Canvas() : batcher(std::make_unique<Batcher>(*this)) {}
Canvas::~Canvas() = default;

Camera* Canvas::GetCamera() const {
    return camera;
}

void Canvas::SetMode(CanvasMode to) {
    if (Change(mode, to)) Regroup();
}

void Canvas::SetCamera(Camera* to) {
    camera = to;
    Fit();
}

void Canvas::SetOverridesSorting(bool on) {
    if (Change(overrideSorting, on)) Regroup();
}

// Climbs past canvases that override the sorting too, unlike Around, which stops at them.
Canvas& Canvas::Root() {
    Canvas* outer = Owner().Parent() ? Owner().Parent()->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

Canvas* Canvas::Around(const SceneObject& object) {
    Canvas* canvas = object.GetComponentInParent<Canvas>();
    // The nearest canvas is the answer if it sorts by itself or has nothing above it. Otherwise
    // the search goes on from its parent, and falls back to this canvas when that finds none.
    if (!canvas || canvas->overrideSorting || !canvas->Owner().Parent()) return canvas;
    Canvas* outer = Around(*canvas->Owner().Parent());
    return outer ? outer : canvas;
}

bool Canvas::IsOverlay() {
    const Canvas& root = Root();
    return root.mode == CanvasMode::Overlay || (root.mode == CanvasMode::Camera && !root.camera);
}

Camera* Canvas::EventCamera() {
    if (IsOverlay()) return nullptr;
    Camera* chosen = Root().camera;
    return chosen ? chosen : Camera::Main();
}

void Canvas::Fit() {
    // Nested canvases have no size of their own to choose, so the call does nothing for them.
    if (!Owner().ActiveInHierarchy() || &Root() != this) return;
    const CanvasScaler* scaler = FindRunning<CanvasScaler>(Owner());
    if (mode == CanvasMode::World) return SetScaleFactor(scaler ? scaler->scaleFactor : 1);

    // The camera is there whenever it is used: without one, a canvas in Camera mode counts as an
    // overlay.
    const Vector2 screen = IsOverlay() ? Vector2(Service<Device>().ScreenSize()) : camera->PixelSize();
    SetScaleFactor(scaler ? scaler->ScaleFor(screen) : 1);
    RectTransform& rect = GetRectTransform();
    rect.SetPivot({0.5f, 0.5f});
    // The size is in layout units: a screen 1920 wide at a factor of 1.5 gives 1280, which an
    // overlay's local scale below brings back to 1920.
    rect.SetSize(screen / scaleFactor);
    if (!IsOverlay()) return StandBefore(*camera, screen.y / scaleFactor);
    rect.SetPosition({screen / 2.0f, 0});
    rect.SetRotation({});
    rect.SetLocalScale(Vector3(scaleFactor));
}

void Canvas::StandBefore(const Camera& viewer, float height) {
    // Half the height that the camera sees at the plane's distance. Twice that, divided by the
    // canvas's height in units, is the scale: an orthographic size of 5 and 720 units give 10 /
    // 720.
    const float halfView =
        viewer.orthographic ? viewer.orthographicSize : planeDistance * std::tan(glm::radians(viewer.fieldOfView / 2));
    const Transform& eye = viewer.GetTransform();
    Transform& own = GetTransform();
    own.SetLocalScale(Vector3(2 * halfView / height));
    // A camera that hangs under its own canvas would be chased for ever.
    if (eye.IsChildOf(own)) return;
    own.SetPosition(eye.Position() + eye.Forward() * planeDistance);
    own.SetRotation(eye.Rotation());
}

void Canvas::SetScaleFactor(float to) {
    // Zero, negative and non-finite factors become 1, since sizes are divided by this value.
    if (!Change(scaleFactor, std::isfinite(to) && to > 0 ? to : 1)) return;
    for (Graphic* graphic : Owner().GetComponentsInChildren<Graphic>()) graphic->Guard([&] { graphic->SetAllDirty(); });
}

const std::vector<Ref<Graphic>>& Canvas::Graphics() {
    return batcher->Graphics();
}

void Canvas::VisitGraphicsUnder(Vector2 point, const Camera* camera, FunctionRef<bool(const Graphic&)> visit) {
    batcher->VisitGraphicsUnder(point, camera, visit);
}

void Canvas::MarkOrderDirty(const SceneObject& object) {
    if (Canvas* canvas = Around(object)) canvas->batcher->MarkOrderDirty();
}

void Canvas::OnEnable() {
    GetRectTransform();
    Service<CanvasSystem>().canvases.push_back(this);
    Regroup();
}

void Canvas::OnDisable() {
    // Leaves the list before Regroup, which returns early if the whole object is inactive.
    std::erase(Service<CanvasSystem>().canvases, this);
    Regroup();
}

/// The graphics from here down may now belong to other canvases.
void Canvas::Regroup() {
    if (!Owner().ActiveInHierarchy()) return;
    // Marks the canvas above as well, because it may gain or lose the graphics from here down.
    if (Owner().Parent()) MarkOrderDirty(*Owner().Parent());
    Service<CanvasSystem>().MarkOrderDirtyUnder(Owner());
    Fit();
}

float CanvasScaler::ScaleFor(Vector2 screen) const {
    if (mode == ScaleMode::Constant) return scaleFactor;
    // Mixing by powers makes a screen twice as wide and half as high come out as 1 at an even match.
    const Vector2 ratio = screen / referenceSize;
    // Clamped so that neither power turns negative. A screen of 2560 by 720 against 1280 by 720
    // gives 2 at match 0, 1 at match 1 and about 1.41 at 0.5.
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

void CanvasScaler::Apply() {
    if (Canvas* canvas = Owner().GetComponent<Canvas>()) canvas->Fit();
}

}  // namespace tamrel
