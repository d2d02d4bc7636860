/*
 * Every read goes through `Take`, which checks what is left before it moves the position. A failed
 * `Take` moves nothing, though a length or count read before it stays consumed.
 */
#include "formats/byte_reader.h"

#include "base/error.h"

namespace tamrel {

ByteView ByteReader::Take(size_t count) {
    if (count > Remaining())
        throw Error("the data ends early: {} bytes are needed at offset {}, {} are left", count, position, Remaining());
    position += count;
    return bytes.substr(position - count, count);
}

std::string_view ByteReader::ReadVarString() {
    uint64_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        const auto group = Read<uint8_t>();
        // Each byte adds 7 bits above the last: AC 02 gives 0x2C + (2 << 7) = 300.
        length |= uint64_t{group & 0x7Fu} << shift;
        if (group < 0x80) return Take(length);
    }
    throw Error("the string length before offset {} has more than 5 bytes", position);
}

std::string_view ByteReader::ReadInt32String() {
    return Take(ReadCount(1));
}

size_t ByteReader::ReadCount(size_t leastRecordSize) {
    const auto count = Read<int32_t>();
    // The sign is tested first, because the cast would turn -1 into a huge size.
    if (count < 0 || static_cast<size_t>(count) * leastRecordSize > Remaining())
        throw Error("the count {} before offset {} does not fit the {} bytes left", count, position, Remaining());
    return count;
}

}  // namespace tamrel
