#include "world/cameras/circle.h"

#include <cmath>
#include <numbers>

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
    if (parentScale == 0) throw Error("parentScale must not be 0");
    const double radius = grids * 0.01 * kCellWidth / parentScale;
    LR->points.clear();
    for (int i = 0; i <= n; ++i) {
        const double angle = 2 * std::numbers::pi * i / n;
        LR->points.emplace_back(radius * std::sin(angle), radius * std::cos(angle), 0);
    }
}

}  // namespace tamrel
