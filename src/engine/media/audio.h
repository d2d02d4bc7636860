#pragma once

#include "engine/media/mixer.h"
#include "engine/object/object.h"

namespace tamrel {

class Transform;

class AudioClip : public Asset {
public:
    explicit AudioClip(Bytes file) : sound(std::move(file)) {}

    const Sound& GetSound() const { return sound; }

    /// In seconds.
    float Length() const { return static_cast<float>(sound.Seconds()); }

private:
    Sound sound;
};

/// The service through which everything is heard. It is silent until it is given an output.
class Audio {
public:
    /// The device is opened when the first sound plays. Without one there is silence.
    void UseDevice() { deviceWanted = true; }

    /// Sends all later sounds to a mixer whose samples the caller takes.
    Mixer& UseMemory();

    /// None while there is no output.
    std::unique_ptr<Voice> StartVoice(const Sound& sound, const VoiceMix& mix);

    /// Where positional sounds are heard from: the listener enabled last, else the main camera, else nowhere.
    const Transform* Ears() const;

private:
    friend class AudioListener;

    std::shared_ptr<Mixer> mixer;
    std::vector<Ref<Transform>> listeners;
    bool deviceWanted = false;
};

}  // namespace tamrel
