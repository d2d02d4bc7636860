#pragma once

#include <cstdint>
#include <type_traits>

#include "base/bytes.h"
#include "formats/byte_order.h"

namespace tamrel {

/// Writes what `ByteReader` reads.
class ByteWriter {
public:
    explicit ByteWriter(std::endian order = std::endian::little) : order(order) {}

    /// The type is always spelt out, because it is part of the format.
    template <class Number>
    ByteWriter& Write(std::type_identity_t<Number> value) {
        const auto raw = Reordered(std::bit_cast<std::array<char, sizeof(Number)>>(value), order);
        return Append({raw.data(), raw.size()});
    }

    ByteWriter& Append(ByteView more);
    ByteWriter& WriteVarString(std::string_view text);
    ByteWriter& WriteInt32String(std::string_view text);
    ByteWriter& WriteCount(size_t count);

    size_t Size() const { return bytes.size(); }
    ByteView View() const { return bytes; }
    Bytes Finish() { return std::move(bytes); }

private:
    Bytes bytes;
    std::endian order;
};

}  // namespace tamrel
