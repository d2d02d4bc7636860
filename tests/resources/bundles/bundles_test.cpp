/*
 * Follows bundles through the manager from request to unloading. Ordinary bundles live by the
 * objects that hold them, and 2D bundles by their callbacks, with a delay after the last one.
 * Loading goes on over frames unless it is asked for at once, so the tests step time and then
 * check what is loaded, logged or called. The dependency table is read here too, both whole and
 * cut short.
 */
#include "engine/object/bind.h"
#include "formats/byte_writer.h"
#include "resources/bundles/restart_flag.h"
#include "resources/resource_fixture.h"

namespace tamrel {
namespace {

using testing::ElementsAre;

struct Holder : Shared {
    void OnReady(AssetBundleExternalFile&) { ++calls; }
    // Does nothing, but gives a second callback with the same target and another method.
    void OnOther(AssetBundleExternalFile&) {}

    int calls = 0;
};

class Bundles : public ResourceTest {
protected:
    static AssetBundleMgr& Manager() { return AssetBundleMgr::Instance(); }

    std::shared_ptr<AssetBundleExternalFile> Hold2d() {
        auto file = Manager().LoadBundle2d("hero.tamrel");
        file->AddAbCallBack(ready);
        return file;
    }

    std::shared_ptr<Holder> holder = std::make_shared<Holder>();
    // Bound to the object that holder owns, so it has to be declared after it: members are
    // initialized in order of declaration.
    AssetBundleExternalFile::Listener ready = Bind(holder.get(), &Holder::OnReady);
};

TEST_F(Bundles, TenOfEachKindStartInAFrame) {
    for (int i = 0; i < 11; ++i) {
        Manager().LoadABHandle(fmt::format("plain{}.tamrel", i), false);
        Manager().LoadBundle2d(fmt::format("model{}.tamrel", i));
    }
    // No such bundles exist, so each start leaves a log entry. Claiming takes entries away, which
    // gives 10, 1, 0 for the plain ones; the model entries are counted without being claimed and
    // add up to 10, 11, 11. Each kind has its own limit, or the first frame would show fewer than
    // 10 of both.
    for (const int expected : {10, 1, 0}) {
        Step();
        EXPECT_EQ(ClaimLogged(".tamrel  ab包不存在"), expected);
        EXPECT_EQ(LogEntriesWith("/model").size(), expected == 10 ? 10u : 11u);
    }
}

TEST_F(Bundles, TheLastHolderUnloadsAllButShadersWhichGoWithTheManager) {
    const auto other = std::make_shared<Holder>();
    for (const std::string path : {"ui/bag", "shader/water"}) {
        WriteBundle(path);
        const auto handle = Manager().LoadABHandle(path + ".tamrel", true);
        handle->AddHoldObject(*holder);
        handle->AddHoldObject(*other);
        handle->RemoveHoldObject(*holder);
        EXPECT_TRUE(Loaded(path));
        handle->RemoveHoldObject(*other);
    }
    EXPECT_FALSE(Loaded("ui/bag"));
    EXPECT_TRUE(Loaded("shader/water"));
    // Loaded again after its unloading, and done on return because it was asked for at once. It
    // has no holder this time, so it goes with the manager, like the shader.
    EXPECT_TRUE(Manager().LoadABHandle("ui/bag.tamrel", true)->IsDone());
    Destroy(&Manager().Owner());
    EXPECT_THAT(Bundle::All(), testing::IsEmpty());
}

TEST_F(Bundles, OneThatArrivesDuringARestartIsUnloadedWithoutACall) {
    WriteBundle("ui/bag");
    Manager().LoadABHandle("ui/bag.tamrel", false)->AddAbCallBack([](AssetBundleHandle&) { ADD_FAILURE(); });
    RestartFlag::ResetValue = true;
    // The awaited log entry says that a bundle was not released on the return to login or
    // character selection. The flag is static and has to be cleared afterwards, or it would reach
    // into later tests.
    StepUntil([] { return ClaimLogged("返回登录或者选角 没有释放的AB包") > 0; });
    RestartFlag::ResetValue = false;
    EXPECT_FALSE(Loaded("ui/bag"));
}

TEST_F(Bundles, ACutDependencyTableKeepsWhatWasReadAndLeavesNoEmptyPlaces) {
    ByteWriter table;
    table.WriteCount(2).WriteVarString("a.tamrel").WriteCount(1).WriteVarString("b.tamrel");
    // Writes a copy with a second entry to complete the count of 2, so that table itself keeps
    // just the first entry and can get a different ending below.
    WritePackaged("Android/ref.ref", ByteWriter(table).WriteVarString("z.tamrel").WriteCount(0).Finish());
    Manager().DepsAB();
    EXPECT_THAT(Manager().GetDep("a.tamrel"), ElementsAre("b.tamrel"));

    // The entry promises 3 names, but the second announces 8 bytes and the data stops after 4. The
    // result must be the one name that was read, without blanks for the other two. The length and
    // the text are separate literals because the d would otherwise be read as part of the hex
    // escape.
    table.WriteVarString("c.tamrel")
        .WriteCount(3)
        .WriteVarString("b.tamrel")
        .Append(
            "\x08"
            "d.ta");
    WriteFile(Local("ref.ref"), table.View());
    Manager().DepsAB();
    EXPECT_LOGGED("ref.ref");
    EXPECT_THAT(Manager().GetDep("c.tamrel"), ElementsAre("b.tamrel"));
    EXPECT_THAT(Manager().GetDep("unknown.tamrel"), ElementsAre());
}

TEST_F(Bundles, A2DBundleStaysThreeSecondsAfterItsLastHolder) {
    WriteBundle("hero");
    const auto file = Hold2d();
    StepUntil([&] { return holder->calls == 1; });
    file->RemoveAbCallBack(ready);
    Step(1, 2.9);
    // The new callback comes within the 3 seconds and is called at once, as the bundle is still
    // loaded. It also ends the countdown, so 10 seconds more change nothing.
    Hold2d();
    EXPECT_EQ(holder->calls, 2);
    Step(1, 10);
    EXPECT_TRUE(Loaded("hero"));

    // Any callback of the same target stands for it.
    file->RemoveAbCallBack(Bind(holder.get(), &Holder::OnOther));
    Step(1, 2.9);
    EXPECT_TRUE(Loaded("hero"));
    // Brings the time without a callback to 3.1 seconds, just past the limit.
    Step(1, 0.2);
    EXPECT_FALSE(Loaded("hero"));

    Hold2d();
    StepUntil([&] { return holder->calls == 3; });
}

TEST_F(Bundles, A2DBundleUnloadedOnItsWayCallsNobodyAndGoesLater) {
    WriteBundle("hero");
    // The unloading is asked for before the bundle has arrived. Loading still runs to its end, the
    // callback that was added stays silent, and the bundle goes after the usual 3 seconds.
    Hold2d()->UnloadEngineAssetBundle();
    StepUntilLoaded("hero");
    Step(1, 3.1);
    EXPECT_FALSE(Loaded("hero"));
    EXPECT_EQ(holder->calls, 0);
}

}  // namespace
}  // namespace tamrel
