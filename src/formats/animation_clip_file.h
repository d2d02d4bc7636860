#pragma once

#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/geometry.h"

namespace tamrel {

/// The keys of one property of one transform.
struct AnimationTrack {
    enum class Property : uint8_t { Position, Rotation, Scale };

    std::string path;  ///< From the animator's object; empty for that object itself.
    Property property = Property::Position;
    bool stepped = false;         ///< Holds each key until the next instead of blending.
    std::vector<float> times;     ///< At least one, in seconds, never falling.
    std::vector<Vector4> values;  ///< One for each time. A rotation is x, y, z, w.

    bool operator==(const AnimationTrack&) const = default;
};

/// "TCLP", then an int32 count of tracks. A track is its path (a 7-bit length and UTF-8), a byte each for the property
/// and for `stepped`, and an int32 count of keys, each a time and four values as floats. All is little-endian.
std::vector<AnimationTrack> ReadAnimationClipFile(ByteView file);
Bytes WriteAnimationClipFile(const std::vector<AnimationTrack>& tracks);

}  // namespace tamrel
