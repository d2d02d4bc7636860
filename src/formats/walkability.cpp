#include "formats/walkability.h"

#include <algorithm>

#include "base/compression.h"
#include "base/error.h"

namespace tamrel {

int ColumnsOf(int widthPixel) {
    if (widthPixel < kCellWidth) throw Error("a map is at least {} pixels wide, not {}", kCellWidth, widthPixel);
    return widthPixel / kCellWidth;
}

Bytes UnpackWalkability(ByteView file, int widthPixel, int heightPixel, size_t mostBytes) {
    // A last row that a map's height cuts through still counts.
    const size_t rows = heightPixel > 0 ? (size_t(heightPixel) + kCellHeight - 1) / kCellHeight : kLongestMapSide;
    return Decompress(file, std::min(ColumnsOf(widthPixel) * rows, mostBytes));
}

}  // namespace tamrel
