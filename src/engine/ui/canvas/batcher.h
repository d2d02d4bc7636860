#pragma once

#include "engine/render/draw.h"
#include "engine/ui/canvas/batch_plan.h"
#include "engine/ui/graphics/mesh_builder.h"

namespace tamrel {

/// Keeps the meshes that draw one canvas. It redoes as little as a change allows: a graphic that changes within its
/// old reach costs its own batch, one that moves or changes state also a new plan, and a change to the tree a new walk.
class Batcher {
public:
    explicit Batcher(Canvas& canvas) : canvas(canvas) {}

    void MarkOrderDirty() { orderDirty = true; }

    /// Notes that one of its graphics has a new place, or, with `restyled`, a new mesh, tint or material.
    void Touch(const Graphic& graphic, bool restyled);

    const std::vector<Ref<Graphic>>& Graphics();
    void Update();
    void AppendDraws(const Matrix4& canvasToWorld, std::vector<Draw>& draws) const;

private:
    struct Batch {
        DrawState state;
        std::vector<int> members;
        Owned<Mesh> mesh;
        bool stale = true;
    };

    void Gather();
    void Refresh(CanvasItem& item, bool restyled);
    Matrix4 PlaceOf(const Graphic& graphic) const;
    void Replan();
    void Fill(Batch& batch);

    Canvas& canvas;
    Ref<Canvas> root;
    CanvasContent content;
    std::vector<int> nextOfGraphic;  ///< Chains the items of each graphic, from its `firstItem`; -1 ends a chain.
    BatchPlan plan;
    std::vector<Batch> batches;
    MeshBuilder joined;
    bool orderDirty = true;
    bool itemsAreNew = false;
    bool planDirty = false;
};

}  // namespace tamrel
