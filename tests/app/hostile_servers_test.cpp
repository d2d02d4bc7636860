#include <csignal>

#include "base/digest.h"
#include "formats/library_manifest.h"
#include "support/child_process.h"
#include "support/emulator.h"
#include "support/expect.h"
#include "support/loopback.h"
#include "support/resident_memory.h"
#include "support/test_content.h"
#include "support/wait.h"

namespace tamrel {
namespace {

using namespace std::string_literals;

/// A zlib stream of `1 + 258 k` zero bytes in one block of fixed codes: a zero, then copies of 258 bytes from one
/// back. It stays small however much it unpacks to.
Bytes ZerosStream(uint64_t k) {
    Bytes stream = "\x78\x01"s;
    uint32_t bits = 0;
    int count = 0;
    const auto put = [&](uint32_t value, int width) {
        bits |= value << count;
        for (count += width; count >= 8; count -= 8, bits >>= 8) stream += static_cast<char>(bits & 0xFF);
    };
    // Codes go out from their highest bit; everything else from its lowest.
    const auto code = [&](uint32_t value, int width) {
        for (int bit = width - 1; bit >= 0; --bit) put(value >> bit & 1, 1);
    };
    put(1, 1);
    put(1, 2);
    code(0x30, 8);
    for (uint64_t i = 0; i < k; ++i) {
        code(0xC5, 8);
        code(0, 5);
    }
    code(0, 7);
    if (count) put(0, 8 - count);
    const uint32_t adler = static_cast<uint32_t>((1 + 258 * k) % 65521) << 16 | 1;
    for (int shift = 24; shift >= 0; shift -= 8) stream += static_cast<char>(adler >> shift & 0xFF);
    return stream;
}

/// The real client against servers that send more, or less, than a client can take on trust.
class HostileServers : public testing::Test {
protected:
    static constexpr int kTold = 7;

    void Publish(std::string_view startUp) {
        content.Write("scripts/Main.lua", "");
        content.Write("scripts/Mgr/GameApp.lua", fmt::format(R"(
            GameApp = {{}}
            function GameApp:new() return self end
            function GameApp:StartUp() {} end)",
                                                             startUp));
        content.Publish(device / "app");
    }

    ChildProcess Start(const std::vector<std::string>& more = {}) const {
        std::vector<std::string> arguments = ProgramCommand(TAMREL_PROGRAMS "/tamrel");
        arguments.insert(arguments.end(), {"run", "--app", device / "app", "--data", device / "data", "--headless",
                                           "--size", "160x90", "--step", "0.02"});
        arguments.insert(arguments.end(), more.begin(), more.end());
        return {arguments, device / "log"};
    }

    int Await(ChildProcess& client) const {
        // The emulator runs the client many times slower, and slower still beside other tests.
        using namespace std::chrono_literals;
        WaitUntil([&] { return client.ExitCode().has_value(); }, Emulated() ? 600s : 60s);
        const int code = client.ExitCode().value_or(-1);
        if (HasFailure()) ADD_FAILURE() << ReadFile(device / "log");
        return code;
    }

    TestContent content;
    HttpServer& server = content.server;
    TempFolder device;
};

TEST_F(HostileServers, AGameServerThatAnnouncesAHugeFrameLosesTheLinkAndTheScriptHearsOfIt) {
    LoopbackListener listener;
    Publish(fmt::format(R"(
        local hooks = {{}}
        function hooks:OnMessage() end
        function hooks:OnConnectSuccess() end
        function hooks:OnConnectFaild() Engine.Quit(1) end
        function hooks:OnDisconnect() end
        function hooks:OnServerDic(code) Engine.Quit(code == 10054 and {} or 2) end
        net = SocketClient.New(hooks)
        net:Connect("node", "127.0.0.1", {}))",
                        kTold, listener.Port()));
    ChildProcess client = Start();
    std::jthread filler([&] {
        const auto peer = listener.Accept();
        if (!peer || !peer->Send("\x77\x35\x94\x00\0\0\0\x01\0\x01"s)) return;
        for (const Bytes filling(1 << 20, 'x'); peer->Send(filling);) {
        }
    });
    EXPECT_EQ(Await(client), kTold);
    if (ResidentMemoryTells()) {
        EXPECT_LT(client.PeakResidentBytes(), size_t{300} << 20);
    }
    listener.Stop();
}

TEST_F(HostileServers, ALibraryThatUnpacksToAGibibyteIsRefusedAndFetchedAgainOnlyAfterPauses) {
    Publish("");
    const Bytes bomb = ZerosStream((uint64_t{1} << 30) / 258);
    LibraryManifest manifest{2};
    for (const std::string abi : {"x86", "arm64-v8a", "armeabi-v7a"}) {
        const std::string name = fmt::format("lib/{}/libgame.so", abi);
        manifest.Put({name, Md5Of(bomb), Md5Of("the library"), static_cast<int32_t>(bomb.size())});
        server.Serve(fmt::format("/{}2", name), bomb);
    }
    server.Serve("/lib/so.v1", manifest.Write());
    const auto fetches = [&] {
        size_t count = 0;
        for (const std::string abi : {"x86", "arm64-v8a", "armeabi-v7a"})
            count += server.Count(fmt::format("/lib/{}/libgame.so2", abi));
        return count;
    };

    // Pauses of 1, 2 and 4 s fit into these 10 s; the next would end at 15 s.
    ChildProcess client = Start({"--frames", "500"});
    EXPECT_EQ(Await(client), 0);
    // About 120 MB of its own and the 64 MiB into which it unpacks, which goes back to the system between attempts.
    if (ResidentMemoryTells()) {
        EXPECT_LT(client.PeakResidentBytes(), size_t{200} << 20);
    }
    EXPECT_GE(fetches(), 1u);
    EXPECT_LE(fetches(), 4u);
    EXPECT_THAT(ReadFile(device / "log"), HasSubstr("unpacks to more than"));
}

}  // namespace
}  // namespace tamrel
