/*
 * Drives the canvases through each frame and hands their draws to the renderer. An update fits the
 * canvases, settles layout, rebuilds dirty graphics and only then updates the batchers, which need
 * finished meshes. The renderer's callbacks later collect the draws, once for each camera and once
 * without one for the overlays. Both stages go through the canvases in the same order, from back
 * to front.
 */
#include "engine/ui/canvas/canvas_system.h"

#include "base/scope_exit.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas/batcher.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout.h"

namespace tamrel {
namespace {

/// Building one mesh can spoil others, as when a font's atlas grows. What is left after these waits for the next frame.
constexpr int kMostRounds = 4;

// Every canvas around this one has to be running as well. The search starts at the parent, so that
// a canvas does not find itself.
bool IsShown(const Canvas& canvas) {
    const SceneObject* parent = canvas.Owner().Parent();
    const Canvas* outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return canvas.Running() && (!outer || IsShown(*outer));
}

bool IsSeenBy(Canvas& canvas, const Camera* camera) {
    // No camera stands for the overlay pass: overlays belong to that pass alone, and all other
    // canvases only to passes with a camera.
    if (canvas.IsOverlay() || !camera) return canvas.IsOverlay() && !camera;
    const Canvas& root = canvas.Root();
    // A canvas in world mode shows in any camera that sees its layer; the remaining ones show only
    // in the camera set on their root.
    return camera->Sees(canvas.Owner().Layer()) && (root.Mode() == CanvasMode::World || root.GetCamera() == camera);
}

}  // namespace

CanvasSystem::CanvasSystem(Engine& engine) {
    // Before the pointer events and the frame's callbacks, so that these see the screen's present size.
    engine.On(Phase::Pointer).Add([this](const Frame&) { FitCanvases(); });
    engine.Service<EventSystem>();
    engine.On(Phase::Layout).Add([this](const Frame&) { Update(); });
    Graphics& graphics = engine.Service<Graphics>();
    graphics.collecting.Add([this](const Camera& camera, DrawList& list) { Collect(&camera, list); });
    graphics.collectingOverlay.Add([this](DrawList& list) { Collect(nullptr, list); });
}

void CanvasSystem::Update() {
    // A call from inside an update, say by a listener, returns at once. The guard below resets the
    // flag even when something throws.
    if (std::exchange(updating, true)) return;
    const ScopeExit done([this] { updating = false; });
    FitCanvases();
    FlushLayout();
    beforeRebuild.Raise();
    int round = 0;
    do {
        // Repeated in each round, since listeners and rebuilt graphics may have upset the layout.
        // With nothing left dirty, one round is enough.
        FlushLayout();
        RebuildGraphics();
    } while (!dirty.empty() && ++round < kMostRounds);
    for (Canvas* canvas : BackToFront()) canvas->batcher->Update();
}

void CanvasSystem::FitCanvases() {
    // By index, since what hears of a new size may enable or disable canvases.
    for (size_t index = 0; index < canvases.size(); ++index) canvases[index]->Fit();
}

void CanvasSystem::RebuildGraphics() {
    rebuilding.clear();
    // After the swap, graphics that become dirty during the loop land in the other list and wait
    // for the next round, so the list being walked does not change.
    std::swap(rebuilding, dirty);
    for (Graphic* graphic : rebuilding)
        if (graphic) graphic->Guard([&] { meshesBuilt += graphic->Rebuild(); });
}

CanvasSystem::Rank CanvasSystem::RankOf(Canvas& canvas) {
    const Camera* camera = canvas.EventCamera();
    const float depth = camera ? camera->depth : 0;
    // The root's depth as the camera sees it. The sort is ascending, so a canvas at -10 is drawn
    // before one at -2.
    const float nearness = camera ? TransformPoint(camera->ViewMatrix(), canvas.Root().GetTransform().Position()).z : 0;
    // A NaN compares false with everything, which would break the strict order that sorting
    // requires.
    const auto ordered = [](float number) { return std::isnan(number) ? 0 : number; };
    // Compared from left to right. False sorts before true, so overlays come last and lie in
    // front; a higher layer beats any order within a lower one. The id settles what is otherwise
    // equal, which keeps ties from flickering between frames.
    return {canvas.IsOverlay(),   ordered(depth),    canvas.sorting.layer.Rank(),
            canvas.sorting.order, ordered(nearness), canvas.Id()};
}

const std::vector<Canvas*>& CanvasSystem::BackToFront() {
    ranked.clear();
    for (Canvas* canvas : canvases)
        if (canvas->SortsByItself() && IsShown(*canvas)) ranked.emplace_back(RankOf(*canvas), canvas);
    std::ranges::sort(ranked);
    sorted.clear();
    for (const auto& [rank, canvas] : ranked) sorted.push_back(canvas);
    return sorted;
}

void CanvasSystem::MarkOrderDirtyUnder(const SceneObject& object) {
    Canvas::MarkOrderDirty(object);
    // Canvases below the object have batchers of their own, and each of these has to hear of the
    // change.
    for (Canvas* canvas : canvases)
        if (canvas->GetTransform().IsChildOf(object.GetTransform())) canvas->batcher->MarkOrderDirty();
}

void CanvasSystem::ForgetHidden() {
    for (Canvas* canvas : canvases) canvas->batcher->ForgetHidden();
}

void CanvasSystem::Collect(const Camera* camera, DrawList& list) {
    for (Canvas* canvas : BackToFront()) {
        if (!IsSeenBy(*canvas, camera)) continue;
        const Transform& root = canvas->Root().GetTransform();
        draws.clear();
        canvas->batcher->AppendDraws(root.LocalToWorld(), draws);
        // One group for each canvas, placed by its root, so a nested canvas sorts at the same
        // position as the canvas around it.
        list.AddGroup(draws, canvas->sorting, root.Position());
    }
}

}  // namespace tamrel
