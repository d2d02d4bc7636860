#include "world/cameras/circle.h"

#include <cmath>
#include <numbers>

#include "base/log.h"
#include "engine/scene/scene_object.h"
#include "formats/walkability.h"

namespace tamrel {
namespace {

constexpr int kMostSegments = 10'000;

}  // namespace

void Circle::Awake() {
    LR = Owner().GetComponent<LineRenderer>();
}

void Circle::ShowCircle(int grids, float parentScale) {
    if (!LR) return;
    if (n < 1 || n > kMostSegments) throw Error("n must be from 1 to {}, not {}", kMostSegments, n);
    // The product of whole numbers comes first, as the ring's size is given in cells.
    const double radius = static_cast<double>(int64_t{grids} * kCellWidth) * 0.01 / parentScale;
    LR->points.clear();
    for (int i = 0; i <= n; ++i) {
        const double angle = 2 * std::numbers::pi * i / n;
        LR->points.emplace_back(radius * std::sin(angle), radius * std::cos(angle), 0);
    }
    const bool drawable = std::isfinite(radius);
    if (drawable == hidByItself) ShowRing(drawable);
    if (!drawable)
        LogWarning("{}: a ring of {} cells under a parent of scale {} has no size that can be drawn, and is hidden",
                   Owner().Path(), grids, parentScale);
}

/// A parent of scale 0 makes a ring that no screen can hold, which stays hidden until one that fits comes.
void Circle::ShowRing(bool shown) {
    hidByItself = !shown;
    LR->SetEnabled(shown);
}

}  // namespace tamrel
