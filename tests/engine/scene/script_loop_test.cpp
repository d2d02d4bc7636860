/*
 * Checks in one script that routines wait, stop and fail independently of each other and of event
 * listeners.
 */
#include "support/test_engine.h"

namespace tamrel {
namespace {

using ScriptRoutines = TestEngine;

TEST_F(ScriptRoutines, WaitStopAndFailOnTheirOwn) {
    RunLua(R"(
        steps = {}
        local function note(step) steps[#steps + 1] = step .. Time.frame end
        Routine.Start(function() Wait.NextFrame() error("broken routine") end)
        Routine.Stop(Routine.Start(function() Wait.NextFrame() note("stopped") end))
        Routine.Wrap(function(name)
            note(name)  Wait.EndOfFrame()  note("end")  Wait.FixedStep()  note("fixed")  Wait.Seconds(0.5)  note("later")
        end)("begin")
        local function once() note("tick")  FrameEvents.tick:RemoveListener(once) end
        FrameEvents.tick:AddListener(once))");
    Step(40);
    // Wrap runs up to its first wait at once, in frame 0. The half second takes 30 frames, from 2
    // to 32, and the tick listener removes itself after one call.
    EXPECT_EQ(RunLua<std::string>("return table.concat(steps, ' ')"), "begin0 tick1 end1 fixed2 later32");
    EXPECT_LOGGED("broken routine\nstack traceback:");
    // This chunk runs outside any routine, so there is nothing to suspend.
    EXPECT_FAILS(RunLua("Wait.Seconds(1)"), "test:1: only a routine can wait");
}

}  // namespace
}  // namespace tamrel
