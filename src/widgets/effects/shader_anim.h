#pragma once

#include "engine/render/material.h"
#include "engine/ui/graphics/image.h"

namespace tamrel {

/// Runs "_TimeGo", in seconds, on a copy of its image's material; it is -1 while stopped. See "Tamrel/UI/Timed".
class ShaderAnim : public Component {
public:
    float lift_time = 5000;  ///< Of one run, in milliseconds.
    Ref<Image> img;
    bool IsStopAtLast = false;  ///< Runs on for ever, and has the shader hold its last state.

    void StartAnim(bool isstop);
    void StopAnim() { SetTime(kStopped); }

private:
    static constexpr float kStopped = -1;

    void Awake() override;
    void Tick(const Frame& frame) override;

    /// Null without an image.
    Material* OwnMaterial();
    void SetTime(float seconds);

    float tstart = kStopped;
    Owned<Material> copy;
};

}  // namespace tamrel
