#pragma once

#include "engine/media/video_player.h"

namespace tamrel {

/// Plays the app's intro video, fitted to the screen, and then loads the start-up scene. So it does at once when the
/// video is missing or damaged.
class GameStart : public Component {
public:
    Ref<VideoPlayer> video;

    /// The intro when the app has a video, and otherwise the start-up scene.
    static std::string FirstScene();

private:
    void Awake() override;
    void Start() override;

    void Play();
    void LoadStartUpScene();

    Owned<VideoClip> clip;
};

}  // namespace tamrel
