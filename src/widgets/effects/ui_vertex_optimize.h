#pragma once

#include "engine/ui/graphics/graphic.h"

namespace tamrel {

/// Drops the triangles that exactly repeat an earlier one. It does so even while it is disabled.
class UIVertexOptimize : public MeshModifier {
public:
    void ModifyMesh(MeshBuilder& mesh) override;

    /// The same for a stream of three vertices a triangle.
    static void OptimizeVert(std::vector<Vertex>& stream);

private:
    std::vector<Vertex> verts;
};

}  // namespace tamrel
