/*
 * Shakes camera views with sine and cosine swings that weaken as they go. `DoShake` starts one
 * routine for each camera; each routine writes its offset, under its own number, to the camera's
 * entry in `states`, and the camera shows the average of that entry. Cancelling stops the
 * routines, then resets the views at once or fades them out.
 */
#include "world/cameras/camera_shake.h"

#include <numbers>

#include <glm/gtc/quaternion.hpp>

#include "base/clock.h"
#include "engine/scene/engine.h"
#include "engine/scene/random.h"
#include "engine/scene/scene_object.h"

namespace tamrel {
namespace {

constexpr float kWeakest = 0.001f;

// A kind of motion that is not in use has no say, and the first kind to fade ends the shake. At a
// distance of 0.1 movement fades at a strength of 0.01, which a decay of 0.2 reaches after 21
// swings.
bool HasFaded(const ShakeSettings& shake, float strength) {
    const bool turns = shake.rotationAmount != Vector3(), moves = shake.shakeAmount != Vector3() && shake.distance != 0;
    return (turns && strength <= kWeakest) || (moves && shake.distance * strength <= kWeakest);
}

}  // namespace

CameraShake::ShakeState CameraShake::Shaken::Average() const {
    // The sum starts from a zero quaternion, not the identity, so that it adds no rotation of its
    // own. At least one shake must be running, or a zero sum would be normalized; the caller adds
    // its own first.
    ShakeState sum{{}, Quaternion(0, 0, 0, 0)};
    for (const auto& [number, state] : running) {
        sum.position -= state.position / static_cast<float>(running.size());
        // A rotation and its negation are the same, so keep the sum in one hemisphere.
        sum.rotation += glm::dot(state.rotation, sum.rotation) > 0 ? state.rotation : -state.rotation;
    }
    return {sum.position, glm::normalize(sum.rotation)};
}

void CameraShake::Shaken::Show(const ShakeState& offset) {
    shown = offset;
    if (!camera) return;
    // Without the reset, the offset would pile up on that of the frame before. Multiplying from
    // the left applies it in view space.
    camera->ResetViewMatrix();
    camera->SetViewMatrix(Compose(offset.position, offset.rotation, {1, 1, 1}) * camera->ViewMatrix());
}

void CameraShake::DoShake(const ShakeSettings& shake, const Action& callback) {
    // One seed serves all the cameras, so they swing in the same directions. The loop walks a
    // copy, which lets `_lstCameras` change meanwhile.
    const Vector3 seed = Random::InsideUnitSphere();
    for (const Ref<Camera>& camera : std::vector(_lstCameras))
        if (camera) StartRoutine(DoShake_Internal(camera, seed, shake, callback));
}

Routine CameraShake::DoShake_Internal(Ref<Camera> cam, Vector3 seed, ShakeSettings shake, Action callback) {
    if (_bCancelling) co_await Wait::NextFrame();
    if (!std::exchange(_bShaking, true)) cameraShakeStarted.Raise();
    if (!_bShaking) co_return;  // A listener has cancelled it.

    // Each component above 0.5 gives 1 and any other gives -1: a seed of (0.7, 0.2, -0.4) becomes
    // (1, -1, -1).
    const Vector3 signs = glm::mix(Vector3(-1), Vector3(1), glm::greaterThan(seed, Vector3(0.5f)));
    const float scale = shake.multiplyByTimeScale ? Engine::Current().TimeScale() : 1;
    const int number = ++lastNumber;
    double start = Clock::Now();
    for (float strength = 1; shake.numberOfShakes >= 1 && !HasFaded(shake, strength);) {
        const auto angle = static_cast<float>((Clock::Now() - start) * shake.speed);
        const float sine = std::sin(angle), cosine = std::cos(angle);
        const Vector3 size = signs * strength * scale;
        // Looked up anew in every frame, since entries can come and go while the routine waits.
        Shaken& shaken = states[cam.GetHandle().Bits()];
        shaken.camera = cam;
        shaken.running[number] = {Vector3(sine, cosine, sine) * shake.shakeAmount * size * shake.distance,
                                  FromEuler(Vector3(cosine, sine, cosine) * shake.rotationAmount * size)};
        shaken.Show(shaken.Average());
        // At 50 radians a second a swing takes about 0.126 seconds, and ends in the first frame
        // past the full turn. Two swings with a decay of 0.2 run at strengths 1 and 0.8.
        if (angle > 2 * std::numbers::pi) {
            start = Clock::Now();
            strength *= 1 - std::clamp(shake.decay, 0.0f, 1.0f);
            --shake.numberOfShakes;
        }
        co_await Wait::NextFrame();
    }
    EndShake(cam.GetHandle(), number);
    if (callback) callback();
}

void CameraShake::EndShake(Handle camera, int number) {
    Shaken& shaken = states[camera.Bits()];
    shaken.running.erase(number);
    // While another shake runs on this camera, its entry must stay. The last to end resets the
    // view and drops the entry.
    if (!shaken.running.empty()) return;
    if (shaken.camera) shaken.camera->ResetViewMatrix();
    states.erase(camera.Bits());
    _bShaking = false;
    allCameraShakesCompleted.Raise();
}

void CameraShake::DoCancelShake() {
    if (!_bShaking || _bCancelling) return;
    // Stopped routines never get to `EndShake` or their callback, which is why cancelling is
    // silent.
    StopAllRoutines();
    ResetAll();
}

void CameraShake::DoCancelShake(float time) {
    if (!_bShaking || _bCancelling) return;
    StopAllRoutines();
    StartRoutine(DoResetState(time));
}

Routine CameraShake::DoResetState(float time) {
    std::vector<Shaken> fading;
    for (auto& [handle, shaken] : states) {
        // The stopped shakes must not count in the average of a shake that starts during the fade.
        shaken.running.clear();
        fading.push_back(shaken);
    }
    _bCancelling = true;
    // With a time of 0 or less the body never runs, so nothing divides by zero and the views are
    // reset at once.
    for (float passed = 0; passed < time; passed += CurrentFrame().delta) {
        // Each camera is copied because `Show` overwrites `shown`. The fade thus always starts
        // from the offset at the time of cancelling: halfway through, half of that position is
        // left.
        for (Shaken each : fading)
            each.Show({each.shown.position * (1 - passed / time),
                       glm::slerp(each.shown.rotation, Quaternion(), passed / time)});
        co_await Wait::NextFrame();
    }
    for (const Shaken& each : fading)
        if (each.camera) each.camera->ResetViewMatrix();
    _bShaking = _bCancelling = false;
}

void CameraShake::OnDisable() {
    // The routines end with the object's activity or the component's life, and would leave the views where they were.
    StopAllRoutines();
    ResetAll();
}

void CameraShake::ResetAll() {
    for (const auto& [handle, shaken] : std::exchange(states, {}))
        if (shaken.camera) shaken.camera->ResetViewMatrix();
    _bShaking = _bCancelling = false;
}

}  // namespace tamrel
