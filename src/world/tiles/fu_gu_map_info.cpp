/*
 * Reads a map's file on the calling thread, unpacks it on a worker and hands the result back
 * through the main thread's queue. Each load has a number, by which Arrive knows whether its
 * result is still wanted.
 */
#include "world/tiles/fu_gu_map_info.h"

#include "base/file.h"
#include "base/limits.h"
#include "core/config/config.h"
#include "core/engine_main_thread_dispatcher.h"
#include "engine/io/job_pool.h"
#include "engine/object/bind.h"
#include "engine/scene/engine.h"

namespace tamrel {

void FuGuMapInfo::LoadMap2(int mapId, Action whenDone) {
    const int load = ++loads;
    tiles.reset();
    loadFinish = std::move(whenDone);
    const std::string path = fmt::format("{}/Byte/mapInfo/{}.bytes", Config::PlatformFolder(), mapId);
    // The load number has already moved on, so even with no file an earlier load still under way
    // is dropped.
    if (!FileExists(path)) return;

    Bytes file = ReadFile(path);
    size = Within(path, [&] { return TileMap::SizeOf(file); });
    Service<JobPool>().Post([path, load, file = std::move(file), mostBytes = Limits::Current().unpackedBytes,
                             arrive = Bind(this, &FuGuMapInfo::Arrive)] {
        const auto loaded = Within(path, [&] { return std::make_shared<const TileMap>(file, mostBytes); });
        EngineMainThreadDispatcher::Enqueue([=] { arrive(load, loaded); });
    });
}

void FuGuMapInfo::Arrive(int load, std::shared_ptr<const TileMap> loaded) {
    // If a second load begins while the first is unpacking, loads is 2 and the result numbered 1
    // is dropped here.
    if (load != loads) return;
    tiles = std::move(loaded);
    loadFinish();
}

}  // namespace tamrel
