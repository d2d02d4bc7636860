#pragma once

#include "base/bytes.h"

namespace tamrel {

/// Gives one zlib stream. `level` runs from 0 (stored) to 12.
Bytes Compress(ByteView bytes, int level = 6);

/// Unpacks one zlib stream. Fails when it is damaged or would unpack to more than `limit` bytes, having allocated no
/// more than `limit` for it. The limit is what the caller's format implies, else `Limits::unpackedBytes`.
Bytes Decompress(ByteView stream, size_t limit);
Bytes Decompress(ByteView stream);

}  // namespace tamrel
