#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/bytes.h"

namespace tamrel {

/// What is drawn in one cell of a tile map. Each layer names an entry of a texture pack.
struct TileRecord {
    static constexpr size_t kSize = 11;
    static constexpr int kMostPictures = 0x7FFF, kMostFrames = 0x7F;

    struct Layer {
        std::optional<int> picture;
        uint8_t area = 0;

        int PackNumber() const { return area == 0 ? 0 : area + 1; }
        bool operator==(const Layer&) const = default;
    };

    Layer ground;  ///< Covers 2 x 2 cells, and counts only at an even column and row.
    Layer smallTile;
    Layer object;
    uint8_t frames = 0;  ///< Of the object's animation; 0 for a still one.
    uint8_t frameStep = 0;
    bool additive = false;
    bool canWalk = true;

    bool Empty() const { return !ground.picture && !smallTile.picture && !object.picture; }
    bool operator==(const TileRecord&) const = default;
};

/// A map's tiles. The file is uint16 width and height, then one compressed block of records, column after column:
/// uint16 ground, small tile and object (the picture + 1, with bit 15 of the first and last blocking the way), then a
/// byte each for the frames (bit 7 is `additive`), the frame step, and the areas of object, ground and small tile.
class TileMap {
public:
    struct Size {
        int width = 0, height = 0;
    };

    /// Reads only the header, which costs nothing.
    static Size SizeOf(ByteView file);

    /// Fails when the block is damaged, or unpacks to other than the records of the size, or when those would take more
    /// than `mostBytes`: a header of two uint16 could announce gigabytes.
    TileMap(ByteView file, size_t mostBytes);

    /// `records` runs column after column.
    static Bytes Write(Size size, const std::vector<TileRecord>& records);

    /// The cell must be inside the map.
    TileRecord At(int column, int row) const;

    const Size size;

private:
    static size_t RecordBytes(Size size, size_t mostBytes);

    Bytes records;
};

}  // namespace tamrel
