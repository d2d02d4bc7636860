/*
 * Names the field types of protobuf and gives for each its schema name, wire type and format
 * letter. The enumeration and the table share one order, so that a lookup is a plain index.
 */
#pragma once

#include <array>

#include "engine/script/modules/pb/wire.h"

namespace tamrel::pb {

/// What a field holds, in the order in which descriptors number it.
enum class Kind : uint8_t {
    Double,
    Float,
    Int64,
    Uint64,
    Int32,
    Fixed64,
    Fixed32,
    Bool,
    String,
    Group,
    Message,
    Bytes,
    Uint32,
    Enum,
    Sfixed32,
    Sfixed64,
    Sint32,
    Sint64,
};

struct KindInfo {
    Kind kind;
    std::string_view name;
    WireType wire;
    // Not a key to the kind: strings, groups, messages and bytes share 's'.
    char format;  ///< Its letter for slices and buffers.
};

// Row n must describe the kind with value n, counted from 0: Bool is 7, so its row is the eighth.
// With a row too few this would still compile and leave an empty one at the end.
inline constexpr std::array<KindInfo, 18> kKinds{{
    {Kind::Double, "double", WireType::Fixed64, 'F'},
    {Kind::Float, "float", WireType::Fixed32, 'f'},
    {Kind::Int64, "int64", WireType::Varint, 'I'},
    {Kind::Uint64, "uint64", WireType::Varint, 'U'},
    {Kind::Int32, "int32", WireType::Varint, 'i'},
    {Kind::Fixed64, "fixed64", WireType::Fixed64, 'X'},
    {Kind::Fixed32, "fixed32", WireType::Fixed32, 'x'},
    {Kind::Bool, "bool", WireType::Varint, 'b'},
    {Kind::String, "string", WireType::Delimited, 's'},
    {Kind::Group, "group", WireType::GroupStart, 's'},
    {Kind::Message, "message", WireType::Delimited, 's'},
    {Kind::Bytes, "bytes", WireType::Delimited, 's'},
    {Kind::Uint32, "uint32", WireType::Varint, 'u'},
    {Kind::Enum, "enum", WireType::Varint, 'v'},
    {Kind::Sfixed32, "sfixed32", WireType::Fixed32, 'y'},
    {Kind::Sfixed64, "sfixed64", WireType::Fixed64, 'Y'},
    {Kind::Sint32, "sint32", WireType::Varint, 'j'},
    {Kind::Sint64, "sint64", WireType::Varint, 'J'},
}};

constexpr const KindInfo& InfoOf(Kind kind) {
    return kKinds[static_cast<size_t>(kind)];
}

constexpr bool IsPackable(Kind kind) {
    // Groups need a test of their own, as their wire type is GroupStart and not Delimited.
    return InfoOf(kind).wire != WireType::Delimited && kind != Kind::Group;
}

}  // namespace tamrel::pb
