/*
 * Packs the cells of a tile map into records of 11 bytes and reads single cells back. The
 * constructor unpacks the whole block, once the size in the header has passed the limit, and keeps
 * it as bytes; a cell is decoded each time it is asked for. The writer and the decoder share the
 * field order and the flag bits, so a change to one needs the same change to the other.
 */
#include "formats/tile_map_file.h"

#include "base/compression.h"
#include "base/error.h"
#include "formats/byte_reader.h"
#include "formats/byte_writer.h"

namespace tamrel {
namespace {

constexpr size_t kHeaderSize = 4;
constexpr uint16_t kBlocks = 0x8000;
constexpr uint8_t kAdditive = 0x80;

// Drops bit 15 and undoes the + 1, so that 0 means no picture: 0x8005 gives picture 4, and 0x8000
// none.
std::optional<int> PictureOf(uint16_t field) {
    const int number = field & TileRecord::kMostPictures;
    return number == 0 ? std::nullopt : std::optional(number - 1);
}

// A missing picture becomes -1 + 1 = 0, and picture 4 becomes 5.
uint16_t FieldOf(const TileRecord::Layer& layer) {
    return layer.picture.value_or(-1) + 1;
}

}  // namespace

TileMap::Size TileMap::SizeOf(ByteView file) {
    ByteReader reader(file);
    return {reader.Read<uint16_t>(), reader.Read<uint16_t>()};
}

/// The header announces the size, and the size the records: the most that the block may unpack to.
size_t TileMap::RecordBytes(Size size, size_t mostBytes) {
    // The product is counted in size_t because kSize comes first; two sides of 65535 would
    // overflow an int. 100 x 50 tiles take 55000 bytes.
    const size_t bytes = TileRecord::kSize * size.width * size.height;
    if (bytes > mostBytes)
        throw Error("{} x {} tiles take {} bytes, more than the limit of {}", size.width, size.height, bytes,
                    mostBytes);
    return bytes;
}

TileMap::TileMap(ByteView file, size_t mostBytes)
    : size(SizeOf(file)), records(Decompress(file.substr(kHeaderSize), RecordBytes(size, mostBytes))) {
    if (records.size() < RecordBytes(size, mostBytes))
        throw Error("{} bytes are too few for {} x {} tiles", records.size(), size.width, size.height);
}

TileRecord TileMap::At(int column, int row) const {
    // Records run down each column: with a height of 50, column 2 and row 3 is record 103, at byte
    // 1133.
    ByteReader reader(ByteView(records).substr((static_cast<size_t>(column) * size.height + row) * TileRecord::kSize));
    const auto ground = reader.Read<uint16_t>(), smallTile = reader.Read<uint16_t>(), object = reader.Read<uint16_t>();
    const auto animation = reader.Read<uint8_t>();

    TileRecord record{{PictureOf(ground)}, {PictureOf(smallTile)}, {PictureOf(object)}};
    record.frames = animation & TileRecord::kMostFrames;
    record.additive = animation & kAdditive;
    // Either flag blocks the cell, though Write sets only the one on the ground.
    record.canWalk = !((ground | object) & kBlocks);
    // The areas are stored as object, ground, small tile, which is not the order of the pictures.
    for (uint8_t* byte : {&record.frameStep, &record.object.area, &record.ground.area, &record.smallTile.area})
        *byte = reader.Read<uint8_t>();
    return record;
}

// The records must number width times height, or the constructor will not accept the file.
Bytes TileMap::Write(Size size, const std::vector<TileRecord>& records) {
    ByteWriter block;
    for (const TileRecord& record : records) {
        block.Write<uint16_t>(FieldOf(record.ground) | (record.canWalk ? 0 : kBlocks));
        block.Write<uint16_t>(FieldOf(record.smallTile)).Write<uint16_t>(FieldOf(record.object));
        block.Write<uint8_t>(record.frames | (record.additive ? kAdditive : 0));
        for (const uint8_t byte : {record.frameStep, record.object.area, record.ground.area, record.smallTile.area})
            block.Write<uint8_t>(byte);
    }
    return ByteWriter()
        .Write<uint16_t>(size.width)
        .Write<uint16_t>(size.height)
        .Append(Compress(block.View()))
        .Finish();
}

}  // namespace tamrel
