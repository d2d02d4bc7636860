#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "resources/models/model_data.h"
#include "resources/models/texture_packs.h"

namespace tamrel {

/// Knows the 2D models and the texture packs, releases what nobody has used for a while, and holds the materials of
/// the tile map.
class ModelSystem : public Component {
public:
    /// Made on first use, in the active scene. Main thread only: other threads are handed `packs`.
    static ModelSystem& Instance();

    // Made when the system wakes.
    static inline Ref<Material> TransparentMat;     ///< Small objects.
    static inline Ref<Material> TransparentMat1;    ///< The ground.
    static inline Ref<Material> TransparentMat2;    ///< The small tiles on the ground.
    static inline Ref<Material> SpriteDefaltBgMat;  ///< Large objects.
    static inline Ref<Material> AdditiveMat;

    const std::shared_ptr<TexturePacks> packs = std::make_shared<TexturePacks>();

    /// `path` is that of the bundle, with its extension. Nothing is loaded until the model has a user.
    std::shared_ptr<ModelData> GetModelItem(const std::string& path);

private:
    friend class ModelData;

    void Awake() override;
    void LateTick(const Frame& frame) override;
    void OnDestroy() override { packs->Close(); }
    Material& MakeMaterial(std::string_view shaderName);

    static inline Ref<ModelSystem> _instance;

    TextMap<std::shared_ptr<ModelData>> models;
    std::unordered_map<ModelData*, double> removeList1;  ///< The models without a user, and since when.
    std::vector<Owned<Material>> materials;
};

}  // namespace tamrel
