/*
 * Builds animation clips from JSON. LoadWrittenClip reads the settings, converts each track's
 * Euler angles into timed rotation keys, and packs them with WriteAnimationClipFile into the bytes
 * that AnimationClip's constructor parses. RegisterWrittenClips describes the two records to the
 * reader and ties the loader to its file extension.
 */
#include "devtools/preview/written_clip.h"

#include "engine/animation/animation_clip.h"
#include "engine/object/type_builder.h"
#include "engine/scene/asset_source.h"
#include "engine/scene/settings_json.h"

namespace tamrel {
namespace {

/// Evenly spaced turns of one transform, in degrees.
struct WrittenTrack {
    std::string path;
    std::vector<Vector3> turns;
};

struct WrittenClip {
    float seconds = 1;
    std::vector<WrittenTrack> tracks;
};

AnimationClip& LoadWrittenClip(const AssetSource& source) {
    const auto file = ReadSettings<WrittenClip>(source);
    std::vector<AnimationTrack> tracks;
    for (const auto& [path, turns] : file.tracks) {
        // A single turn would make the divisor below zero.
        if (turns.size() < 2) throw Error("the track \"{}\" needs at least two turns", path);
        AnimationTrack& track = tracks.emplace_back(AnimationTrack{path, AnimationTrack::Property::Rotation});
        for (size_t i = 0; i < turns.size(); ++i) {
            const Quaternion turn = FromEuler(turns[i]);
            // Spreads the keys from 0 to `seconds` inclusive: five turns over 2 seconds fall at 0,
            // 0.5, 1, 1.5 and 2.
            track.times.push_back(file.seconds * static_cast<float>(i) / static_cast<float>(turns.size() - 1));
            // Stored as x, y, z, w, the order in which BlendKeys reads a rotation.
            track.values.emplace_back(turn.x, turn.y, turn.z, turn.w);
        }
    }
    return Create<AnimationClip>(WriteAnimationClipFile(tracks));
}

}  // namespace

void RegisterWrittenClips(Registry& types) {
    types.Record<WrittenTrack>("WrittenTrack")
        .HiddenFromScripts()
        .Setting("path", &WrittenTrack::path)
        .Setting("turns", &WrittenTrack::turns);
    types.Record<WrittenClip>("WrittenClip")
        .HiddenFromScripts()
        .Setting("seconds", &WrittenClip::seconds)
        .Setting("tracks", &WrittenClip::tracks);
    types.Extend<AnimationClip>().LoadsFrom<&LoadWrittenClip>({"clip.json"});
}

}  // namespace tamrel
