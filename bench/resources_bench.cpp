/*
 * Measures the resource layer: taking pooled objects and returning them, cloning and destroying
 * them, the frames in which a flood of decoded textures arrives, and the processor time of waiting
 * workers. Game sets up the framework in a temporary folder and writes the bundles and packs that
 * a benchmark needs. It then requests them through the same managers as a game. Completion
 * callbacks count arrivals in a member that the benchmarks poll between frames.
 */
#include <chrono>
#include <ctime>

#include <benchmark/benchmark.h>

#include "base/clock.h"
#include "base/file.h"
#include "core/config/config.h"
#include "core/game_root.h"
#include "core/types.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"
#include "formats/bundle_file.h"
#include "resources/models/model_system.h"
#include "resources/pools/engine_pool_mgr.h"
#include "resources/pools/pool_scene_object.h"
#include "resources/types.h"
#include "resources/update/packet_down_load_mgr.h"
#include "support/sprite_files.h"
#include "support/temp_folder.h"

namespace tamrel {
namespace {

using namespace std::chrono_literals;

/// The framework on the real clock, which the frame budgets read.
struct Game {
    Game() {
        RegisterCoreTypes(runtime.engine.Types());
        RegisterResourceTypes(runtime.engine.Types());
        Config::persistentDataPath = folder / "data";
        EngineMainThreadDispatcher::Create();
        GameRoot::poolObject = SceneObject::New("poolObject");
        GameRoot::poolObject->SetActive(false);
    }

    /// Gives the seconds that it took.
    double RunFrame() {
        // The real clock is read around the frame, although the engine is told that no game time
        // passes.
        const double start = Clock::Now();
        runtime.engine.RunFrame(0);
        return Clock::Now() - start;
    }

    std::shared_ptr<PoolSceneObject> CellPool(int64_t children) {
        std::string cell = R"({"components": {"BridgingClass": {}}, "children": [)";
        // The comma goes before every child but the first: two children give [{},{}], and none
        // gives an empty list.
        for (int64_t child = 0; child < children; ++child) cell += child == 0 ? "{}" : ",{}";
        cell += "]}";
        WriteFile(Config::PlatformFolder() + "/cell.tamrel", BundleFile{"cell", {{"cell", "json", cell}}}.Write());
        auto pool = EnginePoolMgr::GetAssetBundleObject("cell", true)->GetPoolSceneObject("cell");
        // Gives the request a frame to be handled before the pool is used.
        RunFrame();
        return pool;
    }

    /// Asks for every entry of a pack on disk, and lets all of them be decoded before the next frame.
    void AskForTiles(int count, int side) {
        std::map<int, TestFrame> tiles;
        for (int key = 0; key < count; ++key) tiles[key] = {Picture(side, side, {uint8_t(key), 0, 0})};
        WriteLocalPack(Config::PlatformFolder(), "Objects0", tiles);
        const auto pack = ModelSystem::Instance().packs->GetTextureItemObject(0);
        // The callbacks hold a pointer to this object, so it must stay alive and in place until
        // they have run.
        for (int key = 0; key < count; ++key) pack->GetTexdure(key)->AddFinish([this](TextureItemData&) { ++arrived; });
        RunFrame();
        std::this_thread::sleep_for(2s);
    }

    TempFolder folder;
    Runtime runtime{{}};
    int arrived = 0;
};

/// Apart, so that an instruction count can be limited to it.
[[gnu::noinline]] void TakeOneAndPutItBack(PoolSceneObject& pool) {
    BridgingClass& instance = *pool.Get();
    // Moves the instance out of its parent, as a user of a cell would, so that putting it back
    // includes the cost of reparenting.
    instance.GetTransform().SetParent(nullptr, false);
    instance.PutSceneObject(true);
}

void TakeAndPutBack(benchmark::State& state) {
    Game game;
    const auto pool = game.CellPool(state.range(0));
    std::vector<BridgingClass*> instances(state.range(1));
    // All instances are taken before any is returned. Returning each at once would let the pool
    // hand out the same one again, and it would never hold the wanted number.
    for (BridgingClass*& instance : instances) instance = pool->Get();
    for (BridgingClass* instance : instances) instance->PutSceneObject(true);
    for ([[maybe_unused]] auto iteration : state) TakeOneAndPutItBack(*pool);
}

void CloneAndDestroy(benchmark::State& state) {
    Game game;
    const auto pool = game.CellPool(state.range(0));
    // This instance is not put back, nor is any in the loop, so the pool has no returned one to
    // reuse. The call also keeps the cost of the first instance out of the timing.
    pool->Get();
    for ([[maybe_unused]] auto iteration : state) {
        Destroy(&pool->Get()->Owner());
        // Sweeping in each iteration counts the freeing as part of the cost and keeps destroyed
        // objects from piling up.
        ObjectTable::Sweep();
    }
}

void TwoThousandEntriesAtOnce(benchmark::State& state) {
    constexpr int kCount = 2000;
    Game game;
    game.AskForTiles(kCount, int(state.range(0)));
    double longest = 0, frames = 0;
    // The single iteration runs as many frames as it takes for all entries to arrive, and keeps
    // the time of the slowest.
    for ([[maybe_unused]] auto iteration : state)
        for (; game.arrived < kCount; ++frames) longest = std::max(longest, game.RunFrame());
    state.counters["longest frame, ms"] = longest * 1000;
    state.counters["frames"] = frames;
}

void IdleWorkers(benchmark::State& state) {
    Game game;
    PacketDownLoadMgr& downloads = PacketDownLoadMgr::Instance();
    const auto table = std::make_shared<VersionTable>();
    downloads.imList.StartWorkers(1, table, downloads.allFileDic);
    downloads.imList1.StartWorkers(3, table, downloads.allFileDic);
    downloads.imList2.StartWorkers(1, table, downloads.allFileDic);
    game.AskForTiles(10, 8);
    // The clock counts processor time of the whole process, so this sleeping thread adds next to
    // nothing and the workers' use shows. With 0.05 s used during the one second of sleep, the
    // counter reads 5.
    const std::clock_t start = std::clock();
    for ([[maybe_unused]] auto iteration : state) std::this_thread::sleep_for(1s);
    state.counters["% of a core"] = 100.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
}

// Gives four runs, each number of children with each pool size, so growth with the size of the
// pool shows up.
BENCHMARK(TakeAndPutBack)->ArgNames({"children", "pooled"})->ArgsProduct({{0, 10}, {10, 10000}});
BENCHMARK(CloneAndDestroy)->ArgName("children")->Arg(0)->Arg(10);
// One iteration only, since the entries arrive once and a second pass would find nothing left to
// wait for.
BENCHMARK(TwoThousandEntriesAtOnce)->Arg(64)->Arg(192)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(IdleWorkers)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tamrel
