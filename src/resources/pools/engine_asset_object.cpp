/*
 * Two kinds of hold on a bundle object: one answers a script through a table function, the other
 * runs one component callback. Both add themselves as a referrer, wait for the bundle to finish
 * and then ask it for the asset. In the component's hold, overAsset and overLoad decide when the
 * bundle goes: a PutPool during the load leaves that to GetObjectFinish, and a later one acts at
 * once.
 */
#include "resources/pools/engine_asset_object.h"

#include "engine/object/bind.h"
#include "resources/pools/engine_pool_mgr.h"

namespace tamrel {

void EngineAssetObject::Init(std::shared_ptr<AssetBundleObject> bundleObject) {
    loadObject = std::move(bundleObject);
    loadObject->AddRef(this);
}

void EngineAssetObject::AddFinish(std::string name, const TypeInfo* type, LuaTable table, std::string function) {
    if (!loadObject) throw Error("the handle has been released");
    luaTable = std::move(table);
    funcName = std::move(function);
    // The type is dereferenced only when the bundle is ready, so it must not be null and must
    // outlast the wait.
    loadObject->AddFinish([name = std::move(name), type, answer = Bind(this, &EngineAssetObject::GetObjectFinish)](
                              AssetBundleObject& ready) { ready.ASyncObject(name, *type, answer); });
}

void EngineAssetObject::GetObjectFinish(Object* asset) {
    // Copies, because the script may release the handle or ask again.
    LuaTableExtend::CallSelf(LuaTable(luaTable), std::string(funcName), asset);
}

void EngineAssetObject::PutPool() {
    luaTable = {};
    if (const auto held = std::exchange(loadObject, nullptr)) held->DeleteRef(this, true);
}

void EngineAssetObjectCallBackD::Start(const std::string& path, std::string name, const TypeInfo& type,
                                       AssetBundleObject::Receiver callback) {
    loadObject = EnginePoolMgr::GetAssetBundleObject(path, false);
    if (!loadObject) return;
    assetName = std::move(name);
    assetType = &type;
    callBack = std::move(callback);
    loadObject->AddRef(this);
    loadObject->AddFinish(Bind(this, &EngineAssetObjectCallBackD::OnBundleReady));
}

void EngineAssetObjectCallBackD::OnBundleReady(AssetBundleObject& bundleObject) {
    // No answer would come for an empty name, and the bundle would be held for ever.
    if (overAsset || assetName.empty()) return GetObjectFinish(nullptr);
    bundleObject.LoadAssetASync(assetName, *assetType, Bind(this, &EngineAssetObjectCallBackD::GetObjectFinish));
}

void EngineAssetObjectCallBackD::GetObjectFinish(Object* asset) {
    overLoad = true;
    if (overAsset) return DeleteRef();
    // A second lookup as a plain Object tells an asset of another type, which is answered with
    // null, from a missing one, which is not answered.
    const bool answers =
        asset || (answersOtherTypes && loadObject && loadObject->LoadAssetSync(assetName, *registeredType<Object>));
    // Taken out before it runs, so it runs once at most and survives a PutPool made from inside
    // it.
    if (const auto callback = std::exchange(callBack, nullptr); callback && answers) Guarded([&] { callback(asset); });
}

void EngineAssetObjectCallBackD::Release(std::shared_ptr<EngineAssetObjectCallBackD>& handle) {
    if (const auto old = std::exchange(handle, nullptr)) old->PutPool();
}

void EngineAssetObjectCallBackD::PutPool() {
    overAsset = true;
    if (overLoad) DeleteRef();
}

void EngineAssetObjectCallBackD::DeleteRef() {
    callBack = nullptr;
    if (const auto held = std::exchange(loadObject, nullptr)) held->DeleteRef(this, true);
}

}  // namespace tamrel
