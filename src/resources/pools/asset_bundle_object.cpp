/*
 * Loads one bundle together with its dependencies and serves assets from it while it has
 * referrers. Init takes hold of the handles; each dependency that finishes passes through
 * DepFinish, which queues the main bundle once none is left. AbFinish then raises the finish
 * event, after which listeners ask for assets. Requests capture a shared pointer to this object
 * and answer only while bundleHandle is set. Releasing the last referrer runs Delete, which gives
 * up the handles and leaves the registry.
 */
#include "resources/pools/asset_bundle_object.h"

#include "engine/object/bind.h"
#include "engine/render/sprite.h"
#include "resources/bundles/asset_bundle_mgr.h"
#include "resources/pools/engine_pool_mgr.h"
#include "resources/pools/pool_scene_object.h"

namespace tamrel {
namespace {

std::string BundleFileOf(std::string_view requested) {
    std::string path = ToLower(requested);
    if (!path.ends_with(kBundleExtension)) path += kBundleExtension;
    return path;
}

}  // namespace

AssetBundleObject::AssetBundleObject(std::string requestedPath)
    : path_p(std::move(requestedPath)), path(BundleFileOf(path_p)) {}

AssetBundleObject::~AssetBundleObject() = default;

void AssetBundleObject::Init(bool isSync) {
    for (const std::string& dependency : AssetBundleMgr::Instance().GetDep(path)) {
        const auto handle = deps.emplace_back(Hold(dependency, isSync));
        if (isSync) continue;
        // Listed before the callback is added, so that DepFinish finds the entry to erase even if
        // it should run at once.
        loadABhs.push_back(handle.get());
        handle->AddAbCallBack(Bind(this, &AssetBundleObject::DepFinish));
    }
    bundleHandle = Hold(path, isSync);
    bundleHandle->AddAbCallBack(Bind(this, &AssetBundleObject::abLoadCallBack));
}

std::shared_ptr<AssetBundleHandle> AssetBundleObject::Hold(const std::string& bundlePath, bool isSync) {
    auto handle = AssetBundleMgr::Instance().LoadABHandle(bundlePath, isSync);
    handle->AddHoldObject(*this);
    return handle;
}

void AssetBundleObject::LetGo(AssetBundleHandle& handle) {
    handle.RemoveAbCallBack(Bind(this, &AssetBundleObject::DepFinish));
    handle.RemoveAbCallBack(Bind(this, &AssetBundleObject::abLoadCallBack));
    handle.RemoveHoldObject(*this);
}

void AssetBundleObject::DepFinish(AssetBundleHandle& handle) {
    std::erase(loadABhs, &handle);
    // With two dependencies, the first call leaves one pointer in the list and queues nothing; the
    // second empties it and queues the bundle.
    if (loadABhs.empty() && bundleHandle) AssetBundleMgr::Instance().AddLoad(bundleHandle);
    AbFinish();
}

void AssetBundleObject::abLoadCallBack(AssetBundleHandle&) {
    AbFinish();
}

void AssetBundleObject::AbFinish() {
    // Both kinds of callback end here, in whatever order they come, so everything is checked
    // again. bundleHandle is null while Init still goes through the dependencies.
    if (!loadABhs.empty() || !bundleHandle || !bundleHandle->IsDone()) return;
    isDone = true;
    loadFinish.RaiseAndClear(*this);
}

void AssetBundleObject::AddFinish(const Listener& callback) {
    if (!isDone) return loadFinish.AddOnce(callback);
    const auto self = Share(*this);
    if (callback) Guarded([&] { callback(*this); });
}

void AssetBundleObject::AddRef(Reflected* referrer) {
    if (!referrer) return;
    auto* shared = dynamic_cast<Shared*>(referrer);
    // A null value still counts as a referrer; it only keeps nothing alive.
    refObjectList[referrer] = shared ? Share(*shared) : nullptr;
}

void AssetBundleObject::DeleteRef(const Reflected* referrer, bool release) {
    // The extracted node owns the referrer until this returns, so the referrer outlives Delete. An
    // unknown referrer gives an empty node, and nothing is deleted.
    const auto leaving = refObjectList.extract(referrer);
    if (leaving && release) Delete();
}

void AssetBundleObject::DeleteAllRef() {
    const auto leaving = std::exchange(refObjectList, {});
    Delete();
}

bool AssetBundleObject::Delete() {
    if (!refObjectList.empty()) return false;
    // Leaving the registry below may drop the last other pointer to this object, while members are
    // still used after it.
    const auto self = Share(*this);
    for (const auto& handle : std::exchange(deps, {})) LetGo(*handle);
    loadABhs.clear();
    loadFinish.Clear();
    if (const auto handle = std::exchange(bundleHandle, nullptr)) LetGo(*handle);
    spriteDic.clear();
    atlasRequest.reset();
    EnginePoolMgr::RemoveAssetBundleObject(*this);
    // Moved out first, so that a call of RemovePoolSceneObject during Clear cannot change the map
    // being walked.
    for (const auto& [name, pool] : std::exchange(poolDic, {})) pool->Clear();
    return true;
}

Object* AssetBundleObject::LoadAssetSync(std::string_view name, const TypeInfo& type) {
    return bundleHandle && !name.empty() ? bundleHandle->LoadAsset(name, type) : nullptr;
}

void AssetBundleObject::ASyncObject(std::string name, const TypeInfo& type, Receiver callback) {
    const auto request = bundleHandle ? bundleHandle->LoadAssetAsync(name, type) : nullptr;
    if (!request) return;
    request->OnDone([self = Share(*this), name = std::move(name), callback = std::move(callback)](LoadRequest& done) {
        // The request may finish after Delete, and then the receiver gets no answer.
        if (self->bundleHandle) self->CallFunction(callback, done.Result(), name);
    });
}

void AssetBundleObject::LoadAssetASync(std::string name, const TypeInfo& type, Receiver callback) {
    if (name.empty()) return;
    // The path is already in lower case, so this matches however the request was written.
    if (&type == &kValueType<Sprite*>.Registered() && path.find("texture/atlas") != path.npos)
        return LoadAtlasSprite(std::move(name), std::move(callback));
    ASyncObject(std::move(name), type, std::move(callback));
}

void AssetBundleObject::LoadAtlasSprite(std::string name, Receiver callback) {
    // The first sprite starts the load of the atlas, and later ones wait on the same request:
    // three names cost one load.
    if (!atlasRequest && bundleHandle)
        atlasRequest = bundleHandle->LoadAssetAsync(FirstName(), kValueType<SpriteAtlas*>.Registered());
    const auto request = atlasRequest;
    if (!request) return;
    request->OnDone([self = Share(*this), name = std::move(name), callback = std::move(callback)](LoadRequest&) {
        // CutSprite dereferences atlasRequest without a check. Delete resets it together with
        // bundleHandle, so this test covers both.
        if (self->bundleHandle) self->CallFunction(callback, self->CutSprite(name), name);
    });
}

Sprite* AssetBundleObject::CutSprite(const std::string& name) {
    // A sprite that is not found leaves an empty entry, which the next call for that name tries to
    // fill again.
    Owned<Sprite>& cached = spriteDic[name];
    if (const auto* atlas = atlasRequest->ResultAs<SpriteAtlas>(); atlas && !cached)
        if (Sprite* sprite = atlas->GetSprite(name)) cached = *sprite;
    return cached;
}

void AssetBundleObject::CallFunction(const Receiver& callback, Object* asset, std::string_view name) const {
    if (!asset) LogWarning("{}   -  {}", path, name);
    if (callback) callback(asset);
}

std::shared_ptr<PoolSceneObject> AssetBundleObject::GetPoolSceneObject(const std::string& name) {
    if (const auto found = poolDic.find(name); found != poolDic.end()) return found->second;
    auto pool = poolDic[name] = std::make_shared<PoolSceneObject>(Share(*this), name);
    pool->Init();
    return pool;
}

std::string AssetBundleObject::FirstName() const {
    return bundleHandle ? bundleHandle->GetFristAssetpath() : "";
}

}  // namespace tamrel
