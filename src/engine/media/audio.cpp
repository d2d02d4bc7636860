/*
 * Chooses the output for sounds and the place they are heard from, opening a device only once a
 * voice needs it.
 */
#include "engine/media/audio.h"

#include "base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace tamrel {

Mixer& Audio::UseMemory() {
    deviceWanted = false;
    mixer = Mixer::OpenMemory();
    return *mixer;
}

std::unique_ptr<Voice> Audio::StartVoice(const Sound& sound, const VoiceMix& mix) {
    // The wish is cleared before the attempt, so a missing device is tried and logged once, not
    // for every sound.
    if (std::exchange(deviceWanted, false) && !(mixer = Mixer::OpenDevice()))
        LogInfo("There is no sound device, so the game is silent.");
    return mixer ? std::make_unique<Voice>(mixer, sound, mix) : nullptr;
}

const Transform* Audio::Ears() const {
    if (!listeners.empty()) return listeners.back();
    const Camera* camera = Camera::Main();
    return camera ? &camera->GetTransform() : nullptr;
}

}  // namespace tamrel
