/*
 * Makes a scene object that shows one mesh with a list of materials, each loaded through a handle
 * of its own. Setting either one first clears what was there and releases the old handles, so a
 * late answer cannot reach the new state. The materials go to the renderer together, once the last
 * slot is filled.
 */
#include "resources/pools/mesh_object_engine.h"

#include "base/path.h"
#include "engine/object/bind.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace tamrel {

MeshObjectEngine& MeshObjectEngine::Create() {
    SceneObject& object = SceneObject::New("", SceneRoot ? &SceneRoot->GetTransform() : nullptr);
    auto& made = object.AddComponent<MeshObjectEngine>();
    made.meshRenderer = object.AddComponent<MeshRenderer>();
    made.meshFilter = object.AddComponent<MeshFilter>();
    return made;
}

void MeshObjectEngine::SetMesh(const std::string& meshInfoName) {
    ClearMesh();
    EngineAssetObjectCallBackD::Replace<Mesh>(engineAssetObject, meshInfoName, std::string(StemOf(meshInfoName)),
                                              Bind(this, &MeshObjectEngine::OnLoaded));
}

void MeshObjectEngine::OnLoaded(Mesh& mesh) {
    if (meshFilter) meshFilter->sharedMesh = mesh;
}

void MeshObjectEngine::SetMaterialsByPath(const std::vector<std::string>& matPaths) {
    ClearMaterials();
    // Both lists get their full size before the first load, because a callback may run inside
    // Replace and compares its count with that size.
    materials.resize(matPaths.size());
    materialAssetObject.resize(matPaths.size());
    for (size_t slot = 0; slot < matPaths.size(); ++slot)
        EngineAssetObjectCallBackD::Replace<Material>(
            materialAssetObject[slot], matPaths[slot], std::string(StemOf(matPaths[slot])),
            [self = Ref(this), slot](Material& material) { self->OnMaterialLoaded(slot, material); });
}

void MeshObjectEngine::OnMaterialLoaded(size_t slot, Material& material) {
    materials[slot] = material;
    // With three paths, the arrivals count 1, 2 and 3, in whatever order the slots fill, and only
    // the third sets the renderer.
    if (++indexMaterial == materials.size() && meshRenderer) meshRenderer->SetSharedMaterials(materials);
}

void MeshObjectEngine::Clear() {
    ClearMesh();
    ClearMaterials();
}

void MeshObjectEngine::ClearMesh() {
    EngineAssetObjectCallBackD::Release(engineAssetObject);
    if (meshFilter) meshFilter->sharedMesh = nullptr;
}

void MeshObjectEngine::ClearMaterials() {
    for (AssetHandle& handle : std::exchange(materialAssetObject, {})) EngineAssetObjectCallBackD::Release(handle);
    materials.clear();
    // Without this the next set would count on from the old total and miss its own.
    indexMaterial = 0;
    if (meshRenderer) meshRenderer->SetSharedMaterials({});
}

}  // namespace tamrel
