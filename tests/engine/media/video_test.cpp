/*
 * Encodes small films, plays them on a 240x80 screen and compares the pixels of each engine frame.
 * The fixture counts how often the end is announced, since a film must end once, even if its file
 * is cut short.
 */
#include "engine/host/device.h"
#include "engine/media/video_player.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "support/expect.h"
#include "support/media_files.h"
#include "support/pixels.h"

namespace tamrel {
namespace {

using namespace colors;

constexpr std::array kFrameColors{kRed, kGreen, kBlue, Color32{200, 120, 40}};
// The allowed colour difference, needed because Theora is a lossy format.
constexpr int kLoss = 12;

/// Four pictures of 60x40, a tenth of a second each: the frame's colour under a white upper left quarter.
Bytes Film(const Waveform& sound = {}) {
    return EncodeTheora(
        {60, 40, 4}, [](int frame, int x, int y) { return x < 30 && y < 20 ? kWhite : kFrameColors[frame]; }, sound);
}

class Videos : public ::testing::Test {
protected:
    Videos() {
        Service<Device>().SetScreenSize({240, 80});
        player.ended.Add([this] { ++ends; });
    }

    void Play(Bytes file) {
        player.clip = Create<VideoClip>(std::move(file));
        player.clip->name = "intro";
        player.Play();
    }

    Picture After(double seconds) {
        engine.RunFrame(seconds);
        return ScreenPixels();
    }

    Engine engine;
    VideoPlayer& player = SceneObject::New("Video").AddComponent<VideoPlayer>();
    int ends = 0;
};

TEST_F(Videos, ShowEachPictureAtItsTimeAndEndOnce) {
    Play(Film());
    // The long first frame still shows picture 0, so time counts from there: 0.09 is picture 0,
    // 0.11 is 1, 0.31 and 0.39 are 3. The next 0.02 passes the end at 0.4.
    const std::pair<double, int> steps[] = {{5, 0}, {0.09, 0}, {0.02, 1}, {0.2, 3}, {0.08, 3}};
    for (const auto& [seconds, frame] : steps)
        EXPECT_THAT(After(seconds).At(150, 20), IsColor(kFrameColors[frame], kLoss));
    EXPECT_EQ(ends, 0);
    After(0.02);
    EXPECT_THAT(After(1).At(150, 20), IsColor(kFrameColors[3], kLoss));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(Videos, FillTheHeightOrTheWidthAndKeepTheirShape) {
    Play(Film());
    const Picture tall = After(0);
    // Filling the height doubles 60x40 to 120x80, which leaves 60 pixels on each side. Filling the
    // width would give 240x160, of which the screen shows 80 rows.
    EXPECT_EQ(BoundsOfPixels(tall, Not(kBlack)), (PixelRect{60, 0, 120, 80}));
    EXPECT_THAT(tall.At(90, 60), IsColor(kWhite, kLoss));
    player.fit = VideoFit::Width;
    EXPECT_EQ(BoundsOfPixels(After(0), Not(kBlack)), (PixelRect{0, 0, 240, 80}));
    player.Stop();
    EXPECT_EQ(CountPixels(After(0), Not(kBlack)), 0);
}

TEST_F(Videos, PlayTheirSoundTrack) {
    Mixer& mixer = Service<Audio>().UseMemory();
    Play(Film(Tone(0.4)));
    EXPECT_THAT(After(0).At(150, 20), IsColor(kRed, kLoss));
    EXPECT_GT(std::ranges::max(mixer.Mix(4800), {}, &Vector2::x).x, 0.2f);
}

TEST_F(Videos, ThatAreDamagedSaySoAndStillEnd) {
    const Bytes film = Film();
    EXPECT_FAILS(Play(film.substr(0, 100)), "not a readable Ogg Theora file");
    EXPECT_FAILS(Play(EncodeVorbis(Tone(0.1))), "not a readable Ogg Theora file");
    // The headers survive this cut, so playing starts and the damage shows only later, as a log
    // entry instead of a failure.
    Play(film.substr(0, film.size() - 10));
    for (int frame = 0; frame < 3; ++frame) After(1);
    EXPECT_EQ(ClaimLogged("intro: the video is cut short"), 1);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace tamrel
