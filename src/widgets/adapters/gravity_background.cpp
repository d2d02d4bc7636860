/*
 * Smooths the accelerometer reading in each tick, turns it into a tilt, and slides an oversized
 * rectangle by that tilt.
 */
#include "widgets/adapters/gravity_background.h"

#include "engine/host/device.h"
#include "engine/scene/engine.h"

namespace tamrel {
namespace {

constexpr float kSensorInterval = 1 / 60.f, kFilterSeconds = 0.05f;
constexpr float kRestingTilt = -0.5f;  // Of a device held at a reading angle.

}  // namespace

void GravityBackground::Tick(const Frame&) {
    // The new reading weighs (1/60) / 0.05, or one third, in each tick, however long the frame
    // was.
    lowPassValue = glm::mix(lowPassValue, Service<Device>().input.Acceleration(), kSensorInterval / kFilterSeconds);
    cur_x = glm::clamp(lowPassValue.x * 2, -1.f, 1.f);
    // A reading of -0.5 gives 0, while 0 gives 1 and -1 gives -1.
    cur_y = glm::clamp((lowPassValue.y - kRestingTilt) * 2, -1.f, 1.f);
    const Vector2 tilt(cur_x, cur_y), travel(113.5f, 64);
    // The rectangle is 227 by 128 units larger than its anchors' area at any tilt. At tilt 1 its
    // low edges just meet that area, so the clamping above keeps a gap from opening.
    if (rect) rect->SetOffsets((tilt - 1.f) * travel, (tilt + 1.f) * travel);
}

}  // namespace tamrel
