/*
 * Each call appends to one buffer and returns the writer, so that fields chain in the order of the
 * format.
 */
#include "formats/byte_writer.h"

#include <utility>

#include "base/error.h"

namespace tamrel {

ByteWriter& ByteWriter::Append(ByteView more) {
    bytes += more;
    return *this;
}

ByteWriter& ByteWriter::WriteVarString(std::string_view text) {
    size_t length = text.size();
    // The narrowing keeps the low 7 bits, and 0x80 says that more follow: 300 becomes AC 02.
    for (; length >= 0x80; length >>= 7) Write<uint8_t>(length | 0x80);
    return Write<uint8_t>(length).Append(text);
}

ByteWriter& ByteWriter::WriteInt32String(std::string_view text) {
    return WriteCount(text.size()).Append(text);
}

ByteWriter& ByteWriter::WriteCount(size_t count) {
    if (!std::in_range<int32_t>(count)) throw Error("the count {} does not fit in 32 bits", count);
    return Write<int32_t>(static_cast<int32_t>(count));
}

}  // namespace tamrel
