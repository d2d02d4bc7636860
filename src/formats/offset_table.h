#pragma once

#include <vector>

#include "base/bytes.h"
#include "base/geometry.h"

namespace tamrel {

/// The name of the table in a 2D model's bundle.
constexpr std::string_view kOffsetTableName = "offset";

/// One record of a 2D model's table: the name, led by a 7-bit length, an int32 count, and two floats for each frame.
/// The table is an int32 count and that many records, little-endian. A name may come more than once.
struct AnimationOffsets {
    std::string name;
    std::vector<Vector2> frames;  ///< In pixels.
};

std::vector<AnimationOffsets> ReadOffsetTable(ByteView bytes);
Bytes WriteOffsetTable(const std::vector<AnimationOffsets>& animations);

/// What a frame's texture is called in the bundle.
std::string FrameName(std::string_view animation, int index);

}  // namespace tamrel
