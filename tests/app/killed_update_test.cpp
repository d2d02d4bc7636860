/*
 * Kills or stops the real client in the middle of an update and checks what it leaves behind.
 * Release() publishes a version of the 120 files through the content server, and Start() runs the
 * client as a child process on the folders under `device`. These outlive each run, so a later
 * start carries on from what an earlier one left. The game script quits with code 7 once it runs,
 * which tells a finished update from a client that ended in some other way.
 */
#include <csignal>

#include "support/child_process.h"
#include "support/emulator.h"
#include "support/expect.h"
#include "support/test_content.h"
#include "support/wait.h"

namespace tamrel {
namespace {

using namespace testing;

/// The real client, with a game that quits as soon as it starts.
class KilledUpdate : public Test {
protected:
    static constexpr int kFiles = 120;
    static constexpr int kGameStarted = 7;

    KilledUpdate() {
        content.Write("scripts/Main.lua", "");
        content.Write("scripts/Mgr/GameApp.lua", fmt::format("GameApp = {{}} Engine.Quit({})", kGameStarted));
    }

    // Both versions of a file have the same length and differ in every byte, so a mix of old and
    // new shows in the MD5 but not in the size. File 0 has 1000 bytes, file 119 has 60500.
    static Bytes Body(int file, int version) { return Bytes(1000 + file * 500, static_cast<char>(version)); }
    std::string Local(int file) const { return device / fmt::format("data/Android/{}", file); }

    void Release(int version) {
        content.Write("pack.json", fmt::format(R"({{"version": {}, "packaged": ["1?"]}})", version));
        for (int file = 0; file < kFiles; ++file) content.Write(fmt::format("files/{}", file), Body(file, version));
        content.Publish(device / "app");
    }

    ChildProcess Start() const {
        std::vector<std::string> command = ProgramCommand(TAMREL_PROGRAMS "/tamrel");
        command.insert(command.end(), {"run", "--app", device / "app", "--data", device / "data", "--headless",
                                       "--size", "160x90", "--step", "0.02"});
        return {command, device / "log"};
    }

    // Gives -1, which no test expects, if the client has not ended when the wait is over.
    static int Await(ChildProcess& client) {
        WaitUntil([&] { return client.ExitCode().has_value(); });
        return client.ExitCode().value_or(-1);
    }

    void Play() const {
        ChildProcess client = Start();
        EXPECT_EQ(Await(client), kGameStarted) << ReadFile(device / "log");
    }

    TestContent content;
    HttpServer& server = content.server;
    TempFolder device;
};

TEST_F(KilledUpdate, LeavesEveryFileOldOrNewAndEndsWholeAtTheNextStart) {
    Release(1);
    Play();
    Release(2);
    // No run gets past this file, and each is killed with half of it written.
    server.Fail(content.PathOf("0", Body(0, 2)), {.stallAfter = 500}, HttpServer::kAlways);
    for (const size_t requests : {1, 2, 3, 4, 8, 15, 30, 45, 60, 80}) {
        const size_t before = server.Requests().size();
        int missing = 0;
        // Files 10 to 19 are left out, as they match the "1?" that pack.json lists as packaged.
        for (int file = 0; file < kFiles; ++file) missing += file / 10 != 1 && ReadFile(Local(file)) != Body(file, 2);
        ChildProcess client = Start();
        // A run may have fewer requests to make than the round asks for: with 5 files missing, the
        // wait is for 3 + 5 = 8 of them, not 80. The three are those that the last check of this
        // test names.
        WaitUntil([&] { return server.Requests().size() - before >= std::min<size_t>(requests, 3 + missing); });
        client.Signal(SIGKILL);
        EXPECT_EQ(Await(client), 128 + SIGKILL);
        for (int file = 0; file < kFiles; ++file)
            ASSERT_THAT(Md5OfFile(Local(file)), AnyOf(Md5Of(Body(file, 1)), Md5Of(Body(file, 2)))) << file;
    }

    server.ClearFaults();
    Play();
    for (int file = 0; file < kFiles; ++file) EXPECT_EQ(Md5OfFile(Local(file)), Md5Of(Body(file, 2))) << file;
    EXPECT_THAT(ListFiles(device / "data"), Each(Not(EndsWith(".partial"))));

    // Counted from here, so that the requests of the earlier runs stay out of the check.
    const size_t before = server.Requests().size();
    Play();
    const std::vector<SeenRequest> requests = server.Requests();
    for (size_t i = before; i < requests.size(); ++i)
        EXPECT_THAT(requests[i].path, AnyOf("/config.ini", "/lib/so.v1", "/v.vip2"));
}

TEST_F(KilledUpdate, QuitsInGoodOrderWhileADownloadIsRetried) {
    Release(1);
    for (const std::string& path :
         {std::string("/lib/so.v1"), std::string("/v.vip1"), content.PathOf("0", Body(0, 1))}) {
        // The fault of the round before would keep the client from getting as far as this path.
        server.ClearFaults();
        server.Fail(path, {.status = 503}, HttpServer::kAlways);
        const size_t before = server.Count(path);
        ChildProcess client = Start();
        WaitUntil([&] { return server.Count(path) >= before + 3; });
        client.Signal(SIGTERM);
        EXPECT_EQ(Await(client), 0) << path;
    }
}

}  // namespace
}  // namespace tamrel
