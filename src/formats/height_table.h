#pragma once

#include <cstdint>
#include <vector>

#include "base/bytes.h"

namespace tamrel {

/// One record of a map's unpacked height table, which is nothing but these: little-endian, 6 bytes each.
struct CellHeight {
    int32_t key;
    int16_t thousandths;  ///< Of a world unit.
};

/// Bytes that do not fill a record are ignored.
std::vector<CellHeight> ReadHeightTable(ByteView bytes);
Bytes WriteHeightTable(const std::vector<CellHeight>& heights);

}  // namespace tamrel
