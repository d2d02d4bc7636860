/*
 * Hands out one ModelData per path and releases the content of those that have been without a user
 * for too long. The first call of Instance creates the component, and Awake fills the shared
 * material references. A ModelData puts itself on removeList1 when its last user leaves and takes
 * itself off when one arrives; LateTick works through that list.
 */
#include "resources/models/model_system.h"

#include "base/clock.h"
#include "engine/scene/scene_object.h"

namespace tamrel {
namespace {

/// After the ground, and before everything that stands on it.
constexpr int kSmallTileQueue = 2101;

}  // namespace

ModelSystem& ModelSystem::Instance() {
    if (!_instance) _instance = SceneObject::New("").AddComponent<ModelSystem>();
    return *_instance;
}

void ModelSystem::Awake() {
    TransparentMat = MakeMaterial("Tamrel/Transparent");
    TransparentMat1 = MakeMaterial("Tamrel/Diffuse");
    TransparentMat2 = MakeMaterial("Tamrel/TransparentInstancing");
    TransparentMat2->SetQueue(kSmallTileQueue);
    SpriteDefaltBgMat = MakeMaterial("Tamrel/SpriteDefaltBg");
    AdditiveMat = MakeMaterial("Tamrel/Particles/Additive");
}

Material& ModelSystem::MakeMaterial(std::string_view shaderName) {
    // The list owns the material, and the caller gets only a reference.
    return *materials.emplace_back(Create<Material>(&Shader::Require(shaderName)));
}

std::shared_ptr<ModelData> ModelSystem::GetModelItem(const std::string& path) {
    std::shared_ptr<ModelData>& model = models[path];
    if (!model) model = std::make_shared<ModelData>(path, this);
    return model;
}

void ModelSystem::LateTick(const Frame&) {
    packs->Tick();
    std::erase_if(removeList1, [now = Clock::Now()](const auto& idle) {
        const auto [model, since] = idle;
        // With 3 seconds to keep, a model idle since 10.0 stays at 13.0 and is released at 13.1.
        // The object itself remains in models, so the raw pointers in the list stay valid.
        if (now - since <= ModelData::kKeepSeconds) return false;
        model->RemoveTextureAndMaterial();
        return true;
    });
}

}  // namespace tamrel
