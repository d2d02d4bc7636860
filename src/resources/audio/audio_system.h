#pragma once

#include "resources/audio/audio_play_item.h"

namespace tamrel {

/// Plays the scripts' music and sounds: a pool of players, one of them kept for the music, and the clips by path.
class AudioSystem : public Component {
public:
    static inline Ref<AudioSystem> Instance;

    /// Destroys the component. The players' objects stay.
    static void Reset() { Destroy(Instance); }

    /// Made by the first `GetBGAudio`.
    Ref<AudioPlayItem> bgOne;

    AudioPlayItem& GetBGAudio();

    /// The player that has been free the longest, or else a new one.
    AudioPlayItem& GetEffectAudio();

    /// Counts the player as free.
    void PutPool(AudioPlayItem* item);

    // From 0 to 1. In the next frame, a new value replaces the own volume of each player of the kind that is playing.
    float BgVolume() const { return bgvolume.value; }
    float EffectVolume() const { return effectVolume.value; }
    void SetBgVolume(float value) { bgvolume.Set(value); }
    void SetEffectVolume(float value) { effectVolume.Set(value); }

    // For the players and the clips.
    std::shared_ptr<AudioAsset> GetClip(const std::string& path);
    void ReqDeleteAudio(std::shared_ptr<AudioAsset> asset);
    void AddPlayingAudio(AudioPlayItem& item);
    void AddPlayFinishAudio(AudioPlayItem& item);

private:
    using Players = std::vector<Ref<AudioPlayItem>>;

    struct MasterVolume {
        void Set(float to);

        float value = 1;
        bool changed = false;
    };

    void Awake() override { Instance = this; }
    void Tick(const Frame& frame) override;
    void ReleaseIdleClips();

    Players audioItemS;  ///< The free ones.
    Players playingList;
    TextMap<std::shared_ptr<AudioAsset>> allAudio;
    std::vector<std::shared_ptr<AudioAsset>> audioAssetDeleteList;
    MasterVolume bgvolume, effectVolume;
};

}  // namespace tamrel
