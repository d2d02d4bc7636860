/*
 * Wraps the base compression so that an `Error` while unpacking becomes an empty result.
 */
#include "core/helpers/extend_bytes.h"

#include "base/compression.h"
#include "base/error.h"

namespace tamrel {

Bytes ExtendBytes::Compress(ByteView sourceByte) {
    // Unqualified, the name would find this member instead of the base function.
    return tamrel::Compress(sourceByte, 9);
}

std::optional<Bytes> ExtendBytes::Decompress(ByteView sourceByte) {
    try {
        return tamrel::Decompress(sourceByte);
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace tamrel
