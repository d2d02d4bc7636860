/*
 * Passes the ticks of the frame on to the listeners of `FrameEvents`, and gives scripts their
 * waits by running each wait as a routine of this component.
 */
#include "engine/scene/script_loop.h"

#include "base/embedded_file.h"
#include "engine/scene/engine.h"
#include "engine/script/lua_machine.h"

namespace tamrel {

std::span<const EmbeddedFile> ScriptLoopPreludes();

namespace {

// Both parameters are taken by value, because the routine goes on after ResumeAfter has returned
// and must own them.
Routine CallAfterWaiting(Wait wait, Action action) {
    co_await wait;
    action();
}

}  // namespace

void ScriptLoop::Drive(LuaMachine& machine) {
    for (const EmbeddedFile& prelude : ScriptLoopPreludes()) machine.Load(prelude.bytes, prelude.path).Call(*this);
}

void ScriptLoop::ResumeAfter(Wait::Kind kind, double seconds, Action resume) {
    StartRoutine(CallAfterWaiting({kind, seconds}, std::move(resume)));
}

void ScriptLoop::FixedTick(const Frame& frame) {
    Service<FrameEvents>().fixedTick.Raise(frame.delta);
}

void ScriptLoop::Tick(const Frame& frame) {
    Service<FrameEvents>().tick.Raise(frame.delta);
}

void ScriptLoop::LateTick(const Frame& frame) {
    Service<FrameEvents>().lateTick.Raise(frame.delta);
}

}  // namespace tamrel
