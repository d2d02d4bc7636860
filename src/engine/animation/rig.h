#pragma once

#include <span>

#include "engine/animation/animation_clip.h"

namespace tamrel {

class Transform;

/// A value for each channel of a rig.
using Pose = std::vector<Vector4>;

/// The transform properties, or channels, that a set of clips animates, found once by their paths.
class Rig {
public:
    /// A track whose transform is missing is ignored. The values found now are the rest pose.
    Rig(const Transform& root, std::span<const Ref<AnimationClip>> clips);

    /// Channels that the clip does not animate are at rest.
    void Sample(size_t clipIndex, float seconds, Pose& pose) const;

    /// Takes `pose` back towards `from`, until only `fraction` of the way from there is left.
    void Blend(const Pose& from, float fraction, Pose& pose) const;

    void Apply(const Pose& pose) const;

private:
    static constexpr int kMissing = -1;

    struct Channel {
        Ref<Transform> transform;
        AnimationTrack::Property property;
    };

    struct BoundClip {
        Ref<AnimationClip> clip;
        std::vector<int> channelOfTrack;
    };

    std::vector<Channel> channels;
    std::vector<BoundClip> clips;
    Pose rest;
};

}  // namespace tamrel
