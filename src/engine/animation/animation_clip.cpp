/*
 * Loads keyed tracks and samples them by blending the two keys around a given time.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace tamrel {

AnimationClip::AnimationClip(ByteView file) : tracks(ReadAnimationClipFile(file)) {
    // Needs at least one key in each track, since back() on an empty list is undefined.
    for (const AnimationTrack& track : tracks) length = std::max(length, track.times.back());
}

Vector4 SampleTrack(const AnimationTrack& track, float seconds) {
    // Finds the first key later than `seconds`: with keys at 0, 1 and 2, time 1 gives index 2. The
    // divisor below is therefore above zero.
    const size_t next = std::ranges::upper_bound(track.times, seconds) - track.times.begin();
    if (next == 0) return track.values.front();
    if (next == track.times.size() || track.stepped) return track.values[next - 1];
    const float fraction = (seconds - track.times[next - 1]) / (track.times[next] - track.times[next - 1]);
    return BlendKeys(track.property, track.values[next - 1], track.values[next], fraction);
}

Vector4 BlendKeys(AnimationTrack::Property property, Vector4 from, Vector4 to, float fraction) {
    if (property != AnimationTrack::Property::Rotation) return glm::mix(from, to, fraction);
    // Quaternion takes w first, while the track stores it last.
    const Quaternion turn =
        glm::slerp(Quaternion(from.w, from.x, from.y, from.z), Quaternion(to.w, to.x, to.y, to.z), fraction);
    return {turn.x, turn.y, turn.z, turn.w};
}

}  // namespace tamrel
