#pragma once

#include "base/event.h"
#include "engine/scene/component.h"

namespace tamrel {

class LuaMachine;

/// The per-frame events that scripts listen to. Each passes the seconds that its step covers.
struct FrameEvents {
    Event<float> fixedTick, tick, lateTick;
};

/// Gives scripts a share of the frame: raises the `FrameEvents`, and resumes the routines of one machine.
class ScriptLoop : public Component {
public:
    /// Defines `Routine` and `Wait` in the machine. Its routines end with this component.
    void Drive(LuaMachine& machine);

    void ResumeAfter(Wait::Kind kind, double seconds, Action resume);

private:
    void FixedTick(const Frame& frame) override;
    void Tick(const Frame& frame) override;
    void LateTick(const Frame& frame) override;
};

}  // namespace tamrel
