#include "resources/pools/types.h"

#include "engine/object/type_builder.h"
#include "engine/scene/scene_object.h"
#include "resources/pools/engine_pool_mgr.h"
#include "resources/pools/mesh_object_engine.h"
#include "resources/pools/scene_object_pool_lua.h"

namespace tamrel {

void RegisterPoolTypes(Registry& types) {
    types.Class<EngineAssetObject>("EngineAssetObject")
        .Method("AddFinish", &EngineAssetObject::AddFinish, "name", "type", "luaTable", "funcName")
        .Method("PutPool", &EngineAssetObject::PutPool)
        .Method("DeleteRef", &EngineAssetObject::PutPool);

    types.Class<SceneObjectPoolLua>("SceneObjectPoolLua")
        .Method("AddFinish", &SceneObjectPoolLua::AddFinish, "luaTable", "funcName")
        .Method("PutObject", &SceneObjectPoolLua::PutObject)
        .Method("DeleteObject", &SceneObjectPoolLua::DeleteObject);

    // A text that is nil counts as an empty one.
    using Text = std::optional<std::string>;
    types.Component<EnginePoolMgr>("EnginePoolMgr")
        .Function(
            "LoadAssetObject",
            [](const Text& path, std::optional<bool>) { return EnginePoolMgr::LoadAssetObject(path.value_or("")); },
            "path", "iswait")
        .Function(
            "LoadPool",
            [](const Text& path, const Text& name) {
                return EnginePoolMgr::LoadPool(path.value_or(""), name.value_or(""));
            },
            "path", "templateName")
        .Function(
            "LoadPoolSync",
            [](const Text& path, const Text& name) {
                return EnginePoolMgr::LoadPoolSync(path.value_or(""), name.value_or(""));
            },
            "path", "templateName")
        .Function("LoadPrefabSync", &EnginePoolMgr::LoadPrefabSync, "path", "name");

    types.Component<MeshObjectEngine>("MeshObjectEngine").HiddenFromScripts();
}

}  // namespace tamrel
