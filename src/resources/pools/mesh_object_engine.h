#pragma once

#include "engine/render/renderers/mesh_renderer.h"
#include "resources/pools/engine_asset_object.h"

namespace tamrel {

/// Shows a mesh with its materials, each the asset that its bundle is named after.
class MeshObjectEngine : public Component {
public:
    /// New ones are placed under this. The world's scene records make it.
    static inline Ref<SceneObject> SceneRoot;

    static MeshObjectEngine& Create();

    Ref<MeshRenderer> meshRenderer;
    Ref<MeshFilter> meshFilter;

    void SetMesh(const std::string& meshInfoName);

    /// The materials show together, once the last has arrived.
    void SetMaterialsByPath(const std::vector<std::string>& matPaths);

    /// Shows nothing, and lets go of every bundle.
    void Clear();

private:
    using AssetHandle = std::shared_ptr<EngineAssetObjectCallBackD>;

    void OnDestroy() override { Clear(); }
    void OnLoaded(Mesh& mesh);
    void OnMaterialLoaded(size_t slot, Material& material);
    void ClearMesh();
    void ClearMaterials();

    AssetHandle engineAssetObject;
    std::vector<AssetHandle> materialAssetObject;
    std::vector<Ref<Material>> materials;
    size_t indexMaterial = 0;  ///< How many have arrived.
};

}  // namespace tamrel
