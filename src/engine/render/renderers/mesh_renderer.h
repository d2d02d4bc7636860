#pragma once

#include "engine/render/renderers/renderer.h"

namespace tamrel {

/// Holds the mesh that the `MeshRenderer` of its object draws.
class MeshFilter : public Component {
public:
    Ref<Mesh> sharedMesh;

    /// Puts a mesh of the filter's own, a copy of what it shows, in the place of the shared one. It goes with the
    /// filter.
    Mesh& OwnMesh();

private:
    Owned<Mesh> own;
};

class MeshRenderer : public Renderer {
private:
    void Collect(const Camera& camera, DrawList& list) override;

    Ref<MeshFilter> filter;
};

}  // namespace tamrel
