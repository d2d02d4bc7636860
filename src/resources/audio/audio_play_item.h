#pragma once

#include "engine/media/audio_source.h"
#include "resources/audio/audio_asset.h"

namespace tamrel {

/// One player of the audio system.
class AudioPlayItem : public Component {
public:
    // Any other mode plays once and then keeps the player.
    static constexpr int kOnce = 1, kRepeat = 2;

    /// On a new object under the system's.
    static AudioPlayItem& Create(AudioSystem& audioSystem);

    /// Plays the clip of the bundle "Audio/" + `path` once it has arrived. `frequency` is the pause before each
    /// repetition, in milliseconds. A clip that the player holds already is not started again, and no longer ends.
    void Set2DProperty(const std::string& path, float volume, int mode, int frequency, float radius);
    void Set3DProperty(const std::string& path, Vector3 position, float volume, int mode, int frequency, float radius);

    void SetDistance(float distance) { source->maxDistance = distance; }

    /// No louder than the system's volume for its kind.
    void SetVolume(float value);

    /// Stops and lets go of the clip. An effect player is free for another sound from then on.
    void PutPool();

private:
    friend class AudioSystem;

    void OnDestroy() override { PutClip(); }
    void SetClip(const std::string& path);
    void CallBack(AssetPoolRoot& asset);
    void Play(float delay);
    void OnTick(float delta);
    void PutClip();

    Ref<AudioSystem> audioSystem;
    Ref<AudioSource> source;
    std::shared_ptr<AudioAsset> audioAsset;
    bool bg = false;
    int mode = 0;
    int frequency = 0;
    std::optional<float> clipAssetLength;  ///< Set when the clip arrives.
    float clipLength = 0;                  ///< Seconds since `Play`.
};

}  // namespace tamrel
