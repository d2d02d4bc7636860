/*
 * Moves its object after a target in `LateTick`, by the jump, easing or spring that `type`
 * selects, and places it right on the target when it would still lag too far. `Awake` also hands
 * the screen size to `BigWorld`.
 */
#include "world/cameras/camer_resou.h"

#include <algorithm>
#include <cmath>

#include "engine/host/device.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "world/big_world.h"

namespace tamrel {
namespace {

constexpr float kLongestLag = 2;

/// The exact course of a critically damped spring, so that it is stable at any frame rate.
Vector3 Spring(Vector3 from, Vector3 target, Vector3& velocity, float smoothingTime, float seconds) {
    // The floor avoids a division by zero. With a smoothing time of 0 the stiffness is 20000, and
    // the decay over an ordinary frame is practically 0, which puts the result on the target.
    const float stiffness = 2 / std::max(smoothingTime, 0.0001f), decay = std::exp(-stiffness * seconds);
    const Vector3 gap = from - target, drift = (velocity + stiffness * gap) * seconds;
    velocity = (velocity - stiffness * drift) * decay;
    return target + (gap + drift) * decay;
}

}  // namespace

void CamerResou::Awake() {
    Instance = this;
    // Later cameras reuse the first one's size, even if the screen has changed since.
    if (W == 0) {
        W = Service<Device>().ScreenSize().x;
        H = Service<Device>().ScreenSize().y;
    }
    BigWorld::SetWH(W, H);
    mmm___ = Owner().GetComponent<Camera>();
}

void CamerResou::LateTick(const Frame& frame) {
    if (!tf) return;
    const Vector3 target = tf->Position() + offset;
    const Vector3 next = Follow(GetTransform().Position(), target, frame);
    // Height does not count: a lag of 1.2 in x and 1.7 in z is about 2.08, so the camera jumps.
    GetTransform().SetPosition(std::hypot(next.x - target.x, next.z - target.z) <= kLongestLag ? next : target);
}

Vector3 CamerResou::Follow(Vector3 from, Vector3 target, const Frame& frame) {
    const float share = followSpeed * (type == kEase || type == kSpring ? frame.unscaledDelta : frame.delta);
    switch (type) {
        case kJump: return target;
        case kEase:
        // A speed of 10 closes 0.16 of the gap in 0.016 seconds. In a frame of 0.2 seconds the
        // share of 2 is cut to 1, which prevents overshooting.
        case kEaseInGameTime: return glm::mix(from, target, std::clamp(share, 0.0f, 1.0f));
        case kSpring:
        case kSpringInGameTime: return Spring(from, target, smoothDir, share, frame.delta);
        default: return from;
    }
}

}  // namespace tamrel
