#pragma once

#include "engine/ui/layout/rect_transform.h"

namespace tamrel {

/// Lets a background overhang its anchors, and shifts it as the device is tilted.
class GravityBackground : public Component {
public:
    /// The one that woke last.
    static inline Ref<GravityBackground> Instance;

    float cur_x = 0, cur_y = 0;  ///< The tilt, from -1 to 1.
    Ref<RectTransform> rect;

    void SetActive(bool active) { Owner().SetActive(active); }

private:
    void Awake() override { Instance = this; }
    void Tick(const Frame& frame) override;

    Vector3 lowPassValue;
};

}  // namespace tamrel
