/*
 * Drives the pool of audio players with a clip of one second while the test steps the time. A
 * player is taken with GetEffectAudio or GetBGAudio, gets its clip through Set2DProperty, and
 * returns by PutPool or, if it plays once, by itself. Comparing the addresses of players shows
 * which of them are free.
 */
#include "resources/audio/audio_system.h"

#include "resources/resource_fixture.h"
#include "support/media_files.h"

namespace tamrel {
namespace {

class AudioPool : public ResourceTest {
protected:
    AudioPool() { WriteBundle("audio/ui/click", {{"ui/click.wav", WriteWav(Tone(1))}}); }

    static AudioSource& SourceOf(const AudioPlayItem& item) { return *item.Owner().GetComponent<AudioSource>(); }

    AudioPlayItem& Play(AudioPlayItem& item, int mode, int pause = 0) {
        // The player does not have its clip ready at once, so frames are stepped until the source
        // plays; times in the tests count from there.
        item.Set2DProperty("ui/click", 0.8f, mode, pause, 1);
        StepUntil([&] { return SourceOf(item).IsPlaying(); });
        return item;
    }

    AudioPlayItem& PlayEffect(int mode = AudioPlayItem::kOnce) { return Play(audio.GetEffectAudio(), mode); }

    AudioSystem& audio = SceneObject::New("Audio").AddComponent<AudioSystem>();
};

TEST_F(AudioPool, AClipGoesThirtySecondsAfterItsLastPlayerAndComesBackWhenAsked) {
    AudioPlayItem &once = PlayEffect(), &looping = PlayEffect(AudioPlayItem::kRepeat);
    const Ref<AudioClip> clip = SourceOf(once).clip;
    EXPECT_EQ(SourceOf(looping).clip.Get(), clip.Get());
    // The single player ends after one second, but the looping one still uses the clip, so 40
    // seconds do not unload it. Its return starts the wait, and at 29 seconds a new player takes
    // the clip and starts it afresh.
    StepSeconds(40, 0.5);
    looping.PutPool();
    StepSeconds(29, 0.5);
    EXPECT_EQ(&PlayEffect(), &once);
    // The clip ends after the first of these 30 seconds, so 29 have counted; 2 more make 31 and
    // pass the limit.
    StepSeconds(30, 0.5);
    EXPECT_TRUE(clip);
    StepSeconds(2, 0.5);
    EXPECT_FALSE(Loaded("audio/ui/click"));
    PlayEffect();
}

TEST_F(AudioPool, APlayerTakenAgainInTheFrameOfItsReturnStillEnds) {
    PlayEffect().PutPool();
    // No frame passes between the return and this call. After 1.5 seconds the clip is over, and
    // getting the same player back shows that it was freed.
    AudioPlayItem& again = PlayEffect();
    StepSeconds(1.5, 0.25);
    EXPECT_EQ(&audio.GetEffectAudio(), &again);
}

TEST_F(AudioPool, MusicRepeatsAfterItsPauseAndItsPlayerIsNeverFree) {
    AudioPlayItem& music = Play(audio.GetBGAudio(), AudioPlayItem::kRepeat, 250);
    StepSeconds(3.5, 0.125);
    EXPECT_TRUE(SourceOf(music).IsPlaying());
    music.PutPool();
    EXPECT_FALSE(SourceOf(music).IsPlaying());
    // Returned music stops, yet its player is kept apart: effects get another one, and the next
    // request for music gets this one.
    EXPECT_NE(&audio.GetEffectAudio(), &music);
    EXPECT_EQ(&audio.GetBGAudio(), &music);
}

TEST_F(AudioPool, AMasterVolumeCapsItsKindAndReplacesTheVolumeOfWhatPlays) {
    AudioPlayItem &music = Play(audio.GetBGAudio(), AudioPlayItem::kRepeat), &effect = PlayEffect();
    // A master volume of 7 leaves the playing effect at 0.8, while 0.9 replaces it, even though
    // that is louder than the effect asked for. Music keeps its own volume.
    RunLua("AudioSystem.Instance.SetEffectVolume = 7");
    Step();
    EXPECT_EQ(SourceOf(effect).volume, 0.8f);
    RunLua("AudioSystem.Instance.SetEffectVolume = 0.9");
    Step();
    EXPECT_EQ(SourceOf(effect).volume, 0.9f);
    EXPECT_EQ(SourceOf(music).volume, 0.8f);
    for (const auto& [asked, given] : {std::pair(1.5f, 0.9f), {-1.0f, 0.0f}}) {
        effect.SetVolume(asked);
        EXPECT_EQ(SourceOf(effect).volume, given);
    }
}

TEST_F(AudioPool, APlayerGivenTheClipThatItHoldsNoLongerEndsByItself) {
    AudioPlayItem& effect = PlayEffect();
    StepSeconds(0.5, 0.25);
    effect.Set2DProperty("ui/click", 0.8f, AudioPlayItem::kOnce, 0, 1);
    // Three times the clip's length goes by and the player is still taken, although it was told to
    // play once; from here on, PutPool has to free it.
    StepSeconds(3, 0.25);
    EXPECT_NE(&audio.GetEffectAudio(), &effect);
    effect.PutPool();
    EXPECT_EQ(&audio.GetEffectAudio(), &effect);
}

TEST_F(AudioPool, PlayersOutliveAReset) {
    SetGlobal("player", &PlayEffect());
    // After the reset there is no system to return to, but a script may still hold a player:
    // returning it must pass quietly, while giving it a clip raises an error that pcall catches.
    RunLua("AudioSystem.Reset() assert(AudioSystem.Instance == nil) player:PutPool()");
    RunLua("assert(not pcall(player.Set2DProperty, player, 'ui/click', 1, 1, 0, 1))");
}

}  // namespace
}  // namespace tamrel
