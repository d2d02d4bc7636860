#pragma once

#include "base/bytes.h"

namespace tamrel {

/// A zlib stream of `size` zero bytes, about a thousandth as long, made without holding them: what a hostile server
/// sends to make a client unpack far more than it was asked to.
Bytes PackedZeros(size_t size);

/// A PNG of so many transparent pixels, whose pixels are `PackedZeros`.
Bytes PngOfZeros(int width, int height);

}  // namespace tamrel
