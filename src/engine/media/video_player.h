#pragma once

#include "base/event.h"
#include "engine/media/audio.h"
#include "engine/media/video_decoder.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace tamrel {

class VideoClip : public Asset {
public:
    /// Fails unless the bytes start as an Ogg Theora file.
    explicit VideoClip(Bytes bytes);

    const std::shared_ptr<const Bytes>& File() const { return file; }

private:
    std::shared_ptr<const Bytes> file;
};

/// Which side of the screen the picture fills. It keeps its shape, and the other side is cut off or left over.
enum class VideoFit { Height, Width };

/// Plays a video, with its sound, in the middle of the screen: over what the cameras draw and under overlay canvases.
/// It keeps time by the frames, unscaled. The last picture stays until it is stopped or disabled.
class VideoPlayer : public Component {
public:
    Ref<VideoClip> clip;
    VideoFit fit = VideoFit::Height;
    bool playOnWake = true;  ///< Also whenever it is enabled again.

    /// Raised after the last picture has had its time, or after damage to the video has been logged.
    Event<> ended;

    /// Starts from the beginning. Does nothing without a clip or while disabled.
    void Play();
    void Stop();
    bool IsPlaying() const { return decoder != nullptr; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateTick(const Frame& frame) override;

    /// False at the end of the video.
    bool CatchUp();
    void ShowPicture();
    void AddDraw(DrawList& list);

    std::unique_ptr<VideoDecoder> decoder;
    std::unique_ptr<Voice> voice;
    std::string playingName;
    double time = 0;
    int64_t picturesDecoded = 0;
    Bytes pixels;
    Owned<Texture> picture;
    Owned<Mesh> quad;
};

}  // namespace tamrel
