/*
 * Converts between a 2D model's offset table and its animations, and builds the names of frames.
 * Both counts are checked against the bytes left before they size a vector.
 */
#include "formats/offset_table.h"

#include "base/error.h"
#include "formats/byte_reader.h"
#include "formats/byte_writer.h"

namespace tamrel {

std::vector<AnimationOffsets> ReadOffsetTable(ByteView bytes) {
    // The smallest record is an empty name's single length byte and a 4-byte count. With 14 bytes
    // left, 3 records are refused, since 3 * 5 = 15.
    constexpr size_t kLeastRecordSize = 5, kFrameSize = 8;
    ByteReader reader(bytes);
    std::vector<AnimationOffsets> animations(reader.ReadCount(kLeastRecordSize));
    for (AnimationOffsets& animation : animations) {
        animation.name = reader.ReadVarString();
        animation.frames.resize(reader.ReadCount(kFrameSize));
        for (Vector2& offset : animation.frames) offset = {reader.Read<float>(), reader.Read<float>()};
    }
    return animations;
}

Bytes WriteOffsetTable(const std::vector<AnimationOffsets>& animations) {
    ByteWriter writer;
    writer.WriteCount(animations.size());
    for (const AnimationOffsets& animation : animations) {
        writer.WriteVarString(animation.name).WriteCount(animation.frames.size());
        for (const Vector2& offset : animation.frames) writer.Write<float>(offset.x).Write<float>(offset.y);
    }
    return writer.Finish();
}

// Animation "run" and index 3 give "run_3".
std::string FrameName(std::string_view animation, int index) {
    return fmt::format("{}_{}", animation, index);
}

}  // namespace tamrel
