/*
 * Plays a clip after an optional delay and places it in space. `Play` sets a clock that `LateTick`
 * moves on; when it reaches zero, `StartWhenDue` starts the voice, whose mix is then renewed every
 * frame.
 */
#include "engine/media/audio_source.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/transform.h"

namespace tamrel {
namespace {

constexpr float kLeastDistance = 0.01f;

// NaN fails the comparison and so gives 0.
float Fraction(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

}  // namespace

void AudioSource::Play(float delaySeconds) {
    Stop();
    if (!clip || !Running()) return;
    playing = waiting = true;
    // A delay of 0.5 starts the clock at -0.5, and the sound is due once it reaches 0.
    time = delaySeconds > 0 ? -delaySeconds : 0;
    playFrame = CurrentFrame().number;
    StartWhenDue();
}

void AudioSource::Stop() {
    playing = waiting = false;
    voice.reset();
}

void AudioSource::OnEnable() {
    if (playOnWake) Play();
}

void AudioSource::LateTick(const Frame& frame) {
    // The time of the frame in which `Play` was called had passed before the call.
    if (playing && frame.number != playFrame) time += frame.unscaledDelta;
    StartWhenDue();
    if (!waiting && time >= length) playing = false;
    // The device runs a little behind the frames, so the voice is left to finish.
    if (voice && !voice->Update(CurrentMix())) voice.reset();
}

void AudioSource::StartWhenDue() {
    if (!waiting || time < 0) return;
    if (!clip) return Stop();
    waiting = false;
    time = 0;
    length = clip->Length();
    voice = Service<Audio>().StartVoice(clip->GetSound(), CurrentMix());
}

VoiceMix AudioSource::CurrentMix() const {
    const float blend = Fraction(spatialBlend);
    if (blend == 0) return {Fraction(volume)};

    Vector3 offset = GetTransform().Position();
    // The conjugate of a unit rotation is its inverse, so this turns the offset into the
    // listener's own axes. Without ears the world's origin takes their place.
    if (const Transform* ears = Service<Audio>().Ears())
        offset = glm::conjugate(ears->Rotation()) * (offset - ears->Position());
    const Vector3 ahead(0, 0, 1);
    return {Fraction(volume) * glm::mix(1.0f, GainAt(glm::length(offset)), blend),
            glm::mix(ahead, Normalized(offset), blend)};
}

// Falls off as near / distance, rescaled to reach 0 at `maxDistance`. From 1 to 10, a distance of
// 2 gives (0.5 - 0.1) / 0.9, about 0.44. Past both checks `maxDistance` exceeds `near`, so the
// divisor is positive.
float AudioSource::GainAt(float distance) const {
    const float near = std::max(minDistance, kLeastDistance);
    if (distance <= near) return 1;
    if (distance >= maxDistance) return 0;
    const float atMax = near / maxDistance;
    return Fraction((near / distance - atMax) / (1 - atMax));
}

void AudioListener::OnEnable() {
    Service<Audio>().listeners.emplace_back(GetTransform());
}

void AudioListener::OnDisable() {
    std::erase(Service<Audio>().listeners, &GetTransform());
}

}  // namespace tamrel
