#pragma once

#include "engine/scene/edit_mode.h"
#include "engine/scene/engine.h"

namespace tamrel {

class Gizmos;

/// A component that derives from this also wakes and runs in edit mode.
class RunsInEditMode {
public:
    virtual ~RunsInEditMode() = default;

    /// Every frame in which the scene view is drawn.
    virtual void DrawGizmos(Gizmos& /*gizmos*/) {}
};

inline bool InEditMode() {
    return Engine::FindService<EditMode>() != nullptr;
}

}  // namespace tamrel
