/*
 * Finds or makes the bundle object for a requested path, and hands out assets, pools and copies
 * that rest on it. The static calls and the component share one registry. Pools with requests to
 * serve enter its list through AddLoadingObject, and Tick works through them in order until they
 * are empty or the frame's time is spent. A bundle object takes itself out through
 * RemoveAssetBundleObject when it is deleted, while ClearCallBack deletes them all.
 */
#include "resources/pools/engine_pool_mgr.h"

#include "base/clock.h"
#include "engine/object/bind.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "resources/pools/engine_asset_object.h"
#include "resources/pools/scene_object_pool_lua.h"

namespace tamrel {
namespace {

/// Outlives the component, because assets are also asked for before start-up has made it.
struct PoolRegistry {
    ~PoolRegistry() { Clear(); }

    void Clear() {
        // Moved out first, because DeleteAllRef leads back to RemoveAssetBundleObject, which would
        // otherwise erase from the map being walked.
        for (const auto& [path, bundleObject] : std::exchange(aboKV, {})) bundleObject->DeleteAllRef();
        allPoolList.clear();
    }

    TextMap<std::shared_ptr<AssetBundleObject>> aboKV;
    std::vector<std::shared_ptr<PoolSceneObject>> allPoolList;  ///< Those that may have requests to serve.
};

bool NamesATemplate(std::string_view operation, std::string_view path, std::string_view templateName) {
    if (!path.empty() && !templateName.empty()) return true;
    // The text says that the path or the template is empty.
    LogInfo("{}{} 路径或者预设 为空 {}", path, operation, templateName);
    return false;
}

}  // namespace

void EnginePoolMgr::Init() {
    if (poolMgr) return;
    poolMgr = SceneObject::New("PoolMgr").AddComponent<EnginePoolMgr>();
    Service<AtlasBinder>().atlasRequested.AddOnce(Bind(poolMgr.Get(), &EnginePoolMgr::OnAtlasRequested));
}

std::shared_ptr<AssetBundleObject> EnginePoolMgr::GetAssetBundleObject(const std::string& path, bool isSync) {
    if (path.empty()) {
        LogError("a bundle was asked for by an empty path");
        return nullptr;
    }
    auto& registered = Service<PoolRegistry>().aboKV;
    if (const auto found = registered.find(path); found != registered.end()) return found->second;
    auto bundleObject = std::make_shared<AssetBundleObject>(path);
    bundleObject->Init(isSync);
    return registered[path] = std::move(bundleObject);
}

void EnginePoolMgr::RemoveAssetBundleObject(const AssetBundleObject& bundleObject) {
    auto& registered = Service<PoolRegistry>().aboKV;
    const auto found = registered.find(bundleObject.path_p);
    // Another object may be registered under this path by now, so the entry goes only if it is
    // this very object.
    if (found != registered.end() && found->second.get() == &bundleObject) registered.erase(found);
}

void EnginePoolMgr::AddLoadingObject(PoolSceneObject& pool) {
    auto& pools = Service<PoolRegistry>().allPoolList;
    // A pool is listed once, however many requests it has, and the shared pointer keeps it alive
    // until Tick has emptied it.
    if (auto shared = Share(pool); std::ranges::find(pools, shared) == pools.end()) pools.push_back(std::move(shared));
}

void EnginePoolMgr::ClearCallBack() {
    Service<PoolRegistry>().Clear();
}

std::shared_ptr<EngineAssetObject> EnginePoolMgr::LoadAssetObject(const std::string& path) {
    auto bundleObject = GetAssetBundleObject(path, false);
    if (!bundleObject) return nullptr;
    auto handle = std::make_shared<EngineAssetObject>();
    handle->Init(std::move(bundleObject));
    return handle;
}

std::shared_ptr<SceneObjectPoolLua> EnginePoolMgr::LoadPool(const std::string& path, const std::string& templateName) {
    if (!NamesATemplate("LoadPool", path, templateName)) return nullptr;
    // The bundle object cannot be null here, since the check above has turned away an empty path.
    return std::make_shared<SceneObjectPoolLua>(GetAssetBundleObject(path, false)->GetPoolSceneObject(templateName));
}

BridgingClass* EnginePoolMgr::LoadPoolSync(const std::string& path, const std::string& templateName) {
    if (!NamesATemplate("LoadPoolSync", path, templateName)) return nullptr;
    const auto bundleObject = GetAssetBundleObject(path, true);
    const auto* original = bundleObject->LoadAssetSync<SceneObject>(templateName);
    BridgingClass* copy = original ? CloneBridged(*original) : nullptr;
    if (!copy) return nullptr;
    copy->bundleObject = bundleObject;
    // While the copy is listed as a referrer, Delete refuses to let go of the bundles.
    bundleObject->AddRef(copy);
    return copy;
}

SceneObject* EnginePoolMgr::LoadPrefabSync(const std::string& path, std::string_view name) {
    return LoadSync<SceneObject>(path, name);
}

void EnginePoolMgr::Tick(const Frame&) {
    const double start = Clock::Now();
    const auto outOfTime = [&] { return Clock::Now() - start > kBudgetSeconds; };
    auto& pools = Service<PoolRegistry>().allPoolList;
    // Walks a copy, since a callback may list another pool and the erase below changes the list.
    for (const auto& pool : std::vector(pools)) {
        while (pool->Count() > 0) {
            pool->CallBack();
            // When each callback takes 0.02 seconds, two run: 0.02 is within the budget of 0.03,
            // and 0.04 ends the frame. A pool that is cut short stays listed and goes on in the
            // next frame.
            if (outOfTime()) break;
        }
        if (pool->Count() == 0) std::erase(pools, pool);
        if (outOfTime()) return;
    }
}

void EnginePoolMgr::OnAtlasRequested(const std::string& name, Callback<void(SpriteAtlas*)> receiver) {
    // The atlas stays only while another bundle depends on it, as the packer arranges for those that have its sprites.
    const auto handle = std::make_shared<EngineAssetObjectCallBackD>();
    // The reference stays valid because the bundle's referrer list owns the handle after this
    // function returns. The load counts as over when the callback runs, so PutPool lets go at
    // once.
    handle->Init<SpriteAtlas>("texture/atlas/" + name, name, [&own = *handle, receiver](SpriteAtlas& atlas) {
        Guarded([&] { receiver(&atlas); });
        own.PutPool();
    });
}

}  // namespace tamrel
