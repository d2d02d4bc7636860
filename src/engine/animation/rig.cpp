/*
 * Binds the tracks of several clips to one shared list of channels, so that poses sampled from
 * different clips match index by index and can be blended. The constructor does the searching by
 * path; after that, sampling, blending and applying work on plain arrays. Only applying writes to
 * the transforms.
 */
#include "engine/animation/rig.h"

#include <map>

#include "engine/scene/transform.h"

namespace tamrel {
namespace {

using Property = AnimationTrack::Property;

Vector4 Read(const Transform& transform, Property property) {
    if (property == Property::Position) return {transform.LocalPosition(), 0};
    if (property == Property::Scale) return {transform.LocalScale(), 0};
    const Quaternion turn = transform.LocalRotation();
    return {turn.x, turn.y, turn.z, turn.w};
}

void Write(Transform& transform, Property property, Vector4 value) {
    switch (property) {
        case Property::Position: return transform.SetLocalPosition(Vector3(value));
        case Property::Scale: return transform.SetLocalScale(Vector3(value));
        // The quaternion takes w first, whereas `Read` stores it last.
        case Property::Rotation: return transform.SetLocalRotation({value.w, value.x, value.y, value.z});
    }
}

}  // namespace

Rig::Rig(const Transform& root, std::span<const Ref<AnimationClip>> sources) {
    std::map<std::pair<Transform*, Property>, int> known;
    const auto channelOf = [&](const AnimationTrack& track) {
        Transform* transform = root.Find(track.path.empty() ? "." : track.path);
        if (!transform) return kMissing;
        // Tracks of different clips that drive the same property share a channel. The size before
        // the push is the index that a new one gets.
        const auto [entry, isNew] = known.try_emplace({transform, track.property}, channels.size());
        if (isNew) {
            channels.push_back({transform, track.property});
            rest.push_back(Read(*transform, track.property));
        }
        return entry->second;
    };
    for (const Ref<AnimationClip>& clip : sources) {
        // A null clip still takes its place, so that the caller's indices stay valid; sampling it
        // gives the rest pose.
        BoundClip& bound = clips.emplace_back(BoundClip{clip});
        if (!clip) continue;
        // Missing tracks are entered too, which keeps this list in step with the clip's tracks.
        for (const AnimationTrack& track : clip->Tracks()) bound.channelOfTrack.push_back(channelOf(track));
    }
}

void Rig::Sample(size_t clipIndex, float seconds, Pose& pose) const {
    pose = rest;
    const BoundClip& bound = clips[clipIndex];
    const AnimationClip* clip = bound.clip;
    for (size_t i = 0; clip && i < bound.channelOfTrack.size(); ++i)
        if (const int channel = bound.channelOfTrack[i]; channel != kMissing)
            pose[channel] = SampleTrack(clip->Tracks()[i], seconds);
}

void Rig::Blend(const Pose& from, float fraction, Pose& pose) const {
    for (size_t i = 0; i < channels.size(); ++i) pose[i] = BlendKeys(channels[i].property, from[i], pose[i], fraction);
}

void Rig::Apply(const Pose& pose) const {
    // A transform may have been destroyed since it was found; its channel is then skipped.
    for (size_t i = 0; i < channels.size(); ++i)
        if (Transform* transform = channels[i].transform) Write(*transform, channels[i].property, pose[i]);
}

}  // namespace tamrel
