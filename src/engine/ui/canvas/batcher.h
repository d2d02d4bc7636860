#pragma once

#include "engine/render/draw.h"
#include "engine/ui/canvas/batch_plan.h"
#include "engine/ui/canvas/hit_grid.h"
#include "engine/ui/graphics/mesh_builder.h"

namespace tamrel {

class Camera;

/// Keeps the meshes that draw one canvas. It redoes as little as a change allows: a graphic that changes within its
/// old reach costs its own slot in its batch, or the batch when it has another number of vertices; one that moves or
/// changes state also a new plan, and a change to the tree a new walk. Hiding and showing a graphic again costs its
/// slot.
class Batcher {
public:
    explicit Batcher(Canvas& canvas) : canvas(canvas) {}

    void MarkOrderDirty() { orderDirty = true; }

    /// Notes that one of its graphics has a new place, or, with `restyled`, a new mesh, tint or material.
    void Touch(const Graphic& graphic, bool restyled);

    /// Keeps the place of a graphic that stops running, for when it runs again. Tells false when it cannot, and the
    /// caller is to mark the order dirty.
    bool Hide(const Graphic& graphic);

    /// Gives a graphic that runs again the place that it had, and tells false when it cannot.
    bool Show(const Graphic& graphic);

    /// A change to the tree where nothing runs may have moved the graphics that are hidden.
    void ForgetHidden() { orderDirty |= hiddenCount > 0; }

    /// The graphic's rectangle may have moved or changed its size.
    void MarkHitMoved(const Graphic& graphic);

    /// Visits, from the front, the graphics whose rectangles may hold the screen point, while `visit` returns true.
    void VisitGraphicsUnder(Vector2 point, const Camera* camera, FunctionRef<bool(const Graphic&)> visit);

    const std::vector<Ref<Graphic>>& Graphics();
    void Update();
    void AppendDraws(const Matrix4& canvasToWorld, std::vector<Draw>& draws) const;

private:
    /// Where one member lies in its batch's mesh.
    struct Slot {
        uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        bool collapsed = false;  ///< Its vertices are there, and draw nothing.
    };

    struct Batch {
        DrawState state;
        std::vector<int> members;
        std::vector<Slot> slots;
        Owned<Mesh> mesh;
        bool stale = true;
        std::vector<int> staleMembers;  ///< Places among the members.
        size_t collapsedVertices = 0;
    };

    template <class Visit>
    void ForEachItemOf(const Graphic& graphic, Visit visit);

    void Gather();
    std::optional<Box> HitBoxOf(size_t graphic) const;
    void Refresh(CanvasItem& item, bool restyled);
    void MarkStale(const CanvasItem& item);
    Matrix4 PlaceOf(const Graphic& graphic) const;
    void Replan();
    void Fill(Batch& batch);
    bool Patch(Batch& batch);

    Canvas& canvas;
    Ref<Canvas> root;
    CanvasContent content;
    std::vector<int> nextOfGraphic;  ///< Chains the items of each graphic, from its `firstItem`; -1 ends a chain.
    BatchPlan plan;
    std::vector<Batch> batches;
    MeshBuilder joined;
    HitGrid hits;  ///< Of the graphics, in the root canvas's plane.
    bool orderDirty = true;
    bool itemsAreNew = false;
    bool planDirty = false;
    int hiddenCount = 0;
};

}  // namespace tamrel
