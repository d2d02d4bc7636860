/*
 * Checks where the bundle manager gets the bytes of a bundle: over HTTP on first use, from the
 * local copy afterwards, or from inside a packaged pack. Each test asks the manager for a bundle,
 * steps the main loop until it is there, and judges by the server's request count, the local file
 * and the log.
 */
#include "resources/streaming_fixture.h"

namespace tamrel {
namespace {

/// Each test runs for a plain bundle and for a 2D one, which take the same way through different queues.
class BundleDownloads : public StreamingTest, public testing::WithParamInterface<bool> {
protected:
    BundleDownloads() { Publish({{"hero.tamrel", BundleBytes("hero")}}); }

    static void Ask() {
        if (GetParam())
            AssetBundleMgr::Instance().LoadBundle2d("hero.tamrel");
        else
            AssetBundleMgr::Instance().LoadABHandle("hero.tamrel", false);
    }

    size_t Downloads() { return server.Count(UrlOf("hero.tamrel")); }
};

TEST_P(BundleDownloads, AFileIsFetchedOnFirstUseAndAgainWhenItsChecksumFails) {
    EXPECT_EQ(Downloads(), 0u);
    // The first pass downloads. The second runs after a restart and finds the file on disk, so the
    // count stays at 1.
    for (const size_t downloads : {1, 1}) {
        Ask();
        StepUntilLoaded("hero");
        EXPECT_EQ(Downloads(), downloads);
        Restart();
    }

    // The damage is done after the restart and leaves the size unchanged, so only reading the
    // content can reveal it.
    File damaged(Local("hero.tamrel"), File::Mode::Update);
    damaged.WriteAt(damaged.Size() - 1, "?");
    Ask();
    StepUntilLoaded("hero");
    EXPECT_EQ(Downloads(), 2u);
    EXPECT_LOGGED("hero.tamrel");
}

TEST_P(BundleDownloads, AFileOfAPackagedPackIsReadInPlace) {
    Publish({});
    WritePackaged("Android/all.pack", "before" + BundleBytes("hero") + "after");
    // The empty version lists no such file, so its record is added by hand. Position 6 is the
    // length of "before", where the bundle starts in the pack.
    PacketDownLoadMgr::Instance().localVersionFile->AddDicObject(std::make_shared<VersionFileObject>(
        VersionRecord{.fileName = "hero.tamrel", .zipPosition = 6, .zipFileName = "all.pack", .zipLoad = true}));
    Ask();
    StepUntilLoaded("hero");
    EXPECT_FALSE(FileExists(Local("hero.tamrel")));
}

INSTANTIATE_TEST_SUITE_P(Kinds, BundleDownloads, testing::Bool());

using SynchronousRequest = StreamingTest;

TEST_F(SynchronousRequest, ReadsWhatIsThereAndFetchesAFileStillToComeForLater) {
    const Bytes stale = BundleBytes("hero", {{"old.txt", "old"}}), fresh = BundleBytes("hero");
    for (const bool hasOldCopy : {false, true}) {
        Publish({{"hero.tamrel", fresh}});
        if (hasOldCopy) WriteFile(Local("hero.tamrel"), stale);
        const auto handle = AssetBundleMgr::Instance().LoadABHandle("hero.tamrel", true);
        // With an old copy the synchronous handle is done at once, with the stale content. Without
        // one it stays open and the missing file is logged.
        EXPECT_EQ(handle->IsDone(), hasOldCopy);
        EXPECT_EQ(ClaimLogged("ab包不存在"), hasOldCopy ? 0 : 1);

        int calls = 0;
        handle->AddAbCallBack([&](AssetBundleHandle&) { ++calls; });
        StepUntil([&] { return !PacketDownLoadMgr::Instance().GetVersionFileObject("hero.tamrel") && calls == 1; });
        EXPECT_EQ(ReadFile(Local("hero.tamrel")), fresh) << hasOldCopy;
        // The URL ends in the version, which Publish raises, so each pass counts from zero.
        EXPECT_EQ(server.Count(UrlOf("hero.tamrel")), 1u) << hasOldCopy;
        RemoveFile(Local("hero.tamrel"));
    }
}

}  // namespace
}  // namespace tamrel
