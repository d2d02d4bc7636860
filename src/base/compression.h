#pragma once

#include "base/bytes.h"

namespace tamrel {

/// The most that one compressed stream may unpack to, unless the caller knows better.
constexpr size_t kMaxUnpackedSize = size_t{512} << 20;

/// Gives one zlib stream. `level` runs from 0 (stored) to 12.
Bytes Compress(ByteView bytes, int level = 6);

/// Unpacks one zlib stream. Fails when it is damaged or would unpack to more than `limit` bytes.
Bytes Decompress(ByteView stream, size_t limit = kMaxUnpackedSize);

}  // namespace tamrel
