/*
 * Checks the pool of instances that scripts work with. A script requests a template, gets an
 * instance in a callback and later gives it back or deletes it; the pool hands returned instances
 * out again and drops its bundle when none is left. The scripts collect arrivals in the table
 * "got", whose length the C++ side reads, and the test clock decides about expiry and the time
 * budget of a frame.
 */
#include "engine/object/type_builder.h"
#include "resources/resource_fixture.h"

namespace tamrel {
namespace {

class Pools : public ResourceTest {
protected:
    Pools() {
        WriteBundle("ui/cell", {{"cell.json", R"({"components": {"BridgingClass": {}}})"}, {"bare.json", "{}"}});
        // Moves the test clock, so a callback can appear to take a given time.
        types.Static("Work").Function(
            "Spend", [this](double seconds) { clock.Advance(seconds); }, "seconds");
        // The instance is stored before onArrival runs, so one whose callback fails still counts
        // as delivered.
        RunLua(R"(
            got = {}
            function Ask(onArrival)
                local request = EnginePoolMgr.LoadPool("UI/Cell", "cell")
                request:AddFinish({Take = function(_, instance)
                    got[#got + 1] = instance
                    if onArrival then onArrival(instance) end
                end}, "Take")
                return request
            end)");
    }

    int Delivered() { return RunLua<int>("return #got"); }
};

TEST_F(Pools, InstancesAreReusedInTheOrderGivenBackAndTheLastOneTakesTheBundleWithIt) {
    RunLua("a, b, c = Ask(), Ask(), Ask()");
    StepUntilLoaded("ui/cell");
    ASSERT_EQ(Delivered(), 3);
    // got[2] goes back first and got[1] second. The extra PutSceneObject for got[1] must be
    // ignored, or the third new request would receive it again.
    RunLua("b:PutObject() a:PutObject() got[1]:PutSceneObject(true) Ask() Ask() Ask()");
    Step();
    RunLua("assert(got[4] == got[2] and got[5] == got[1] and got[6] ~= got[1], 'given back twice, handed out once')");

    StepSeconds(25, 1);
    // These are the four distinct instances, as got[4] and got[5] are the earlier got[2] and
    // got[1]. Their idle time starts here: still loaded after 19 seconds, gone after 21.
    RunLua("for i = 3, 6 do got[i]:PutSceneObject(true) end");
    StepSeconds(19, 1);
    EXPECT_TRUE(Loaded("ui/cell"));
    StepSeconds(2, 1);
    EXPECT_FALSE(Loaded("ui/cell"));
    EXPECT_EQ(CountOf<BridgingClass>(), 0u);
}

TEST_F(Pools, ARequestWithdrawnEarlyIsNeverAnswered) {
    RunLua("Ask():DeleteObject() Ask():PutObject()");
    StepUntilLoaded("ui/cell");
    EXPECT_EQ(Delivered(), 0);
    EXPECT_EQ(GameRoot::poolObject->Children().size(), 1u);
}

TEST_F(Pools, ARequestOutlivesThePoolThatItWasMadeFor) {
    RunLua("first = Ask() late = EnginePoolMgr.LoadPool('UI/Cell', 'cell')");
    StepUntilLoaded("ui/cell");
    // Deleting the only instance ends the pool and its bundle at once, while "late" exists but has
    // no callback yet. Its AddFinish has to load everything anew.
    RunLua("first:DeleteObject()");
    EXPECT_FALSE(Loaded("ui/cell"));
    RunLua("late:AddFinish({Take = function(_, instance) got[2] = instance end}, 'Take')");
    StepUntil([&] { return Delivered() == 2; });
}

TEST_F(Pools, AFrameDeliversForThirtyMillisecondsOrUntilAScriptFails) {
    RunLua("Ask()");
    StepUntilLoaded("ui/cell");
    RunLua("for _ = 1, 4 do Ask(function() Work.Spend(0.011) end) end Ask(function() error('oops') end) Ask()");
    // Three callbacks of 11 ms pass the 30 ms limit, so the first frame ends at 1 + 3 = 4. The
    // next delivers the fourth and the failing one, which ends it at 6, and the last request is
    // left for the third.
    for (const int delivered : {4, 6, 7}) {
        Step();
        EXPECT_EQ(Delivered(), delivered);
    }
    EXPECT_EQ(ClaimLogged("oops"), 1);
}

TEST_F(Pools, ASynchronousCopyHoldsItsBundleUntilItIsGivenBack) {
    RunLua("one = EnginePoolMgr.LoadPoolSync('ui/cell', 'cell') two = EnginePoolMgr.LoadPoolSync('ui/cell', 'cell')");
    // One copy is destroyed directly and the other given back; both ways must release the bundle.
    RunLua("SceneObject.Destroy(one.sceneObject)");
    EXPECT_TRUE(Loaded("ui/cell"));
    RunLua("two:PutSceneObject(true)");
    EXPECT_FALSE(Loaded("ui/cell"));
}

TEST_F(Pools, WhatIsNoTemplateGivesNothing) {
    // The first line gives the two log entries about an empty path or name. "bare" lacks the
    // BridgingClass component, so the pool refuses it while LoadPrefabSync still returns it. A
    // callback for it would raise, as Take is error.
    RunLua(R"(
        assert(EnginePoolMgr.LoadPool("ui/cell", "") == nil and EnginePoolMgr.LoadPoolSync(nil, "cell") == nil)
        assert(EnginePoolMgr.LoadPoolSync("ui/cell", "bare") == nil)
        assert(EnginePoolMgr.LoadPrefabSync("ui/cell", "bare") ~= nil)
        EnginePoolMgr.LoadPool("ui/cell", "bare"):AddFinish({Take = error}, "Take"))");
    Step(2);
    EXPECT_EQ(LogEntriesWith("路径或者预设 为空").size(), 2u);
    EXPECT_EQ(LogEntriesWith("请挂载BridgingClass").size(), 1u);
}

TEST_F(Pools, ClearingEndsTheInstancesInUseAndTheRequests) {
    RunLua("held = Ask()");
    StepUntilLoaded("ui/cell");
    // Still waiting when the pool is cleared, so it must never add a second instance to got.
    RunLua("Ask()");
    EnginePoolMgr::ClearCallBack();
    Step();
    // The request has outlived its instance, and PutObject must still work on it.
    RunLua("assert(#got == 1 and IsNull(got[1])) held:PutObject()");
    EXPECT_FALSE(Loaded("ui/cell"));
}

}  // namespace
}  // namespace tamrel
