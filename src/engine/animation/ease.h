#pragma once

namespace tamrel {

/// How a tween gathers and loses speed. An "in" curve starts gently and an "out" curve ends gently.
enum class Ease {
    Unset,  ///< The default, which is `OutQuad`.
    Linear,
    // clang-format off
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// How far along a motion is after a fraction of its time: exactly 0 at the start and 1 at the end.
float Eased(Ease ease, float fraction);

}  // namespace tamrel
