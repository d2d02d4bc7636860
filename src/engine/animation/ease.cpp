#include "engine/animation/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace tamrel {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// Four parabolas, each a quarter as high as the next.
float Bounce(float t) {
    const float x = 2.75f * (1 - t);
    const auto arc = [x](float middle, float height) { return height - (x - middle) * (x - middle); };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 1 / 4.0f) : x < 2.5f ? arc(2.25f, 1 / 16.0f) : arc(2.625f, 1 / 64.0f);
}

/// The "in" curve of each family, in the order of `Ease`. The other two are its mirror images.
constexpr std::array<float (*)(float), 7> kCurves{
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return (std::exp2(10 * t) - 1) / 1023; },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); },
    Bounce,
};

}  // namespace

float Eased(Ease ease, float fraction) {
    if (fraction <= 0 || fraction >= 1) return fraction <= 0 ? 0 : 1;
    if (ease == Ease::Linear) return fraction;
    if (ease < Ease::InQuad || ease > Ease::InOutBounce) ease = Ease::OutQuad;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
    const auto curve = kCurves[index / 3];
    if (index % 3 == 0) return curve(fraction);
    if (index % 3 == 1) return 1 - curve(1 - fraction);
    return fraction < 0.5f ? curve(2 * fraction) / 2 : 1 - curve(2 - 2 * fraction) / 2;
}

}  // namespace tamrel
