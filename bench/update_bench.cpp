/*
 * Times the client's update against a local nginx, once with everything to fetch and once with
 * nothing changed. Rig holds the folder, the server and the engine; its Update loads the local
 * table, starts the download and runs frames until the callback reports the end. The download
 * manager is a singleton that outlives an iteration, so both benchmarks reset it with the clock
 * paused.
 */
#include <algorithm>
#include <filesystem>
#include <random>

#include <benchmark/benchmark.h>

#include "base/path.h"
#include "core/config/config.h"
#include "engine/runtime/runtime.h"
#include "net_platform/desktop/desktop_host.h"
#include "resources/update/packet_down_load_mgr.h"
#include "support/nginx.h"

namespace tamrel {
namespace {

/// A client with unpaced frames, and nginx.
class Rig {
public:
    Rig() {
        runtime.engine.Provide<Host>(std::make_unique<DesktopHost>(folder / "app", folder / "data"));
        Config::InitPath();
    }

    void Update() {
        // The callback writes to this local by reference, which is valid because the function
        // returns only after the callback has run.
        bool done = false;
        PacketDownLoadMgr::Instance().LoadLocal();
        PacketDownLoadMgr::Instance().StartDownLoad([&] { done = true; }, "1", nginx.Url(), {}, true);
        while (!done) runtime.engine.RunFrame(1.0 / 60);
    }

    // The order of these members matters: the other two take paths inside the folder, and
    // destruction in reverse removes it last.
    TempFolder folder;
    Nginx nginx{folder / "server"};
    Runtime runtime{{.dataFolder = folder / "data"}};
};

/// 2,000 files of 4 to 256 KiB, into an empty data folder.
void FirstUpdate(benchmark::State& state) {
    Rig rig;
    std::vector<VersionRecord> records;
    std::mt19937 random;
    int64_t total = 0;
    for (uint32_t seed = 1; records.size() < 2000;) {
        seed = seed * 1664525 + 1013904223;
        // The first seed is 1015568748; shifted it is 3967065, the remainder is 96330 and the size
        // 100426. The largest size is 4096 + 258048 = 262144.
        Bytes bytes(4096 + (seed >> 8) % 258049, '\0');
        std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
        records.push_back({Md5Of(bytes), fmt::format("{:04}", records.size()), std::ssize(bytes), true, 1});
        rig.folder.Write("server/" + records.back().fileName + "1", bytes);
        total += std::ssize(bytes);
    }
    rig.folder.Write("server/v.vip1", WriteVersionList(records));

    for (auto _ : state) {
        rig.Update();
        state.PauseTiming();
        PacketDownLoadMgr::Reset();
        std::filesystem::remove_all(Config::PlatformFolder());
        state.ResumeTiming();
    }
    state.SetBytesProcessed(total * state.iterations());
}
BENCHMARK(FirstUpdate)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

/// A start at which so many files are listed and none has changed.
void UnchangedStart(benchmark::State& state) {
    Rig rig;
    PacketDownLoadMgr::Instance().LoadLocal();
    VersionTable& table = *PacketDownLoadMgr::Instance().localVersionFile;
    std::vector<VersionRecord> records;
    for (int64_t i = 0; i < state.range(0); ++i) {
        // File 250 becomes models/role/2/body_250.tamrel. The numbers are not padded, so role/10
        // sorts before role/2, and the records need the sort below before the list is written.
        const std::string name = fmt::format("models/role/{}/body_{}.tamrel", i / 100, i);
        records.push_back({Md5Of(name), name, 1000, i % 2 == 0, i});
        table.AddDicObject(std::make_shared<VersionFileObject>(records.back()));
        // The check looks for each file, and fetches one that is missing.
        WriteFile(PathUnder(Config::PlatformFolder(), name), Bytes(1000, 'x'));
    }
    // Saved to disk, because each iteration drops the manager and loads the table afresh.
    table.SaveFile();
    // As the packer writes it.
    std::ranges::sort(records, {}, &VersionRecord::fileName);
    rig.folder.Write("server/v.vip1", WriteVersionList(records));

    for (auto _ : state) {
        state.PauseTiming();
        PacketDownLoadMgr::Reset();
        state.ResumeTiming();
        rig.Update();
    }
}
BENCHMARK(UnchangedStart)->Arg(1)->Arg(30'000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
}  // namespace tamrel
