/*
 * Decides whether the intro is played, and leads to the start-up scene either way. Start listens
 * for the video's end before it plays, and LoadStartUpScene is reached from that event or
 * directly.
 */
#include "app/game_start.h"

#include "base/file.h"
#include "base/path.h"
#include "engine/host/device.h"
#include "engine/host/host.h"
#include "engine/object/bind.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"

namespace tamrel {
namespace {

constexpr float kVideoAspect = 2.3357663f;
constexpr int kIntroScene = 0, kStartUpScene = 1;

std::string VideoPath() {
    return PathUnder(Service<Host>().Folders().streamingAssets, "intro.ogv");
}

}  // namespace

std::string GameStart::FirstScene() {
    return Service<Scenes>().NameOf(FileExists(VideoPath()) ? kIntroScene : kStartUpScene);
}

// A 1920x1080 screen gives 1.78, below kVideoAspect, and so Height; 2400x1000 gives 2.4 and so
// Width.
void GameStart::Awake() {
    const Vector2 screen = Service<Device>().ScreenSize();
    video->fit = screen.x / screen.y < kVideoAspect ? VideoFit::Height : VideoFit::Width;
}

void GameStart::Start() {
    video->ended.Add(Bind(this, &GameStart::LoadStartUpScene));
    if (FileExists(VideoPath())) Guard([&] { Within(VideoPath(), [&] { Play(); }); });
    // Also covers a Play that threw inside Guard, since nothing is playing then.
    if (!video->IsPlaying()) LoadStartUpScene();
}

void GameStart::Play() {
    clip = Create<VideoClip>(ReadFile(VideoPath()));
    clip->name = FileNameOf(VideoPath());
    video->clip = clip;
    video->Play();
}

void GameStart::LoadStartUpScene() {
    // Keeps a later end of the video from loading the scene again.
    video->ended.Clear();
    Scenes& scenes = Service<Scenes>();
    scenes.LoadLater(scenes.NameOf(kStartUpScene));
}

}  // namespace tamrel
