#pragma once

#include "engine/scene/component.h"

namespace tamrel {

/// Marks the object under which a window goes when it is given no parent.
class UIRoot : public Component {
public:
    /// The one that woke last.
    static inline Ref<UIRoot> Instance;

private:
    void Awake() override { Instance = this; }
};

}  // namespace tamrel
