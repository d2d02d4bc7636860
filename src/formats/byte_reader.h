#pragma once

#include <cstdint>

#include "base/bytes.h"
#include "formats/byte_order.h"

namespace tamrel {

/// Reads numbers and strings off the front of a buffer. Asking for more than is there is an error, raised before
/// anything is allocated. The views that it gives point into the buffer.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes, std::endian order = std::endian::little) : bytes(bytes), order(order) {}

    template <class Number>
    Number Read() {
        if constexpr (std::is_same_v<Number, bool>) {
            return Read<uint8_t>() != 0;
        } else {
            std::array<char, sizeof(Number)> raw;
            Take(raw.size()).copy(raw.data(), raw.size());
            return std::bit_cast<Number>(Reordered(raw, order));
        }
    }

    ByteView Take(size_t count);

    /// A string led by its length in groups of 7 bits, lowest first.
    std::string_view ReadVarString();

    /// A string led by its length as an int32.
    std::string_view ReadInt32String();

    /// An int32 count of records that take at least `leastRecordSize` bytes each. Fails when it is negative or
    /// when so many records cannot be there, so the result is safe to reserve.
    size_t ReadCount(size_t leastRecordSize);

    size_t Position() const { return position; }
    size_t Remaining() const { return bytes.size() - position; }
    bool AtEnd() const { return Remaining() == 0; }

private:
    ByteView bytes;
    std::endian order;
    size_t position = 0;
};

}  // namespace tamrel
