#include "resources/pools/scene_object_pool_lua.h"

#include "resources/pools/engine_pool_mgr.h"

namespace tamrel {

void SceneObjectPoolLua::AddFinish(LuaTable table, std::string name) {
    if (!pool) throw Error("the request has been given back");
    // The pool's last instance may have gone since the script asked.
    if (pool->Ended())
        pool = EnginePoolMgr::GetAssetBundleObject(pool->path, false)->GetPoolSceneObject(pool->templateName);
    luaTable = std::move(table);
    funcName = std::move(name);
    pool->AddLuaCallback(Share(*this));
}

void SceneObjectPoolLua::GetObjectFinish(BridgingClass* instance) {
    const LuaTable table = std::exchange(luaTable, {});
    const std::string name = std::exchange(funcName, {});
    bridgingClass = instance;
    if (putPool) PutObject();
    if (deleteObject) DeleteObject();
    if (!putPool && !deleteObject) LuaTableExtend::CallSelf(table, name, instance);
}

void SceneObjectPoolLua::PutObject() {
    putPool = true;
    BridgingClass* instance = std::exchange(bridgingClass, nullptr);
    if (!instance) return;
    pool.reset();
    instance->PutSceneObject(true);
}

void SceneObjectPoolLua::DeleteObject() {
    deleteObject = true;
    if (const BridgingClass* instance = std::exchange(bridgingClass, nullptr)) Destroy(&instance->Owner());
}

}  // namespace tamrel
