#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

#include "resources/bundles/asset_bundle_mgr.h"
#include "support/nginx.h"
#include "update_fixture.h"

namespace tamrel {
namespace {

using namespace testing;

class ResourceUpdate : public UpdateFixture {
protected:
    /// Publishes the file "a" with this content, and gives its path on the server.
    std::string Release(const Bytes& bytes) {
        content.Write("files/a", bytes);
        content.Publish(folder / "app");
        return content.PathOf("a", bytes);
    }

    static void ExpectNoTemporaries() {
        EXPECT_THAT(ListFiles(Config::persistentDataPath), Each(Not(EndsWith(".partial"))));
    }
};

TEST_F(ResourceUpdate, FetchesOnlyWhatChanged) {
    content.Write("files/地图 #1?.bytes", "odd name");
    content.Write("files/empty", "");
    Release("one");
    Update();
    EXPECT_TRUE(content.checked);
    EXPECT_EQ(ReadFile(Local("地图 #1?.bytes")), "odd name");
    EXPECT_EQ(ReadFile(Local("empty")), "");
    EXPECT_EQ(shown.front(), "更新|数据0.00mb/0.00mb|0.00");
    EXPECT_EQ(shown.back(), "进入|登录中|0.80");

    const size_t first = server.Requests().size();
    Update();
    EXPECT_EQ(server.Requests().size(), first + 1);

    content.Write("pack.json", R"({"version": 2})");
    Release("two");
    Update();
    EXPECT_EQ(server.Requests().size(), first + 3);
    EXPECT_EQ(ReadFile(Local("a")), "two");
    RunLua(R"(
        local downloads = PacketDownLoadMgr.Instance
        assert(downloads.NeedDownCount == 3 and downloads.curNeedDown == 3)
        assert(downloads.localVersionFile.checkVersion == 2 and downloads.localVersionFile.list.Count == 6)
        assert(downloads:GetLocalVersion("a").fileCount == 3 and downloads:GetVersionFileObject(nil) == nil))");
}

TEST_F(ResourceUpdate, WritesTheTableWholeOnlyWhenAStartChangedIt) {
    const auto identity = [] {
        struct stat status {};
        EXPECT_EQ(stat(Local(kVersionTableName).c_str(), &status), 0);
        return std::pair(status.st_ino, status.st_mtim.tv_nsec);
    };
    Release("one");
    Update();
    const auto written = identity();
    Update();
    EXPECT_EQ(identity(), written);

    content.Write("pack.json", R"({"version": 2})");
    Release("two");
    Update();
    EXPECT_NE(identity(), written);
    Update();
    EXPECT_EQ(ReadFile(Local("a")), "two");
    EXPECT_TRUE(RunLua<bool>("return PacketDownLoadMgr.Instance.localVersionFile.checkVersion == 2"));
}

TEST_F(ResourceUpdate, RunsAgainstNginx) {
    content.Write("pack.json", R"({"packaged": ["luabyte/*"]})");
    content.Write("scripts/Main.lua", "answer = 42");
    content.Write("bundles/ui/bag.json", R"({"components": {"Image": {"sprite": "@UI/Common#panel"}}})");
    content.Write("bundles/ui/common.json", R"(["@fonts#main", "@ui/bag#bag", "@everyone #1"])");
    content.Write("bundles/fonts.txt", "");
    for (int i = 0; i < 120; ++i) content.Write(fmt::format("files/many/{} x", i), Bytes(i * 1000, 'x'));
    const Nginx nginx(content.folder / "out/server");
    Pack(content.folder / "source", content.folder / "out", nginx.Url());
    WriteFolder(folder / "app", ReadFolder(content.folder / "out/app"));

    Update();
    for (const auto& [name, bytes] : PackResources(content.folder / "source").files)
        EXPECT_EQ(ReadFile(Local(name)), bytes);
    EXPECT_THAT(AssetBundleMgr::Instance().GetDep("ui/bag.tamrel"), ElementsAre("fonts.tamrel", "ui/common.tamrel"));
    EXPECT_EQ(RunLua<int>("return answer"), 42);
}

TEST_F(ResourceUpdate, KeepsTheOldFileThroughBadAnswers) {
    const std::pair<HttpFault, const char*> cases[] = {
        {{.cutAfter = 10}, "bytes remaining"},
        {{.hideLength = true, .cutAfter = 10}, "expected 1000 bytes, got 10"},
        {{.reset = true, .cutAfter = 10}, "127.0.0.1"},
        {{.corruptAt = 500}, "expected the MD5"},
        {{.status = 503}, "HTTP status 503"},
        {{.status = 404}, "HTTP status 404"},
    };
    char fill = 'a';
    Release(Bytes(1000, fill));
    Update();
    for (const auto& [fault, message] : cases) {
        const Bytes old(1000, fill), fresh(1000, ++fill);
        const std::string path = Release(fresh);
        server.Fail(path, fault, HttpServer::kAlways);
        content.StartUpdate();
        AwaitRequests(path, 4);
        EXPECT_EQ(ReadFile(Local("a")), old) << message;
        EXPECT_EQ(Downloads().GetLocalVersion("a")->md5, Md5Of(old));

        server.ClearFaults();
        AwaitUpdate();
        EXPECT_EQ(ReadFile(Local("a")), fresh);
        EXPECT_LOGGED(message);
        ExpectNoTemporaries();
    }
}

TEST_F(ResourceUpdate, OutlastsStallsAndRefusals) {
    const std::string path = Release(Bytes(1000, 'x'));
    server.Fail("/v.vip1", {.stall = true});
    server.Fail(path, {.stallAfter = 10});
    server.Refuse(true);
    content.StartUpdate();
    StepUntil([] { return ClaimLogged("onnect") > 0; });
    server.Refuse(false);
    StepUntil([&] {
        if (server.Count("/v.vip1") == 1 || server.Count(path) == 1) clock.Advance(1);
        return content.updated;
    });
    EXPECT_EQ(ReadFile(Local("a")), Bytes(1000, 'x'));
    EXPECT_LOGGED("timed out");
    ClaimLogged("onnect");
}

TEST_F(ResourceUpdate, OutlastsAFullDisk) {
    Release("old");
    Update();
    const std::string path = Release(Bytes(8 << 20, 'x'));

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{4 << 20, roomy.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    content.StartUpdate();
    AwaitRequests(path, 3);
    EXPECT_EQ(ReadFile(Local("a")), "old");

    setrlimit(RLIMIT_FSIZE, &roomy);
    AwaitUpdate();
    EXPECT_EQ(Md5OfFile(Local("a")), Md5Of(Bytes(8 << 20, 'x')));
    EXPECT_LOGGED("cannot write");
    ExpectNoTemporaries();
}

TEST_F(ResourceUpdate, RefusesAnUntrustedCertificate) {
    HttpServer impostor(HttpServer::Scheme::SelfSignedHttps);
    Downloads().StartDownLoad({}, "1", impostor.Url(), {}, true);
    StepUntil([] { return ClaimLogged("certificate") > 0; });
    PacketDownLoadMgr::Reset();
    ClaimLogged("certificate");
    EXPECT_THAT(impostor.Requests(), IsEmpty());
}

TEST_F(ResourceUpdate, StartsThirtyAFrameAndRunsFiftyAtOnce) {
    for (int i = 0; i < 120; ++i) content.Write(fmt::format("files/{}", i), "x");
    content.Publish();
    server.Fail("/v.vip1", {});
    server.Fail("*", {.stall = true}, HttpServer::kAlways);
    content.StartUpdate();
    StepUntil([&] { return content.checked; });
    for (const size_t running : {30, 50, 50}) {
        WaitUntil([&] { return server.Requests().size() > running; });
        EXPECT_EQ(server.Requests().size(), running + 1);
        Step();
    }
    server.ClearFaults();
    server.Release();
    AwaitUpdate();
}

TEST_F(ResourceUpdate, HaltsAtAListThatIsMissingOrDamagedAndChangesNothing) {
    Release("old");
    Update();
    Release("new");
    const Bytes list = ReadFile(content.folder / "out/server/v.vip1");
    server.Fail("/v.vip1", {.status = 404});
    server.Serve("/v.vip1", list.substr(0, list.size() - 1));
    for (const char* reason : {"找不到", "ends early"}) {
        shown.clear();
        content.StartUpdate();
        StepUntil([&] { return !shown.empty(); });
        Step(3);
        EXPECT_THAT(shown, ElementsAre("更新失败|无法读取版本列表|0.00"));
        EXPECT_FALSE(content.checked || content.updated);
        EXPECT_EQ(ReadFile(Local("a")), "old");
        EXPECT_LOGGED(reason);
        ClaimLogged("无法读取版本列表");
    }
}

TEST_F(ResourceUpdate, LeavesOutEscapingNamesAndTakesEveryKindOfDigest) {
    Release("");
    server.Serve("/v.vip1", WriteVersionList({{"x", "../outside", 1, true, 7},
                                              {"9DD4E461268C8034F5C8564E155C67A6", "upper", 1, true, 7},
                                              {"release-3", "label", 1, true, 7}}));
    for (const char* path : {"/outside7", "/upper7", "/label7"}) server.Serve(path, "x");
    Update();
    EXPECT_LOGGED("../outside");
    EXPECT_FALSE(FileExists(Local("../outside")));
    EXPECT_EQ(ReadFile(Local("upper")) + ReadFile(Local("label")), "xx");
}

TEST_F(ResourceUpdate, NeedsNothingFromAServerOlderThanTheApp) {
    content.Write("pack.json", R"({"version": 5, "packaged": ["a"]})");
    Release("packaged");
    content.Write("pack.json", R"({"version": 4, "onDemand": ["b"]})");
    content.Write("files/a", "older");
    content.Write("files/b", "later");
    content.Publish();
    Update();
    EXPECT_EQ(ReadFile(Local("a")), "packaged");
    EXPECT_TRUE(Downloads().GetLocalVersion("a")->zipLoad);
    EXPECT_NE(Downloads().GetVersionFileObject("b"), nullptr);
    EXPECT_EQ(Downloads().allFileLength, 5);
}

TEST_F(ResourceUpdate, TriesAPackAgainThatCouldNotBeCopied) {
    content.Write("pack.json", R"({"version": 5, "packaged": ["a"]})");
    Release("packaged");
    const std::string pack = folder / fmt::format("app/Android/packs/{}.pack", DownloadVersionOf("packaged"));
    RemoveFile(pack);
    Downloads().LoadLocal();
    EXPECT_LOGGED(".pack");
    EXPECT_EQ(Downloads().GetLocalVersion("a"), nullptr);

    WriteFile(pack, "packaged");
    Downloads().LoadLocal();
    EXPECT_EQ(ReadFile(Local("a")), "packaged");
    EXPECT_EQ(Downloads().localVersionFile->versionvalue, 5);
    EXPECT_EQ(Downloads().localVersionFile->checkVersion, 5);
}

TEST_F(ResourceUpdate, EndsWithTheSoftRestartWhereverItWaits) {
    const std::string path = Release("x");
    for (const std::string& stalled : {std::string("/v.vip1"), path}) {
        server.Fail(stalled, {.stall = true});
        content.StartUpdate();
        AwaitRequests(stalled, 1);
        PacketDownLoadMgr::Reset();
    }
    Step(3);
    EXPECT_FALSE(content.updated);
    EXPECT_EQ(Downloads().NeedDownCount, -1);
    EXPECT_FAILS(Downloads().StartDownLoad({}, "1.5", server.Url(), {}, true), "whole number");
}

}  // namespace
}  // namespace tamrel
