/*
 * Plays a video by decoding as many pictures as its clock demands and drawing the latest in the
 * middle of the screen. `Play` only prepares the decoder. The next `LateTick` calls `CatchUp`,
 * which starts the sound with the first picture and writes the newest one to the texture that
 * `AddDraw` puts in the overlay. A decoder means playing and a picture means something to draw, so
 * the last picture can outlive the decoder.
 */
#include "engine/media/video_player.h"

#include "engine/host/device.h"
#include "engine/object/bind.h"
#include "engine/render/graphics.h"
#include "engine/scene/engine.h"

namespace tamrel {

VideoClip::VideoClip(Bytes bytes) : file(std::make_shared<Bytes>(std::move(bytes))) {
    // Made just for its exceptions: a bad file fails here rather than at the first `Play`.
    const VideoDecoder check(file);
}

void VideoPlayer::Play() {
    Stop();
    if (!clip || !Running()) return;
    decoder = std::make_unique<VideoDecoder>(clip->File());
    playingName = clip->name;
    time = 0;
    picturesDecoded = 0;
}

void VideoPlayer::Stop() {
    decoder.reset();
    voice.reset();
    picture = {};
    pixels = {};
}

void VideoPlayer::OnEnable() {
    Service<Graphics>().collectingOverlay.Add(Bind(this, &VideoPlayer::AddDraw));
    if (playOnWake) Play();
}

void VideoPlayer::OnDisable() {
    Service<Graphics>().collectingOverlay.Remove(Bind(this, &VideoPlayer::AddDraw));
    Stop();
}

void VideoPlayer::LateTick(const Frame& frame) {
    if (voice && !voice->Update({})) voice.reset();
    if (!decoder) return;
    // Time starts with the first picture, so that a long first frame skips nothing.
    if (picturesDecoded > 0) time += frame.unscaledDelta;

    bool goesOn = false;
    Guard([&] { goesOn = Within(playingName, [this] { return CatchUp(); }); });
    if (goesOn) return;
    // Reset before the event, so that a listener can call `Play` again and keep the new decoder.
    decoder.reset();
    ended.Raise();
}

bool VideoPlayer::CatchUp() {
    if (picturesDecoded == 0)
        if (const std::optional<Sound> track = decoder->SoundTrack()) voice = Service<Audio>().StartVoice(*track, {});

    const int64_t before = picturesDecoded;
    // At 25 frames a second, 0.1 s gives 2 + 1 = 3, as the first picture is due at 0. Pictures
    // that are never shown are decoded too, since later ones build on them.
    const auto due = static_cast<int64_t>(time * decoder->FramesPerSecond()) + 1;
    while (picturesDecoded < due && decoder->Advance()) ++picturesDecoded;
    if (picturesDecoded > before) ShowPicture();
    return picturesDecoded == due;
}

void VideoPlayer::ShowPicture() {
    if (!picture) picture = Create<Texture>(decoder->Width(), decoder->Height());
    decoder->CopyPicture(pixels);
    picture->Write({0, 0, decoder->Width(), decoder->Height()}, pixels);
}

void VideoPlayer::AddDraw(DrawList& list) {
    if (!picture) return;
    const Vector2 screen = Service<Device>().ScreenSize();
    const int filledAxis = fit == VideoFit::Width ? 0 : 1;
    // On a 1920x1080 screen a 640x480 video becomes 1440x1080 with `Height` and 1920x1440 with
    // `Width`.
    const Vector2 size = picture->Size() * screen[filledAxis] / picture->Size()[filledAxis];
    const auto corner = [&](Vector2 uv) { return Vertex{{screen / 2.0f + (uv - 0.5f) * size, 0}, {}, uv}; };

    if (!quad) quad = Create<Mesh>();
    quad->SetQuads(std::array{corner({0, 1}), corner({1, 1}), corner({1, 0}), corner({0, 0})});
    list.Add({.mesh = quad, .material = &Material::Default("Tamrel/Sprite"), .texture = picture}, {.order = INT32_MIN});
}

}  // namespace tamrel
