#pragma once

#include <cstdint>

#include "base/bytes.h"

namespace tamrel {

// An unpacked walkability file is one byte a cell, row after row from the top left. It does not hold its width.

constexpr int kCellWidth = 48, kCellHeight = 32;  ///< In map pixels.
constexpr uint8_t kCellBlocked = 0x02;
constexpr uint8_t kCellSafe = 0x08;

constexpr int kLongestMapSide = 65535;  ///< In cells.

/// The cells of a row of a map so many pixels wide. Fails for a map narrower than a cell.
int ColumnsOf(int widthPixel);

/// Unpacks a walkability file of a map so many pixels wide and high, to no more bytes than the map has cells, nor than
/// `mostBytes`. A height of 0 or less is not known: the rows are then bounded by the longest side and `mostBytes`.
Bytes UnpackWalkability(ByteView file, int widthPixel, int heightPixel, size_t mostBytes);

}  // namespace tamrel
