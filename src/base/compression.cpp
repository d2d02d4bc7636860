#include "base/compression.h"

#include <algorithm>
#include <memory>

#include <libdeflate.h>

#include "base/error.h"
#include "base/limits.h"

namespace tamrel {

Bytes Compress(ByteView bytes, int level) {
    const std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> compressor(
        libdeflate_alloc_compressor(std::clamp(level, 0, 12)), libdeflate_free_compressor);
    Bytes stream(libdeflate_zlib_compress_bound(compressor.get(), bytes.size()), '\0');
    stream.resize(libdeflate_zlib_compress(compressor.get(), bytes.data(), bytes.size(), stream.data(), stream.size()));
    return stream;
}

Bytes Decompress(ByteView stream, size_t limit) {
    const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> decompressor(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    // A zlib stream does not state its unpacked size, so guess and grow. Each guess is let go before the next is made,
    // so that no more than the limit is ever held.
    for (size_t guess = std::max<size_t>(stream.size() * 4, 16 << 10);; guess = guess > limit / 4 ? limit : guess * 4) {
        Bytes bytes(std::min(guess, limit), '\0');
        size_t size = 0;
        const auto result = libdeflate_zlib_decompress(decompressor.get(), stream.data(), stream.size(), bytes.data(),
                                                       bytes.size(), &size);
        if (result == LIBDEFLATE_SUCCESS) {
            bytes.resize(size);
            return bytes;
        }
        if (result != LIBDEFLATE_INSUFFICIENT_SPACE) throw Error("the compressed data is damaged");
        if (bytes.size() == limit) throw Error("the compressed data unpacks to more than its limit of {} bytes", limit);
    }
}

Bytes Decompress(ByteView stream) {
    return Decompress(stream, Limits::Current().unpackedBytes);
}

}  // namespace tamrel
