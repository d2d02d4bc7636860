#pragma once

#include <optional>

#include "base/bytes.h"

namespace tamrel {

/// Compression for callers to whom damaged data is an ordinary outcome. Any thread may use it.
class ExtendBytes {
public:
    static Bytes Compress(ByteView sourceByte);

    /// Gives nothing for a damaged stream.
    static std::optional<Bytes> Decompress(ByteView sourceByte);
};

}  // namespace tamrel
