#include "resources/pools/pool_scene_object.h"

#include "engine/object/bind.h"
#include "engine/scene/scene_object.h"
#include "resources/pools/engine_pool_mgr.h"
#include "resources/pools/scene_object_pool_lua.h"

namespace tamrel {

BridgingClass* CloneBridged(const SceneObject& original) {
    if (!original.GetComponent<BridgingClass>()) return nullptr;
    const SceneObject& copy = SceneObject::Clone(original);
    return copy.Alive() ? copy.GetComponent<BridgingClass>() : nullptr;
}

void PoolSceneObject::Init() {
    templateBundleObject->AddRef(this);
    templateBundleObject->AddFinish(Bind(this, &PoolSceneObject::ABLoadFinish));
}

void PoolSceneObject::ABLoadFinish(AssetBundleObject& bundleObject) {
    bundleObject.LoadAssetASync(templateName, kValueType<SceneObject*>.Registered(),
                                Bind(this, &PoolSceneObject::TemplateLoadFinish));
}

void PoolSceneObject::TemplateLoadFinish(Object* asset) {
    auto* loaded = static_cast<SceneObject*>(asset);
    if (!loaded) return;
    if (!loaded->GetComponent<BridgingClass>()) return LogInfo("请挂载BridgingClass ({}: {})", path, loaded->name);
    original = loaded;
    EnginePoolMgr::AddLoadingObject(*this);
}

void PoolSceneObject::AddLuaCallback(std::shared_ptr<SceneObjectPoolLua> request) {
    luaCallBack.push_back(std::move(request));
    if (original) EnginePoolMgr::AddLoadingObject(*this);
}

void PoolSceneObject::CallBack() {
    if (luaCallBack.empty()) return;
    // Taken while the request still counts: a script that wakes in the new copy must not see the pool end.
    const auto request = luaCallBack.front();
    BridgingClass* instance = nullptr;
    Guarded([&] { instance = Get(); });
    if (Ended()) return;
    luaCallBack.pop_front();
    request->GetObjectFinish(instance);
}

BridgingClass* PoolSceneObject::Get() {
    BridgingClass* instance = TakeParked();
    if (!instance) instance = MakeCopy();
    if (instance) instance->StopDelete();
    return instance;
}

BridgingClass* PoolSceneObject::TakeParked() {
    // A copy that never woke is destroyed without a word to its pool.
    for (; !notUseList.empty() && !notUseList.front().component; notUseList.pop_front())
        instlist.erase(notUseList.front().id);
    if (notUseList.empty()) return nullptr;
    Move(notUseList.begin(), false);
    return useList.back().component;
}

BridgingClass* PoolSceneObject::MakeCopy() {
    BridgingClass* copy = original ? CloneBridged(*original) : nullptr;
    if (!copy) return nullptr;
    copy->poolSceneObject = Share(*this);
    instlist[copy->Id()] = useList.insert(useList.end(), {copy, copy->Id()});
    return copy;
}

void PoolSceneObject::Move(Instances::iterator instance, bool parked) {
    ListOf(parked).splice(ListOf(parked).end(), ListOf(instance->parked), instance);
    instance->parked = parked;
}

void PoolSceneObject::PutPool(BridgingClass& instance) {
    instance.StartDelete();
    if (const auto found = instlist.find(instance.Id()); found != instlist.end()) Move(found->second, true);
}

void PoolSceneObject::DeletePool(BridgingClass& instance) {
    const auto leaving = instlist.extract(instance.Id());
    if (!leaving) return;
    ListOf(leaving.mapped()->parked).erase(leaving.mapped());
    if (!instlist.empty() || !luaCallBack.empty() || Ended()) return;
    const auto bundleObject = std::exchange(templateBundleObject, nullptr);
    bundleObject->RemovePoolSceneObject(templateName);
    bundleObject->DeleteRef(this, true);
}

void PoolSceneObject::Clear() {
    templateBundleObject.reset();
    for (const Instance& instance : Instances(useList)) Destroy(instance.component);
    luaCallBack.clear();
}

}  // namespace tamrel
