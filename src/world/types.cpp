/*
 * Describes the world's C++ types to the script registry, so that scripts can reach them by name.
 * RegisterWorldTypes is the entry point and runs one registration function for each group of
 * types. Many of the lambdas here take an instance that they ignore, because scripts call as a
 * method what is a static function in C++. The quoted names are what scripts look up, so a changed
 * spelling breaks the scripts that use it.
 */
#include "world/types.h"

#include "engine/object/type_builder.h"
#include "engine/scene/engine.h"
#include "world/big_world.h"
#include "world/cameras/types.h"
#include "world/effects/types.h"
#include "world/grid/map_grid_item.h"
#include "world/grid/types.h"
#include "world/pipeline/types.h"
#include "world/scenes/scene_bounds_cheaker.h"
#include "world/sprites/types.h"

namespace tamrel {
namespace {

using Record = std::shared_ptr<SceneInfo>;

void RegisterBigWorld(Registry& types) {
    // Scripts pass four arguments, but the third, "isMainCity", is dropped here and does not
    // influence the grid. The lambda returns nothing, so a script cannot get the grid from this
    // call.
    const auto loadGrid = [](BigWorld&, int mapId, bool, int width, int height) {
        BigWorld::GetMapGrid(mapId, width, height);
    };
    types.Class<PointData>("PointData").Constructor<>();
    types.Class<SceneInfo>("SceneInfo").HiddenFromScripts();
    // "GlobalMachineLevel" counts from 1 while the field counts from 0: a script that passes 3
    // stores 2, and the property "machineLevel" then shows 2. "SetSceneFogActive" takes no
    // argument and flips the fog, so two calls cancel out. "SetHeightFogActive" and
    // "OnDestroyEvent" can be called but do nothing.
    types.Class<BigWorld>("BigWorld")
        .StaticProperty(
            "Instance", [] { return Share(BigWorld::Instance()); }, &BigWorld::SetInstance)
        .StaticProperty("EnterType", &BigWorld::EnterType)
        .StaticProperty("ResetValue", &BigWorld::ResetValue)
        .StaticProperty("showShadow", &BigWorld::showShadow)
        .StaticProperty("showBloom", &BigWorld::showBloom)
        .StaticProperty("machineLevel", &BigWorld::machineLevel)
        .StaticProperty("widht", &BigWorld::widht)
        .StaticProperty("height", &BigWorld::height)
        .StaticProperty("mainPlayer", &BigWorld::mainPlayer)
        .Function(
            "GlobalShadow", [](bool enable) { BigWorld::showShadow = enable; }, "enable")
        .Function(
            "GlobalBloom", [](bool enable) { BigWorld::showBloom = enable; }, "enable")
        .Function(
            "GlobalMachineLevel", [](int16_t level) { BigWorld::machineLevel = level - 1; }, "level")
        .Function("SetSceneFogActive", [] { Service<Lighting>().fog ^= true; })
        .Function("SetHeightFogActive", [] {})
        .Function("SetWH", &BigWorld::SetWH, "w", "h")
        .Property("sceneInfo", &BigWorld::sceneInfo)
        .Method("RestartGame", [](BigWorld&) { BigWorld::RestartGame(); })
        .Method("RestartSelectRole", [](BigWorld&) { BigWorld::RestartSelectRole(); })
        .Method("Reset", [](BigWorld&) { BigWorld::Reset(); })
        .Method(
            "GetSceneInfo", [](BigWorld&, int mapId) { BigWorld::GetSceneInfo(mapId); }, "mapId")
        .Method("GetMapGrid", loadGrid, "mapId", "isMainCity", "width", "height")
        .Method("ClearSceneInfo", &BigWorld::ClearSceneInfo)
        .Method("StartLoadScene", &BigWorld::StartLoadScene, "record")
        .Method(
            "StopLoadScene",
            [](BigWorld&, const Record& record) {
                // The call goes to the record and not to the world; without a record it does
                // nothing.
                if (record) record->StopLoadScene();
            },
            "record")
        .Method("LoadUICubeMap", &BigWorld::LoadUICubeMap, "path", "intensity")
        .Method("LoadCubeMap", &BigWorld::LoadCubeMap)
        .Method("OnDestroyEvent", [](BigWorld&) {});
    types.Component<SceneBoundsCheaker>("SceneBoundsCheaker").HiddenFromScripts();
    types.Component<SceneTerrainWaterPainter>("SceneTerrainWaterPainter").HiddenFromScripts();
}

/// The core's accessors give scripts numbers in place of vectors; this one reads a cell of the map.
void AddCellAccessor(Registry& types) {
    const auto position = [](const MapGridItem& item, float& x, float& y, float& z) {
        x = item.Position.x;
        y = item.Position.y;
        z = item.Position.z;
    };
    // This adds a function to "LuaAssist" instead of declaring the class.
    types.ExtendStatic("LuaAssist").Function("GetMapGridPosition", position, "item", "x", "y", "z");
}

}  // namespace

void RegisterWorldTypes(Registry& types) {
    RegisterBigWorld(types);
    RegisterGridTypes(types);
    AddCellAccessor(types);
    RegisterSpriteModelTypes(types);
    RegisterCameraTypes(types);
    RegisterPipelineTypes(types);
    RegisterEffectTypes(types);
}

}  // namespace tamrel
