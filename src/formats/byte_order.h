#pragma once

#include <algorithm>
#include <array>
#include <bit>

namespace tamrel {

/// Turns the bytes of a number between the machine's order and `order`.
template <size_t Size>
std::array<char, Size> Reordered(std::array<char, Size> bytes, std::endian order) {
    if (order != std::endian::native) std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

}  // namespace tamrel
