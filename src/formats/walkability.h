#pragma once

#include <cstdint>

namespace tamrel {

// An unpacked walkability file is one byte a cell, row after row from the top left. It does not hold its width.

constexpr int kCellWidth = 48, kCellHeight = 32;  ///< In map pixels.
constexpr uint8_t kCellBlocked = 0x02;
constexpr uint8_t kCellSafe = 0x08;

}  // namespace tamrel
