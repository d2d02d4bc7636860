/*
 * Plays generated tones through audio sources and measures what the mixer produces. With the
 * memory mixer a test alternates engine frames, which apply changes to the sources, with mixing
 * the same span of sound, so no device or real time is involved. One test uses the device path
 * with devices hidden, and the last feeds bad files to the decoder.
 */
#include <cmath>

#include "engine/media/audio_source.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "support/expect.h"
#include "support/media_files.h"

namespace tamrel {
namespace {

using ::testing::FloatNear;
using ::testing::Pointwise;

// OpenAL reads this once, at its first use by any test.
const bool kDevicesHidden = setenv("ALSOFT_DRIVERS", "none", true) == 0;

class Sounds : public ::testing::Test {
protected:
    Sounds() { source.clip = Create<AudioClip>(WriteWav(Tone(10))); }

    /// Runs a frame and gives the level of each ear over a tenth of a second, once changes have settled.
    Vector2 Listen() {
        engine.RunFrame(0.1);
        const std::vector<Vector2> samples = mixer.Mix(Mixer::kMemorySampleRate / 10);
        Vector2 sum;
        // Skips 2400 samples so that volume changes have settled, then takes the root mean square
        // of the next 2000, for each ear. The mix must therefore hold at least 4400 samples.
        for (const Vector2& sample : std::span(samples).subspan(2400, 2000)) sum += sample * sample;
        return glm::sqrt(sum / 2000.0f);
    }

    float Level() { return glm::length(Listen()); }

    /// A character for each frame: "#" when something is heard.
    std::string Record(int frames) {
        std::string heard;
        while (frames-- > 0) heard += Level() > 0.1f ? '#' : '.';
        return heard;
    }

    Engine engine;
    Mixer& mixer = Service<Audio>().UseMemory();
    AudioSource& source = SceneObject::New("Source").AddComponent<AudioSource>();
};

TEST_F(Sounds, AreHeardWholeAtTheirPitchInEveryFormat) {
    for (const auto& [seconds, file] : {std::pair(0.5, WriteWav(Tone(0.5, 500))),
                                        {0.5, EncodeVorbis(Tone(0.5, 500, 2))},
                                        {6.0, EncodeVorbis(Tone(6, 500))}}) {
        source.clip = Create<AudioClip>(file);
        EXPECT_FLOAT_EQ(source.clip->Length(), seconds);
        source.Play();
        int waves = 0;
        bool high = false;
        // Runs a few frames beyond the clip: 8 frames of 0.1 for half a second, so that the source
        // can be seen to have stopped.
        for (int frame = 0; frame < 10 * seconds + 3; ++frame) {
            // Counts the upward swings of the left ear. Samples within 0.1 of zero are passed
            // over, so noise around zero adds no waves; 0.5 seconds at 500 Hz should give 250.
            for (const Vector2& sample : mixer.Mix(Mixer::kMemorySampleRate / 10))
                if (std::abs(sample.x) > 0.1f) waves += !std::exchange(high, sample.x > 0) && high;
            engine.RunFrame(0.1);
        }
        EXPECT_NEAR(waves, 500 * seconds, 1);
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST_F(Sounds, StartAfterTheirDelayAndStopWhenTold) {
    source.clip = Create<AudioClip>(WriteWav(Tone(0.3)));
    source.Play(0.25f);
    // The delay of 0.25 ends within the third frame of 0.1, and the clip of 0.3 then fills three
    // frames.
    EXPECT_EQ(Record(7), "..###..");
    source.Play();
    EXPECT_EQ(Record(1), "#");
    source.SetEnabled(false);
    // Nothing sounds while the source is disabled, but the request is kept and takes effect once
    // it is enabled again.
    source.Play();
    EXPECT_EQ(Record(1), ".");
    source.SetEnabled(true);
    Destroy(source.clip);
    EXPECT_EQ(Record(4), "###.") << "it plays on waking, and outlasts its clip";
}

TEST_F(Sounds, FollowTheVolumeAndTheDistanceFromTheListener) {
    Transform& ears = SceneObject::New("Ears").AddComponent<AudioListener>().GetTransform();
    ears.SetPosition({0, 0, -1000});
    source.Play();
    // The reference for the ratios below. It is taken 1000 units away, so distance has no effect
    // until `spatialBlend` is set.
    const float full = Level();
    EXPECT_GT(full, 0.2f);
    source.volume = 0.25f;
    EXPECT_NEAR(Level() / full, 0.25f, 0.01f);

    source.volume = source.spatialBlend = 1;
    source.minDistance = 2;
    source.maxDistance = 20;
    std::vector<float> levels;
    for (float distance : {0, 2, 4, 10, 20, 50}) {
        ears.SetPosition({0, 0, -distance});
        levels.push_back(Level() / full);
    }
    // The values fit min / d * (max - d) / (max - min), held at 1 up to the minimum distance and
    // at 0 from the maximum. At 4 that is 2/4 * 16/18 = 4/9, and at 10 it is 2/10 * 10/18 = 1/9.
    EXPECT_THAT(levels, Pointwise(FloatNear(0.02f), {1.0f, 1.0f, 4 / 9.0f, 1 / 9.0f, 0.0f, 0.0f}));

    // The source is now on the listener's right, so y, the right ear, is louder. Half a turn swaps
    // the ears.
    ears.SetPosition({-2, 0, 0});
    const Vector2 facing = Listen();
    EXPECT_GT(facing.y, 3 * facing.x);
    ears.SetEulerAngles({0, 180, 0});
    const Vector2 turned = Listen();
    EXPECT_GT(turned.x, 3 * turned.y);
}

TEST_F(Sounds, BeyondTheMixersVoicesAreDropped) {
    source.clip = Create<AudioClip>(WriteWav(Tone(0.2)));
    for (int i = 0; i < 300; ++i) {
        AudioSource& another = source.Owner().AddComponent<AudioSource>();
        another.clip = source.clip;
        another.Play();
    }
    // Two frames cover the clip of 0.2. Silence after them shows that sources without a voice do
    // not start late when voices come free.
    EXPECT_EQ(Record(4), "##..");
    source.Play();
    EXPECT_EQ(Record(3), "##.");
}

TEST(SilentSounds, StillEndOnTime) {
    ASSERT_TRUE(kDevicesHidden);
    Engine engine;
    Service<Audio>().UseDevice();
    // Sound must keep running while game time stands still.
    engine.SetTimeScale(0);
    AudioSource& source = SceneObject::New("Source").AddComponent<AudioSource>();
    source.clip = Create<AudioClip>(WriteWav(Tone(0.5)));
    source.Play(0.25f);
    int frames = 0;
    for (; source.IsPlaying() && frames < 99; ++frames) engine.RunFrame(0.125);
    // The delay of 0.25 and the length of 0.5 make 0.75, which is 6 frames of 0.125.
    EXPECT_EQ(frames, 6);
    EXPECT_EQ(LogEntriesWith("no sound device").size(), 1);
}

TEST(Sound, RefusesWhatIsDamagedOrUnplayable) {
    Bytes holed = EncodeVorbis(Tone(1));
    EXPECT_FAILS(Sound(holed.substr(0, 200)), "not a readable Ogg Vorbis file");
    holed[holed.size() - 500] ^= 1;
    EXPECT_FAILS(Sound(holed), "damaged");
    EXPECT_FAILS(Sound("ID3"), "not a WAV or Ogg Vorbis file");
    EXPECT_FAILS(Sound(WriteWav(Tone(0.1, 440, 6))), "6 channels");
    EXPECT_FAILS(Sound(WriteWav({})), "no samples");
}

}  // namespace
}  // namespace tamrel
