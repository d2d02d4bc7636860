#pragma once

#include "core/bridges/bridging_class.h"

namespace tamrel {

/// The bridge of pooled HUD objects, which are wanted again so often that they stay parked for longer.
class HudBridge : public BridgingClass {
public:
    void StartDelete() override { DeleteAfter(60); }
};

}  // namespace tamrel
