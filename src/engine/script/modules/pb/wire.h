#pragma once

#include <cstdint>

#include "base/bytes.h"

namespace tamrel::pb {

enum class WireType : uint8_t { Varint, Fixed64, Delimited, GroupStart, GroupEnd, Fixed32 };

struct Tag {
    uint32_t number;
    WireType wire;
};

/// Takes values off the front of encoded bytes. One that is cut short or malformed is an error.
class WireReader {
public:
    explicit WireReader(ByteView bytes) : rest(bytes) {}

    bool AtEnd() const { return rest.empty(); }
    size_t Remaining() const { return rest.size(); }

    Tag ReadTag();

    /// A varint or a fixed-width number.
    uint64_t ReadNumber(WireType wire);
    ByteView ReadDelimited();
    ByteView Take(uint64_t count);

    /// Passes over the value that follows the tag, which may be a whole group.
    void Skip(Tag tag);

private:
    uint64_t ReadVarint();

    ByteView rest;
};

void WriteTag(Bytes& out, Tag tag);
void WriteNumber(Bytes& out, WireType wire, uint64_t bits);
void WriteDelimited(Bytes& out, ByteView bytes);

/// Puts the length of everything from `start` on in front of it.
void InsertLength(Bytes& out, size_t start);

uint64_t ZigZag(int64_t value);
int64_t UnZigZag(uint64_t bits);

}  // namespace tamrel::pb
