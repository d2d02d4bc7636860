#pragma once

#include <tuple>

#include "base/event.h"
#include "engine/ui/canvas/canvas.h"

namespace tamrel {

class Engine;

/// The service that keeps every canvas up to date and hands it to the renderer.
class CanvasSystem {
public:
    explicit CanvasSystem(Engine& engine);

    /// Raised once a frame, when layout is done and before meshes are built.
    Event<> beforeRebuild;

    /// Does now what the end of the frame would: fits the canvases, lays out, and builds the meshes that are due.
    void Update();

    /// The canvases that are shown and sort by themselves. Valid until the next call.
    const std::vector<Canvas*>& BackToFront();

    /// `Canvas::MarkOrderDirty`, for a change that also reaches into the canvases under the object.
    void MarkOrderDirtyUnder(const SceneObject& object);

    /// Graphics that have stopped running keep their places, for when they run again. Since a change to the tree where
    /// nothing runs tells nobody, such a change makes every canvas gather its graphics anew.
    void ForgetHidden();

    /// How many meshes of graphics have been built so far.
    int64_t MeshesBuilt() const { return meshesBuilt; }

private:
    friend class Canvas;
    friend class Graphic;

    /// Overlay or not, the camera's depth, layer, order, nearness, and age.
    using Rank = std::tuple<bool, float, int, int, float, int>;

    static Rank RankOf(Canvas& canvas);
    void FitCanvases();
    void RebuildGraphics();
    void Collect(const Camera* camera, DrawList& list);

    std::vector<Canvas*> canvases;  ///< Those that are running.
    std::vector<Ref<Graphic>> dirty;
    int64_t meshesBuilt = 0;
    bool updating = false;

    // Kept for their memory.
    std::vector<Ref<Graphic>> rebuilding;
    std::vector<std::pair<Rank, Canvas*>> ranked;
    std::vector<Canvas*> sorted;
    std::vector<Draw> draws;
};

}  // namespace tamrel
