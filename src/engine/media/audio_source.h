#pragma once

#include "engine/media/audio.h"
#include "engine/scene/component.h"

namespace tamrel {

/// Plays a clip. It keeps time by the frames, unscaled, so it starts and ends alike with and without a sound device.
/// Disabling it stops it.
class AudioSource : public Component {
public:
    Ref<AudioClip> clip;
    bool playOnWake = true;   ///< Also whenever it is enabled again.
    float volume = 1;         ///< From 0 to 1.
    float spatialBlend = 0;   ///< 0 is flat and 1 positional.
    float minDistance = 1;    ///< Up to here a positional sound is at its full volume.
    float maxDistance = 500;  ///< It fades with the inverse of the distance, to silence here.

    /// Starts the clip from its beginning after the delay. Does nothing without a clip or while disabled.
    void Play(float delaySeconds = 0);
    void Stop();

    /// True during the delay too.
    bool IsPlaying() const { return playing; }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void LateTick(const Frame& frame) override;

    void StartWhenDue();
    VoiceMix CurrentMix() const;
    float GainAt(float distance) const;

    std::unique_ptr<Voice> voice;
    double time = 0;  ///< Negative during the delay.
    double length = 0;
    int64_t playFrame = 0;
    bool playing = false;
    bool waiting = false;
};

/// Marks the object from which positional sounds are heard, in place of the main camera.
class AudioListener : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tamrel
