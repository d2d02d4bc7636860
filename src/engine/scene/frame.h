#pragma once

#include <cstdint>

namespace tamrel {

/// The times of one frame, in seconds. Scaled time is game time: it follows the engine's time scale.
struct Frame {
    int64_t number = 0;
    float delta = 0;
    float unscaledDelta = 0;
    double time = 0;
    double unscaledTime = 0;
};

/// The points of a frame at which the engine's services work, in order. Components' first-frame, fixed-step and
/// per-frame callbacks, timers and routines run between `Pointer` and `Tweens`; their late callbacks before `Late`.
enum class Phase { Input, Pointer, Tweens, Animation, Late, Layout, Render, Present, Count };

/// The frame that is running, or that ran last.
const Frame& CurrentFrame();

}  // namespace tamrel
