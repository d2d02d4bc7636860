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
    for (const size_t downloads : {1, 1}) {
        Ask();
        StepUntilLoaded("hero");
        EXPECT_EQ(Downloads(), downloads);
        Restart();
    }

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
    PacketDownLoadMgr::Instance().localVersionFile->AddDicObject(std::make_shared<VersionFileObject>(
        VersionRecord{.fileName = "hero.tamrel", .zipPosition = 6, .zipFileName = "all.pack", .zipLoad = true}));
    Ask();
    StepUntilLoaded("hero");
    EXPECT_FALSE(FileExists(Local("hero.tamrel")));
}

INSTANTIATE_TEST_SUITE_P(Kinds, BundleDownloads, testing::Bool());

}  // namespace
}  // namespace tamrel
