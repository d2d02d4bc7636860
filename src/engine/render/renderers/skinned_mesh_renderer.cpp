/*
 * Bends a copy of the shared mesh and draws that, redoing the bending only when the pose or the
 * mesh has changed. Collect refreshes the copy, ReadPose gathers a matrix for each bind pose, and
 * Bend blends them for each vertex. A mesh without influences is drawn as it is.
 */
#include "engine/render/renderers/skinned_mesh_renderer.h"

namespace tamrel {

void SkinnedMeshRenderer::Collect(const Camera&, DrawList& list) {
    const Mesh* rest = sharedMesh;
    if (!rest || rest->GetSkin().influences.empty()) return AddMesh(list, rest, GetTransform().LocalToWorld());

    const bool meshChanged = !bent || bentFrom != rest || bentVersion != rest->Version();
    if (meshChanged) {
        if (!bent) bent = Create<Mesh>();
        bent->Set(rest->Vertices(), rest->Indices());
        bentFrom = sharedMesh;
        bentVersion = rest->Version();
    }
    bent->SetParts(rest->Parts());
    // ReadPose stands first so that it runs even when the mesh has changed; the other way round,
    // Bend would work from an old pose.
    if (ReadPose(rest->GetSkin()) || meshChanged) Bend(*rest);
    AddMesh(list, bent, Matrix4());
}

bool SkinnedMeshRenderer::ReadPose(const Skin& skin) {
    pose.resize(skin.bindPoses.size());
    bool changed = false;
    for (size_t i = 0; i < pose.size(); ++i) {
        const Transform* bone = i < bones.size() ? bones[i].Get() : nullptr;
        const Matrix4 matrix = bone ? bone->LocalToWorld() * skin.bindPoses[i] : GetTransform().LocalToWorld();
        changed |= std::exchange(pose[i], matrix) != matrix;
    }
    return changed;
}

void SkinnedMeshRenderer::Bend(const Mesh& rest) {
    const std::span<Vertex> vertices = bent->EditVertices();
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Skin::Influence& influence = rest.GetSkin().influences[i];
        Matrix4 blend(0.0f);
        // A weight of zero is skipped before its bone index is used, so that index need not be
        // valid.
        for (int k = 0; k < 4; ++k)
            if (influence.weights[k] != 0) blend += pose[influence.bones[k]] * influence.weights[k];
        vertices[i].position = TransformPoint(blend, rest.Vertices()[i].position);
        vertices[i].normal = blend * Vector4(rest.Vertices()[i].normal, 0);
    }
}

}  // namespace tamrel
