#include "support/hostile_files.h"

#include <cstdint>

#include <fmt/format.h>

#include "base/digest.h"

namespace tamrel {
namespace {

/// Deflate's order of bits: fields from their lowest bit up, prefix codes from their highest bit down.
class BitWriter {
public:
    void Field(uint32_t value, int bits) {
        for (int i = 0; i < bits; ++i) Bit((value >> i) & 1);
    }

    void Code(uint32_t code, int bits) {
        for (int i = bits - 1; i >= 0; --i) Bit((code >> i) & 1);
    }

    Bytes Finish() && { return std::move(bytes); }

private:
    void Bit(uint32_t bit) {
        if (used % 8 == 0) bytes.push_back('\0');
        bytes.back() = static_cast<char>(bytes.back() | (bit << (used++ % 8)));
    }

    Bytes bytes;
    size_t used = 0;
};

// One block with codes of its own: literal 0 is 10, the end 11, a copy of 258 bytes 0; distance 1 is 0.
constexpr size_t kLongestCopy = 258;

void WriteCodes(BitWriter& out) {
    out.Field(1, 1);   // the last block
    out.Field(2, 2);   // with codes of its own
    out.Field(29, 5);  // 286 literal and length codes
    out.Field(1, 5);   // 2 distance codes
    out.Field(14, 4);  // 18 lengths of the code-length code, in deflate's order 16, 17, 18, 0, 8, ... 2, 14, 1
    for (const uint32_t length : {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2}) out.Field(length, 3);

    // Code-length code: 1 is 10, 2 is 11, "so many zeros" 0 followed by 7 bits of the count less 11.
    const auto length = [&](uint32_t value) { out.Code(value == 1 ? 0b10 : 0b11, 2); };
    const auto zeros = [&](uint32_t count) { out.Code(0, 1), out.Field(count - 11, 7); };
    length(2);               // literal 0
    zeros(138), zeros(117);  // literals 1 to 255
    length(2);               // the end
    zeros(28);               // lengths 3 to 257
    length(1);               // length 258
    length(1), length(1);    // distances 1 and 2
}

Bytes BigEndian(uint32_t value) {
    Bytes bytes;
    for (const int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<char>(value >> shift));
    return bytes;
}

Bytes PngChunk(std::string_view type, ByteView data) {
    const Bytes typed = fmt::format("{}{}", type, data);
    return BigEndian(static_cast<uint32_t>(data.size())) + typed + BigEndian(Crc32(typed));
}

}  // namespace

Bytes PackedZeros(size_t size) {
    BitWriter out;
    WriteCodes(out);
    if (size > 0) out.Code(0b10, 2);
    for (size_t copies = size > 0 ? (size - 1) / kLongestCopy : 0; copies > 0; --copies) out.Code(0b00, 2);
    for (size_t left = size > 0 ? (size - 1) % kLongestCopy : 0; left > 0; --left) out.Code(0b10, 2);
    out.Code(0b11, 2);

    return "\x78\x01" + std::move(out).Finish() + BigEndian(static_cast<uint32_t>(size % 65521) << 16 | 1);
}

Bytes PngOfZeros(int width, int height) {
    // Eight bits a channel of red, green, blue and alpha, and each row led by the filter byte 0.
    const Bytes header = BigEndian(width) + BigEndian(height) + Bytes("\x08\x06\x00\x00\x00", 5);
    const size_t pixelBytes = size_t(height) * (1 + size_t(width) * 4);
    return "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", header) + PngChunk("IDAT", PackedZeros(pixelBytes)) +
           PngChunk("IEND", "");
}

}  // namespace tamrel
