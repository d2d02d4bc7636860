#pragma once

#include "engine/object/object.h"
#include "formats/animation_clip_file.h"

namespace tamrel {

/// Keyed motion for the transforms under an animator.
class AnimationClip : public Asset {
public:
    explicit AnimationClip(ByteView file);

    const std::vector<AnimationTrack>& Tracks() const { return tracks; }

    /// The time of the last key, in seconds.
    float Length() const { return length; }

private:
    std::vector<AnimationTrack> tracks;
    float length = 0;
};

/// Before the first key and after the last, the track holds that key.
Vector4 SampleTrack(const AnimationTrack& track, float seconds);

/// Rotations turn the short way round.
Vector4 BlendKeys(AnimationTrack::Property property, Vector4 from, Vector4 to, float fraction);

}  // namespace tamrel
