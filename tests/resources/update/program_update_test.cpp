#include <semaphore>

#include "base/compression.h"
#include "base/limits.h"
#include "base/scope_exit.h"
#include "engine/io/job_pool.h"
#include "formats/library_manifest.h"
#include "net_platform/utility/mobile_utility.h"
#include "resources/update/app_package_update.h"
#include "resources/update/my_down_load_file_info_mgr.h"
#include "update_fixture.h"

namespace tamrel {
namespace {

using namespace testing;

class LibraryUpdate : public UpdateFixture {
protected:
    LibraryUpdate() {
        content.Write("libraries/" + abi + "/libgame.so", "code");
        content.Write("libraries/mips/libgame.so", "other code");
        content.Write("libraries/runtime-metadata.dat", "metadata");
        Release();
    }

    void Release() {
        content.Publish();
        AppConfig::ClearConfig();
        AppConfig::ReadConfigByString(ReadFile(content.folder / "out/server/config.ini"));
    }

    /// Tells whether start-up was told to go on, or else the window told that the update goes another way.
    bool Check() {
        bool goOn = false;
        const size_t before = shown.size();
        start = &SceneObject::New("Start");
        MyDownLoadFileInfoMgr::DownLoadSoLibs(*start, [&] { goOn = true; });
        StepUntil([&] { return goOn || shown.size() > before; });
        return goOn;
    }

    /// A damaged file is fetched again after a pause, which only frames that take time bring to an end.
    void StepInTimeUntil(FunctionRef<bool()> done) {
        WaitUntil([&] { return done() || (Step(), false); });
    }

    SceneObject* start = nullptr;
    const std::string abi = MobileUtility::GetCpuInfo();
    const std::string library = "/lib/" + abi + "/libgame.so";
};

TEST_F(LibraryUpdate, ReplacesWhatChangedAndRestartsAfterTheLastFile) {
    server.Serve(library + "1", Compress("forged"));
    server.Fail(library + "1", {.corruptAt = 3});
    EXPECT_FALSE(Check());
    StepInTimeUntil(
        [&] { return server.Count(library + "1") >= 3 && FileExists(folder / "data/runtime-metadata.dat"); });
    EXPECT_FALSE(FileExists(folder / "data/files/libgame.so") || FileExists(folder / "data/so.v") || restarts);
    server.Serve(library + "1", Compress("code"));
    StepInTimeUntil([&] { return restarts == 1; });
    EXPECT_LOGGED("错误");
    EXPECT_EQ(shown.front().substr(0, shown.front().find('|')), "引擎库下载");
    EXPECT_EQ(ReadFile(folder / "data/files/libgame.so"), "code");
    EXPECT_EQ(ReadFile(folder / "data/files/so.http"), ReadFile(content.folder / "out/server/lib/so.v1"));
    EXPECT_EQ(LibraryManifest::ByteToDic(ReadFile(folder / "data/so.v")).entries.size(), 2u);
    EXPECT_TRUE(Check());

    content.Write("pack.json", R"({"libraryVersion": 2})");
    content.Write("libraries/" + abi + "/libgame.so", "newer code");
    Release();
    EXPECT_FALSE(Check());
    StepUntil([&] { return restarts == 2; });
    EXPECT_EQ(ReadFile(folder / "data/files/libgame.so"), "newer code");
    EXPECT_EQ(server.Count("/lib/runtime-metadata.dat2"), 0u);
}

// A library is unpacked and checked by the job pool, here of one worker that the test holds: meanwhile the frames go
// on, and the file and the restart wait.
TEST_F(LibraryUpdate, UnpacksWhileTheFramesGoOn) {
    const auto gate = std::make_shared<std::binary_semaphore>(0);
    const ScopeExit open([&] { gate->release(); });
    engine.Provide(std::make_unique<JobPool>(1)).Post([gate] { gate->acquire(); });
    EXPECT_FALSE(Check());
    // The window says that everything has arrived and that nothing came in the last second.
    StepInTimeUntil([&] { return std::ranges::count(shown, "引擎库下载|速度0.00MB/s|1.00") > 0; });
    EXPECT_FALSE(FileExists(folder / "data/files/libgame.so") || restarts);
    gate->release();
    StepUntil([&] { return restarts == 1; });
    EXPECT_EQ(ReadFile(folder / "data/files/libgame.so"), "code");
}

TEST_F(LibraryUpdate, GoesOnWhenThereIsNothingToReplace) {
    server.Fail("/lib/so.v1", {.status = 500});
    server.Fail("/lib/so.v1", {.status = 404});
    EXPECT_TRUE(Check());
    EXPECT_LOGGED("HTTP status 500");
    EXPECT_LOGGED("找不到");

    folder.Write("data/runtime/runtime-metadata.dat", "metadata");
    folder.Write("data/so.v", "cut");
    EXPECT_TRUE(Check());
    EXPECT_LOGGED("so.v: the data ends early");

    RemoveFile(folder / "data/so.v");
    server.Serve("/lib/so.v1", LibraryManifest{1, {{"lib/" + abi + "/../../evil.so"}}}.Write());
    EXPECT_TRUE(Check());
    EXPECT_LOGGED("evil.so");
    EXPECT_FALSE(FileExists(folder / "data/so.v"));
}

TEST_F(LibraryUpdate, HaltsAtAnUnreadableManifestUnlessItIsNotNewer) {
    server.Serve("/lib/so.v1", "<html>Please log in to the hotel's network</html>");
    EXPECT_FALSE(Check());
    EXPECT_LOGGED("无法读取引擎库列表");

    folder.Write("data/so.v", LibraryManifest{1}.Write());
    Bytes damaged = LibraryManifest{1, {{"lib/" + abi + "/libgame.so"}}}.Write();
    damaged.resize(damaged.size() - 3);
    server.Serve("/lib/so.v1", damaged);
    EXPECT_TRUE(Check());
}

TEST_F(LibraryUpdate, AsksAgainForAManifestOnWhichNothingArrivesAndLetsTheFramesGoOn) {
    server.Fail("/lib/so.v1", {.stall = true});
    MyDownLoadFileInfoMgr::DownLoadSoLibs(SceneObject::New("Start"), [] {});
    StepUntil([&] { return server.Count("/lib/so.v1") == 1; });
    StepSeconds(Limits::Current().stallSeconds - 0.1);
    EXPECT_EQ(server.Count("/lib/so.v1"), 1u);
    StepSeconds(0.2);
    StepUntil([&] { return !shown.empty(); });
    EXPECT_EQ(shown.front().substr(0, shown.front().find('|')), "引擎库下载");
    EXPECT_EQ(server.Count("/lib/so.v1"), 2u);
    EXPECT_LOGGED("timed out");
}

TEST_F(LibraryUpdate, FetchesADamagedOrOversizedFileAgainOnlyAfterAGrowingPause) {
    const struct {
        Bytes served, published;
        std::string error;
    } cases[] = {{.served = Compress("code") + "x", .error = "longer than the"},
                 {.served = Compress("cod!"), .error = "expected the MD5"},
                 {.published = Bytes(Limits::Current().unpackedBytes + 1, '\0'), .error = "unpacks to more than"}};
    for (const auto& [served, published, error] : cases) {
        if (!published.empty()) {
            content.Write("libraries/" + abi + "/libgame.so", published);
            Release();
        }
        server.Serve(library + "1",
                     served.empty() ? ReadFile(content.folder / ("out/server" + library + "1")) : served);
        // Each pause is timed from the frame of the failure before it, which is therefore looked for after every frame
        // that takes time; then frames in which no time passes wait for the answer, however long it takes.
        size_t failures = 0;
        const auto awaitFailure = [&](int framesInTime) {
            const auto failed = [&] { return LogEntriesWith(error).size() == failures; };
            ++failures;
            for (int frame = 0; frame < framesInTime && !failed(); ++frame) Step();
            StepUntil(failed);
        };
        EXPECT_FALSE(Check());
        awaitFailure(0);
        for (const double pause : {1.0, 2.0, 4.0}) {
            // Failures rather than requests are counted: the transfer library may send one request again on a fresh
            // connection when the server has closed the one that it kept.
            StepSeconds(pause - 0.1);
            EXPECT_EQ(LogEntriesWith(error).size(), failures)
                << error << " came again before its pause of " << pause << ", after " << server.Count(library + "1")
                << " requests";
            awaitFailure(int(0.2 / kFrame));
        }
        Destroy(start);
        Step();
        ClaimLogged(error);
    }
}

using AppPackage = UpdateFixture;

TEST_F(AppPackage, IsInstalledOnlyWithTheRightDigestAndFetchedOnlyUntilThen) {
    const AppPackageUpdate::Package package{server.Url("/game.apk"), Md5Of("0123456789"), "2.0"};
    SceneObject& start = SceneObject::New("Start");
    server.Serve("/game.apk", "0123456789");
    server.Fail("/game.apk", {.corruptAt = 1});
    server.Fail("/game.apk", {.stallAfter = 5});
    EXPECT_FALSE(AppPackageUpdate::Begin(start, package));
    EXPECT_EQ(shown.front(), "版本更新|目标->2.0|0.10");
    StepUntil([] { return ClaimLogged("is not installed") > 0; });

    EXPECT_FALSE(AppPackageUpdate::Begin(start, package));
    StepUntil([&] { return shown.back() == "版本更新|进度->50.00%|0.50"; });
    EXPECT_THAT(LogEntriesWith("install the app package"), IsEmpty());
    server.Release();
    StepUntil([] { return ClaimLogged("install the app package") > 0; });

    EXPECT_TRUE(AppPackageUpdate::Begin(start, package));
    EXPECT_LOGGED("install the app package");
    EXPECT_THAT(server.Requests(), AllOf(SizeIs(2), Each(Field(&SeenRequest::query, StartsWith("v=")))));
}

}  // namespace
}  // namespace tamrel
