/*
 * Times whole runs of the client as a child process, from launch to exit. The setup packs a tiny
 * app whose pack.json names a local HTTP server, then runs the client once; the timed loop reuses
 * the same data folder and alternates the scripted run with an empty one, so that slow drift of
 * the machine touches both.
 */
#include <chrono>
#include <filesystem>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "support/command.h"
#include "support/http_server.h"
#include "support/temp_folder.h"

namespace tamrel {
namespace {

// Two steps up from this executable: for /b/bench/x it gives /b, where both programs are looked
// up.
const std::string kPrograms = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();

double SecondsOf(const std::string& command) {
    const auto start = std::chrono::steady_clock::now();
    RunCommand(command);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The real program, with everything downloaded, until its "StartUp" ends the process; and in turn with that, the same
/// program drawing one empty frame and quitting. The counters are those of the fastest runs.
void StartUp(benchmark::State& state) {
    const TempFolder folder;
    HttpServer server;
    server.ServeFolder(folder / "out/server");
    folder.Write("source/pack.json", fmt::format(R"({{"url": "{}"}})", server.Url()));
    folder.Write("source/scripts/Main.lua", "");
    folder.Write("source/scripts/Mgr/GameApp.lua", R"(
        GameApp = { new = function(class) return class end }
        function GameApp:StartUp() require("ffi").cdef("void _exit(int);") require("ffi").C._exit(0) end)");
    RunCommand(fmt::format("'{}/tamrel-pack' '{}' '{}'", kPrograms, folder / "source", folder / "out"));

    const std::string client = fmt::format("exec '{}/tamrel' run --headless --step 0.016 --app '{}' --data '{}'",
                                           kPrograms, folder / "out/app", folder / "data");
    // This run is untimed and does the downloading.
    RunCommand(client);
    double whole = 1e9, empty = 1e9;
    for ([[maybe_unused]] auto run : state) {
        const double seconds = SecondsOf(client);
        // Only the scripted run counts as the iteration's time; the empty run reaches the results
        // through the counters. Runs of 0.12 s and 0.08 s give 120, 80 and a ratio of 1.5.
        state.SetIterationTime(seconds);
        whole = std::min(whole, seconds);
        empty = std::min(empty, SecondsOf(client + " --scene Intro --frames 1"));
    }
    state.counters = {{"start_up_ms", whole * 1000}, {"empty_ms", empty * 1000}, {"ratio", whole / empty}};
}
BENCHMARK(StartUp)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tamrel
