/*
 * Measures how fast frames travel from a loopback socket through the engine to a Lua callback.
 * Each iteration loads the script, connects a client and starts a thread that sends a prebuilt
 * stream, while the main thread runs engine frames until the script has counted the bytes of every
 * body.
 */
#include <thread>

#include <benchmark/benchmark.h>

#include "engine/runtime/runtime.h"
#include "engine/script/lua_machine.h"
#include "net_platform/link/socket_client.h"
#include "net_platform/link/types.h"
#include "support/loopback.h"
#include "support/temp_folder.h"

namespace tamrel {
namespace {

constexpr int kFrames = 2'000'000;
constexpr size_t kPiece = 64 << 10;

/// All bodies differ, so Lua makes a new string of each.
Bytes MakeStream() {
    Bytes stream;
    uint32_t random = 1;
    std::array<uint32_t, 16> body;
    for (int i = 0; i < kFrames; ++i) {
        for (uint32_t& word : body) word = random = random * 1664525 + 1013904223;
        stream += WriteFrame({i % 100, static_cast<int16_t>(i), {reinterpret_cast<char*>(body.data()), sizeof body}});
    }
    return stream;
}

/// From a loopback socket to a script's "OnMessage", with the engine's frames unpaced.
void FramesToLua(benchmark::State& state) {
    // Static, because the library calls this function several times and the stream needs building
    // only once.
    static const Bytes stream = MakeStream();
    const TempFolder folder;
    Runtime runtime({.dataFolder = folder / "data"});
    RegisterLinkTypes(runtime.engine.Types());
    const LuaMachine machine({});
    const char* source = R"(
        bytes = 0
        return {OnConnectSuccess = function() end,
                OnMessage = function(self, id, sequence, body) bytes = bytes + #body end}
    )";
    LoopbackListener listener;
    for ([[maybe_unused]] auto iteration : state) {
        // Running the chunk sets the global count back to 0, so the wait below sees this
        // iteration's bytes alone: 2,000,000 * 64 = 128,000,000, which fits an int.
        SocketClient& client = SocketClient::New(machine.Load(source, "bench").Call<LuaTable>());
        client.Connect("", "127.0.0.1", listener.Port());
        const std::jthread sender([peer = listener.Accept()] {
            for (size_t at = 0; at < stream.size(); at += kPiece) peer->Send(ByteView(stream).substr(at, kPiece));
        });
        while (machine.Globals().Get<int>("bytes") < kFrames * 64) runtime.engine.RunFrame(0);
        Destroy(&client);
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
}

BENCHMARK(FramesToLua)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(7)->DisplayAggregatesOnly();

}  // namespace
}  // namespace tamrel
