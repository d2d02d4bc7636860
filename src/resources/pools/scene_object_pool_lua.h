#pragma once

#include "resources/pools/pool_scene_object.h"

namespace tamrel {

/// A script's request for one pooled instance, which it may give back or delete even before it has arrived.
class SceneObjectPoolLua final : public Shared {
public:
    explicit SceneObjectPoolLua(std::shared_ptr<PoolSceneObject> pool) : pool(std::move(pool)) {}

    /// Joins the pool's queue. The answer is `table:funcName(instance)`.
    void AddFinish(LuaTable table, std::string name);

    void PutObject();
    void DeleteObject();

    void GetObjectFinish(BridgingClass* instance);

private:
    LuaTable luaTable;
    std::string funcName;
    bool putPool = false;
    bool deleteObject = false;
    Ref<BridgingClass> bridgingClass;
    std::shared_ptr<PoolSceneObject> pool;
};

}  // namespace tamrel
