#pragma once

#include "resources/pools/asset_bundle_object.h"

namespace tamrel {

class EngineAssetObject;
class SceneObjectPoolLua;
class SpriteAtlas;

/// Where scripts and components get assets and pooled instances. It knows the bundle objects by requested path, and
/// as a component it hands out the instances that scripts wait for. Main thread only.
class EnginePoolMgr : public Component {
public:
    /// A frame stops delivering instances once this much real time has gone into it.
    static constexpr double kBudgetSeconds = 0.03;

    /// Makes the component unless there is one. While it lives, sprites that only name their atlas get it.
    static void Init();

    /// One that exists is given as it is, whatever `isSync` says. An empty path is logged and gives null.
    static std::shared_ptr<AssetBundleObject> GetAssetBundleObject(const std::string& path, bool isSync);

    /// Adds no referrer, so the bundle stays until `ClearCallBack` or until another user's last referrer leaves.
    template <class T>
    static T* LoadSync(const std::string& path, std::string_view name) {
        const auto bundleObject = GetAssetBundleObject(path, true);
        return bundleObject ? bundleObject->LoadAssetSync<T>(name) : nullptr;
    }

    /// Frees every bundle object, whoever refers to it.
    static void ClearCallBack();

    static std::shared_ptr<EngineAssetObject> LoadAssetObject(const std::string& path);
    static std::shared_ptr<SceneObjectPoolLua> LoadPool(const std::string& path, const std::string& templateName);

    /// A copy that belongs to no pool, and holds its bundle until it is given back or destroyed.
    static BridgingClass* LoadPoolSync(const std::string& path, const std::string& templateName);
    static SceneObject* LoadPrefabSync(const std::string& path, std::string_view name);

    // For the bundle objects and their pools.
    static void RemoveAssetBundleObject(const AssetBundleObject& bundleObject);
    static void AddLoadingObject(PoolSceneObject& pool);

private:
    void Tick(const Frame& frame) override;
    void OnDestroy() override { ClearCallBack(); }
    void OnAtlasRequested(const std::string& name, Callback<void(SpriteAtlas*)> receiver);

    static inline Ref<EnginePoolMgr> poolMgr;
};

}  // namespace tamrel
