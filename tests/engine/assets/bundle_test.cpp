/*
 * Loads bundles from files written to a temporary folder and checks lookup, unloading, damage and
 * asynchronous requests. The shared pack holds a bundle between foreign bytes, so loading it
 * depends on the right offset.
 */
#include "engine/assets/bundle.h"

#include "engine/assets/data_asset.h"
#include "support/test_engine.h"

namespace tamrel {
namespace {

class Bundles : public TestEngine {
protected:
    const Bytes bytes = BundleFile{"a", {{"texts/Hello", "txt", "hi"}, {"thing", "json", "{}"}}}.Write();
    // "padding" is seven bytes long, hence the offset 7 in the tests.
    const std::string pack = folder.Write("pack", "padding" + bytes + "more");
};

TEST_F(Bundles, LoadInPlaceAndGiveAssetsByNameAndType) {
    AssetStore& assets = Bundle::Load(pack, 7).Assets();
    DataAsset* hello = assets.Load<DataAsset>("texts/Hello");
    ASSERT_TRUE(hello);
    EXPECT_EQ(hello->bytes, "hi");
    // Names match without regard to case, either by the last part alone or by the full path with
    // its extension.
    for (const char* name : {"hello", "TEXTS/hello.txt"}) EXPECT_EQ(assets.Load<Object>(name), hello) << name;
    EXPECT_FALSE(assets.Load<SceneObject>("hello") || assets.Load<Object>("missing"));
    EXPECT_FALSE(assets.Load<SceneObject>("thing")->ActiveInHierarchy());
}

TEST_F(Bundles, TakeTheirObjectsWithThemOnlyWhenAsked) {
    for (const bool withObjects : {true, false}) {
        Bundle& bundle = Bundle::Load(pack, 7);
        const Ref<DataAsset> hello = bundle.Assets().Load<DataAsset>("hello");
        // Still pending when the bundle is unloaded; it must complete with no result, whether or
        // not the loaded objects go too.
        const auto late = bundle.LoadAssetAsync("thing", *registeredType<Object>);
        bundle.Unload(withObjects);
        Step();
        EXPECT_EQ(!hello, withObjects);
        EXPECT_TRUE(late->Done() && !late->Result());
    }
}

TEST_F(Bundles, AreRefusedWhereverTheyAreDamagedOrCut) {
    for (size_t i = 0; i < bytes.size(); ++i) {
        Bytes damaged = bytes;
        // Flips one bit of each byte in turn, so no position may escape the check.
        damaged[i] ^= 0x40;
        EXPECT_FAILS(Bundle::Load(folder.Write("damaged", damaged)), "damaged") << i;
        EXPECT_FAILS(Bundle::Load(folder.Write("cut", bytes.substr(0, i))), "cut") << i;
    }
}

TEST_F(Bundles, CompleteRequestsOnceWhetherWaitedForOrTaken) {
    for (const bool taken : {false, true}) {
        const auto request = Bundle::LoadAsync(pack, 7);
        int early = 0, late = 0;
        request->OnDone([&](LoadRequest&) { ++early; });
        EXPECT_FALSE(request->Done());
        // Asking for the result finishes the load at once, without a step.
        EXPECT_TRUE(!taken || request->ResultAs<Bundle>());
        StepUntil([&] { return early > 0; });
        // Added after completion, and still called exactly once.
        request->OnDone([&](LoadRequest& done) { late += done.ResultAs<Bundle>() != nullptr; });
        EXPECT_EQ(std::pair(early, late), std::pair(1, 1));
    }
    EXPECT_EQ(Bundle::All().size(), 2);

    // Unlike the direct load, a failed request gives null and logs the reason.
    EXPECT_FALSE(Bundle::LoadAsync(pack, 0)->Result());
    EXPECT_LOGGED("pack: it is not a bundle");
}

}  // namespace
}  // namespace tamrel
