/*
 * Shares one loaded asset among several users. Init takes a hold on the bundle, whose finish event
 * reaches the subclass through AssetFinish; ObjectLoadFinish then delivers the asset and wakes the
 * listeners. Removing the last user calls PutPoolAsset, and DeleteLoadAsset drops the hold.
 */
#include "resources/pools/asset_pool_root.h"

#include "engine/object/bind.h"
#include "engine/scene/frame.h"
#include "resources/pools/engine_pool_mgr.h"

namespace tamrel {

void AssetPoolRoot::Init(std::string bundlePath, std::string assetName) {
    abapath = std::move(bundlePath);
    loadName = std::move(assetName);
    assetBundleObject = EnginePoolMgr::GetAssetBundleObject(abapath, false);
    if (!assetBundleObject) return;
    assetBundleObject->AddRef(this);
    assetBundleObject->AddFinish(Bind(this, &AssetPoolRoot::AssetFinish));
}

void AssetPoolRoot::ObjectLoadFinish(Object* asset) {
    // Without a hold on the bundle, the asset could go at any time.
    if (!assetBundleObject) return;
    AssetLoadCallBack(asset);
    isDone = true;
    listAction.RaiseAndClear(*this);
}

void AssetPoolRoot::RemoveRef(const Reflected& user) {
    if (refObj.erase(&user) && refObj.empty()) PutPoolAsset();
}

void AssetPoolRoot::AddFinish(const Listener& callback) {
    if (!isDone) return listAction.AddOnce(callback);
    callback(*this);
}

bool AssetPoolRoot::CheckPoolDeleteCondtion() {
    // From 0.5, with frames of 0.2 seconds, the third call is the first to give true.
    CondtionTime -= CurrentFrame().delta;
    return CondtionTime < 0;
}

void AssetPoolRoot::DeleteLoadAsset() {
    // The bundle's referrer list may own the last pointer to this object.
    const auto self = Share(*this);
    if (const auto held = std::exchange(assetBundleObject, nullptr)) held->DeleteRef(this, true);
    isDone = false;
    DeleteEvent();
}

}  // namespace tamrel
