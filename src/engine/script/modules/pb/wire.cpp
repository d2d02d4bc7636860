/*
 * Reads and writes protobuf's wire format. The reader keeps one view of what is left, and a
 * successful read shortens it from the front, so calls must follow the order of the data: a tag,
 * then the read or skip that its wire type asks for. Input that ends too soon throws. The writers
 * append to the output, and InsertLength adds a length once the bytes it counts are there.
 */
#include "engine/script/modules/pb/wire.h"

#include <algorithm>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include "base/error.h"

namespace tamrel::pb {
namespace {

using google::protobuf::internal::WireFormatLite;
using google::protobuf::io::CodedInputStream;
using google::protobuf::io::CodedOutputStream;

// A varint carries 7 bits in a byte, so 64 bits take up to 10 bytes.
constexpr size_t kMaxNumberSize = 10;

/// Runs `read` on a stream over `rest`, and takes off what it used.
template <class Read>
void Consume(ByteView& rest, const char* what, Read read) {
    CodedInputStream input(reinterpret_cast<const uint8_t*>(rest.data()), static_cast<int>(rest.size()));
    if (!read(input)) throw Error("{} is cut short or malformed", what);
    // Reached only on success, so a failed read leaves `rest` as it was.
    rest.remove_prefix(input.CurrentPosition());
}

// The cast relies on WireType listing its values in the wire format's order, from 0 to 5. Field 3
// as Delimited gives 3 << 3 | 2 = 26.
uint32_t TagBits(Tag tag) {
    return WireFormatLite::MakeTag(static_cast<int>(tag.number), static_cast<WireFormatLite::WireType>(tag.wire));
}

}  // namespace

Tag WireReader::ReadTag() {
    const uint64_t bits = ReadNumber(WireType::Varint);
    const Tag tag{static_cast<uint32_t>(bits >> 3), static_cast<WireType>(bits & 7)};
    // Testing all of `bits` catches what the cast to 32 bits cut off. The last test refuses 6 and
    // 7, which three bits can also hold.
    if (bits > UINT32_MAX || tag.number == 0 || tag.wire > WireType::Fixed32) throw Error("{} is not a tag", bits);
    return tag;
}

uint64_t WireReader::ReadNumber(WireType wire) {
    const auto take = [&](size_t count) { return reinterpret_cast<const uint8_t*>(Take(count).data()); };
    if (wire == WireType::Fixed32) {
        uint32_t bits = 0;
        CodedInputStream::ReadLittleEndian32FromArray(take(sizeof bits), &bits);
        return bits;
    }
    uint64_t bits = 0;
    if (wire == WireType::Fixed64)
        CodedInputStream::ReadLittleEndian64FromArray(take(sizeof bits), &bits);
    else if (!rest.empty() && static_cast<uint8_t>(rest.front()) < 0x80)
        bits = *take(1);  // Most tags and lengths.
    else
        bits = ReadVarint();
    return bits;
}

/// By hand, because a stream costs more than most numbers take to read. Bits past the 64th are dropped.
uint64_t WireReader::ReadVarint() {
    uint64_t bits = 0;
    for (size_t i = 0; i < std::min(rest.size(), kMaxNumberSize); ++i) {
        const auto byte = static_cast<uint8_t>(rest[i]);
        // The lowest group comes first: AC 02 gives 0x2C | 2 << 7 = 300. The tenth byte is shifted
        // by 63, so only its lowest bit counts.
        bits |= uint64_t{byte & 0x7fu} << (7 * i);
        if (byte < 0x80) {
            rest.remove_prefix(i + 1);
            return bits;
        }
    }
    throw Error("a varint is cut short or malformed");
}

ByteView WireReader::ReadDelimited() {
    return Take(ReadNumber(WireType::Varint));
}

ByteView WireReader::Take(uint64_t count) {
    if (count > rest.size()) throw Error("a value of {} bytes is cut short after {}", count, rest.size());
    const ByteView taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
}

void WireReader::Skip(Tag tag) {
    Consume(rest, "an unknown field",
            [&](CodedInputStream& input) { return WireFormatLite::SkipField(&input, TagBits(tag)); });
}

void WriteTag(Bytes& out, Tag tag) {
    WriteNumber(out, WireType::Varint, TagBits(tag));
}

void WriteNumber(Bytes& out, WireType wire, uint64_t bits) {
    uint8_t bytes[kMaxNumberSize];
    const uint8_t* end = wire == WireType::Varint ? CodedOutputStream::WriteVarint64ToArray(bits, bytes)
                         : wire == WireType::Fixed64
                             ? CodedOutputStream::WriteLittleEndian64ToArray(bits, bytes)
                             : CodedOutputStream::WriteLittleEndian32ToArray(static_cast<uint32_t>(bits), bytes);
    out.append(reinterpret_cast<const char*>(bytes), end - bytes);
}

void WriteDelimited(Bytes& out, ByteView bytes) {
    WriteNumber(out, WireType::Varint, bytes.size());
    out += bytes;
}

// Lets a caller write a nested value before its size is known. With `start` at 2 and 302 bytes
// written, the length is 300, and its two bytes go in at 2 and move the rest back. The size must
// be taken before the insertion.
void InsertLength(Bytes& out, size_t start) {
    Bytes length;
    WriteNumber(length, WireType::Varint, out.size() - start);
    out.insert(start, length);
}

uint64_t ZigZag(int64_t value) {
    return WireFormatLite::ZigZagEncode64(value);
}

int64_t UnZigZag(uint64_t bits) {
    return WireFormatLite::ZigZagDecode64(bits);
}

}  // namespace tamrel::pb
