#pragma once

#include "engine/scene/component.h"

namespace tamrel {

/// Stands for the UI's event system in the scene: while it is disabled or its object is inactive, the UI takes no
/// input.
class EventSystemSwitch : public Component {
private:
    void OnEnable() override { Suspend(false); }
    void OnDisable() override { Suspend(true); }
    void OnDestroy() override { Suspend(false); }

    static void Suspend(bool on);
};

}  // namespace tamrel
