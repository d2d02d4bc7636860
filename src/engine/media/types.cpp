/*
 * Describes the audio and video classes to the registry: which file extensions load a clip, and
 * the names by which settings, properties and methods are known. `RegisterMediaTypes` is the entry
 * point and runs the audio part, then the video part. The settings point straight at public
 * members of the components, so renaming a member leaves its registered name as it was, while
 * changing the string changes what scripts must write.
 */
#include "engine/media/types.h"

#include "engine/media/audio_source.h"
#include "engine/media/video_player.h"
#include "engine/object/type_builder.h"
#include "engine/scene/asset_source.h"

namespace tamrel {
namespace {

template <class Clip>
Clip& LoadClip(const AssetSource& source) {
    // `source` is const, so the clip gets its own copy of the bytes.
    return Create<Clip>(Bytes(source.bytes));
}

void RegisterAudio(Registry& types) {
    types.Class<AudioClip>("AudioClip")
        .LoadsFrom<&LoadClip<AudioClip>>({"wav", "ogg"})
        .Property("length", &AudioClip::Length);

    // A method pointer would lose the default argument of `Play`, so a lambda turns a missing
    // delay into 0.
    types.Component<AudioSource>("AudioSource")
        .Setting("clip", &AudioSource::clip, Scripts::ReadWrite)
        .Setting("playOnWake", &AudioSource::playOnWake, Scripts::ReadWrite)
        .Setting("volume", &AudioSource::volume, Scripts::ReadWrite)
        .Setting("spatialBlend", &AudioSource::spatialBlend, Scripts::ReadWrite)
        .Setting("minDistance", &AudioSource::minDistance, Scripts::ReadWrite)
        .Setting("maxDistance", &AudioSource::maxDistance, Scripts::ReadWrite)
        .Property("isPlaying", &AudioSource::IsPlaying)
        .Method(
            "Play", [](AudioSource& source, std::optional<float> delay) { source.Play(delay.value_or(0)); }, "delay")
        .Method("Stop", &AudioSource::Stop);

    types.Component<AudioListener>("AudioListener");
}

void RegisterVideo(Registry& types) {
    types.Enum<VideoFit>("VideoFit", {{"Height", VideoFit::Height}, {"Width", VideoFit::Width}});
    types.Class<VideoClip>("VideoClip").LoadsFrom<&LoadClip<VideoClip>>({"ogv"});

    types.Component<VideoPlayer>("VideoPlayer")
        .Setting("clip", &VideoPlayer::clip, Scripts::ReadWrite)
        .Setting("fit", &VideoPlayer::fit, Scripts::ReadWrite)
        .Setting("playOnWake", &VideoPlayer::playOnWake, Scripts::ReadWrite)
        .Property("isPlaying", &VideoPlayer::IsPlaying)
        .Property("ended", &VideoPlayer::ended, Scripts::ReadOnly)
        .Method("Play", &VideoPlayer::Play)
        .Method("Stop", &VideoPlayer::Stop);
}

}  // namespace

void RegisterMediaTypes(Registry& types) {
    RegisterAudio(types);
    RegisterVideo(types);
}

}  // namespace tamrel
