#pragma once

#include "engine/render/renderers/renderer.h"
#include "engine/scene/transform.h"

namespace tamrel {

/// Draws a mesh as its bones bend it. The bending is done here and not in a shader, so every shader can draw it.
class SkinnedMeshRenderer : public Renderer {
public:
    Ref<Mesh> sharedMesh;

    /// One for each bind pose of the mesh's skin. What hangs on a missing bone stays unbent, with this object.
    std::vector<Ref<Transform>> bones;

private:
    void Collect(const Camera& camera, DrawList& list) override;

    /// Tells whether the pose differs from the last.
    bool ReadPose(const Skin& skin);
    void Bend(const Mesh& rest);

    std::vector<Matrix4> pose;  ///< For each bone, from the mesh's space to the world.
    Owned<Mesh> bent;
    Ref<Mesh> bentFrom;
    uint64_t bentVersion = 0;
};

}  // namespace tamrel
