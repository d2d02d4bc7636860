/*
 * Carries out the soft restart and starts the loading of maps and scenes. A restart resets the
 * shared services, runs the hooks and unloads the main scene; the end of the unload starts the
 * load, and the end of the load allows the next restart. Scene records enter a cache in
 * `StartLoadScene` and leave it in `ClearSceneInfo`.
 */
#include "world/big_world.h"

#include "base/limits.h"
#include "core/config/app_config.h"
#include "core/engine_main_thread_dispatcher.h"
#include "engine/animation/tweens.h"
#include "engine/host/device.h"
#include "engine/scene/scenes.h"
#include "formats/walkability.h"
#include "resources/audio/audio_system.h"
#include "resources/pools/engine_pool_mgr.h"
#include "resources/update/packet_down_load_mgr.h"
#include "world/grid/map_grid.h"
#include "world/pipeline/cb_renderer.h"
#include "world/tiles/fu_gu_map.h"

namespace tamrel {
namespace {

constexpr const char* kMainScene = "Main";

// `restarting` stands beside the world and not in it, so replacing the world in mid-restart does
// not lose it.
struct TheWorld {
    std::shared_ptr<BigWorld> world;
    bool restarting = false;
};

void ReloadMainScene() {
    EnginePoolMgr::ClearCallBack();
    Service<Scenes>().LoadLater(kMainScene, SceneMode::Replace, [] { Service<TheWorld>().restarting = false; });
}

}  // namespace

// Makes a world on first use, and again after `SetInstance` was given null. The reference does not
// own the world: a later `SetInstance` can destroy it unless someone else shares it.
BigWorld& BigWorld::Instance() {
    auto& world = Service<TheWorld>().world;
    if (!world) world = std::make_shared<BigWorld>();
    return *world;
}

void BigWorld::SetInstance(std::shared_ptr<BigWorld> world) {
    Service<TheWorld>().world = std::move(world);
}

void BigWorld::SetWH(int w, int h) {
    Service<Device>().SetScreenSize({w, h});
    widht = w;
    height = h;
}

void BigWorld::Restart(Entry entry) {
    // Between the unload and the end of the load the scene may be absent for good reason, so its
    // absence is an error only when no restart is under way.
    if (!Service<Scenes>().Find(kMainScene) && !Service<TheWorld>().restarting)
        throw Error("the scene \"{}\" is not loaded", kMainScene);
    // A second request, such as from the scripts' own restart handler, would unload the scene twice.
    if (std::exchange(Service<TheWorld>().restarting, true)) return;
    // Set before the hooks, so that scripts told of the restart can already read where it leads.
    EnterType = entry;

    CB_Renderer::DeleteRendererList();
    AudioSystem::Reset();
    Reset();
    Service<Tweens>().Reset();
    AppConfig::ClearConfig();
    EngineMainThreadDispatcher::Delete();
    PacketDownLoadMgr::Reset();
    // With half of the game gone, there is no way but forward.
    if (restartHooks.leaveSdk) Guarded([&] { restartHooks.leaveSdk(entry == kBackToLogin); });
    if (restartHooks.tellScripts) Guarded(restartHooks.tellScripts);

    ResetValue = true;
    Service<Scenes>().UnloadLater(kMainScene, [] { ReloadMainScene(); });
}

void BigWorld::GetSceneInfo(int mapId) {
    FuGuMap::Instance().LoadMap(mapId);
}

void BigWorld::GetMapGrid(int mapId, int width, int height) {
    // Map 12 is read from "Byte/map/12.bytes".
    const std::string name = fmt::format("Byte/map/{}.bytes", mapId);
    const std::optional<Bytes> file = PacketDownLoadMgr::LoadByte(name, "", false);
    if (!file) throw Error("{} is missing", name);
    MapGrid::Instance().RestMapGrid(width, mapId, Within(name, [&] {
                                        return UnpackWalkability(*file, width, height, Limits::Current().unpackedBytes);
                                    }));
}

void BigWorld::StartLoadScene(const std::shared_ptr<SceneInfo>& record) {
    if (!record) return;
    sceneInfo = record;
    // Records are compared by pointer. Starting one again adds no second entry, but does call its
    // `StartLoadScene` again.
    if (std::ranges::find(cacheScenes, record) == cacheScenes.end()) cacheScenes.push_back(record);
    record->StartLoadScene();
}

void BigWorld::LoadUICubeMap(const std::string& path, float intensity) const {
    // The flag is static and changes even when there is no current scene.
    SceneInfo::UIShow = true;
    if (sceneInfo) sceneInfo->LoadCubeMap(path, intensity);
}

void BigWorld::LoadCubeMap() const {
    SceneInfo::UIShow = false;
    if (sceneInfo) sceneInfo->LoadCubeMap();
}

void BigWorld::ClearSceneInfo() {
    // This pass can take even the current record out of the cache, though `sceneInfo` still keeps
    // it alive. The second pass spares the current one and drops at most one record a call, so two
    // spares that are due there take two calls.
    std::erase_if(cacheScenes, [](const auto& record) { return record->OverTime(false); });
    if (cacheScenes.size() <= 1) return;
    const auto spare = std::ranges::find_if(
        cacheScenes, [&](const auto& record) { return record != sceneInfo && record->OverTime(true); });
    if (spare != cacheScenes.end()) cacheScenes.erase(spare);
}

}  // namespace tamrel
