/*
 * Converts single values between Lua and the wire, with a uint64_t of raw bits as the common form
 * in between. CheckNumberBits and PushNumberBits are the two directions for numbers, and
 * WriteScalar and PushScalar add the bytes that go to or come from a buffer. Delimited values
 * bypass the bits and are copied as they are. Large integers may travel as text, since a Lua
 * number is a double and holds integers exactly only up to 2^53.
 */
#include "engine/script/modules/pb/scalars.h"

#include <bit>
#include <charconv>
#include <cmath>

#include "engine/script/modules/pb/data.h"

namespace tamrel::pb {
namespace {

// Takes an optional "#", at most one sign and an optional hexadecimal prefix. "#-0x7B" gives the
// magnitude 123 and the result 2^64 - 123, the two's complement of -123.
uint64_t ParseInteger(const std::string_view text) {
    std::string_view rest = text;
    const auto skip = [&](std::string_view prefix) {
        const bool found = rest.starts_with(prefix);
        if (found) rest.remove_prefix(prefix.size());
        return found;
    };
    skip("#");
    const bool negative = !skip("+") && skip("-");
    const int base = skip("0x") || skip("0X") ? 16 : 10;
    uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), magnitude, base);
    // The end must be reached, so trailing characters fail, as does text without digits. A
    // negative value may go down to -2^63, a positive one up to 2^64 - 1.
    if (error != std::errc() || end != rest.data() + rest.size() || (negative && magnitude > uint64_t{1} << 63))
        throw Error("expected an integer of at most 64 bits, got \"{}\"", text);
    return negative ? 0 - magnitude : magnitude;
}

double CheckReal(lua_State* lua, int index) {
    if (!lua_isnumber(lua, index)) throw Error("expected a number, got {}", luaL_typename(lua, index));
    return lua_tonumber(lua, index);
}

uint64_t CheckInteger(lua_State* lua, int index, bool isSigned) {
    // Text must be parsed before CheckReal sees it: Lua would convert it to a double, and
    // "9007199254740993" would lose its last digit.
    if (lua_type(lua, index) == LUA_TSTRING) return ParseInteger(CheckBytes(lua, index));
    const double number = CheckReal(lua, index);
    // NaN fails here too, since it differs from itself.
    if (number != std::trunc(number)) throw Error("expected an integer, got {}", number);
    // The largest int64 rounds up to this as a Lua number, and must not come back as the smallest.
    return isSigned && number == 0x1p63 ? INT64_MAX : IntegerBits(number);
}

void PushInteger(lua_State* lua, bool negative, uint64_t magnitude, Int64Style style) {
    // Values from -2^31 to 2^32 - 1 are pushed as numbers in any style. Beyond that, 4294967296
    // becomes "#4294967296" or "#0x100000000", and ParseInteger takes both back.
    const bool fits32 = magnitude <= (negative ? uint64_t{1} << 31 : UINT32_MAX);
    if (style == Int64Style::Number || fits32) {
        const auto number = static_cast<double>(magnitude);
        return lua_pushnumber(lua, negative ? -number : number);
    }
    const char* sign = negative ? "-" : "";
    PushBytes(lua, style == Int64Style::String ? fmt::format("#{}{}", sign, magnitude)
                                               : fmt::format("#{}0x{:X}", sign, magnitude));
}

void PushSigned(lua_State* lua, int64_t value, Int64Style style) {
    const auto bits = static_cast<uint64_t>(value);
    // Negating the unsigned bits also works for the smallest int64, whose magnitude of 2^63 an
    // int64_t cannot hold.
    PushInteger(lua, value < 0, value < 0 ? 0 - bits : bits, style);
}

}  // namespace

uint64_t CheckNumberBits(lua_State* lua, int index, Kind kind) {
    switch (kind) {
        case Kind::Double: return std::bit_cast<uint64_t>(CheckReal(lua, index));
        case Kind::Float: return std::bit_cast<uint32_t>(static_cast<float>(CheckReal(lua, index)));
        // This is Lua's notion of truth: nil and false give 0, while the number 0 gives 1.
        case Kind::Bool: return lua_toboolean(lua, index);
        case Kind::Enum:
        // The return widens the int32_t with its sign, so -1 becomes 64 set bits, as the protobuf
        // varint of a negative int32 requires.
        case Kind::Int32: return static_cast<int32_t>(CheckInteger(lua, index, true));
        case Kind::Uint32:
        case Kind::Fixed32:
        // Only the low 32 bits stay, so the text "-1" gives 0xFFFFFFFF and "4294967301" gives 5.
        case Kind::Sfixed32: return static_cast<uint32_t>(CheckInteger(lua, index, false));
        case Kind::Sint32: return ZigZag(static_cast<int32_t>(CheckInteger(lua, index, true)));
        case Kind::Sint64: return ZigZag(static_cast<int64_t>(CheckInteger(lua, index, true)));
        case Kind::Int64:
        case Kind::Sfixed64: return CheckInteger(lua, index, true);
        default: return CheckInteger(lua, index, false);
    }
}

void PushNumberBits(lua_State* lua, uint64_t bits, Kind kind, Int64Style style) {
    // The 32-bit kinds look at the low half alone: an int32 of -1 arrives as 64 set bits, and its
    // low half is -1 again.
    const auto low = static_cast<uint32_t>(bits);
    switch (kind) {
        case Kind::Double: return lua_pushnumber(lua, std::bit_cast<double>(bits));
        case Kind::Float: return lua_pushnumber(lua, std::bit_cast<float>(low));
        case Kind::Bool: return lua_pushboolean(lua, bits != 0);
        case Kind::Enum:
        case Kind::Int32:
        case Kind::Sfixed32: return lua_pushnumber(lua, static_cast<int32_t>(low));
        case Kind::Uint32:
        case Kind::Fixed32: return lua_pushnumber(lua, low);
        case Kind::Sint32: return PushSigned(lua, UnZigZag(low), style);
        case Kind::Sint64: return PushSigned(lua, UnZigZag(bits), style);
        case Kind::Int64:
        case Kind::Sfixed64: return PushSigned(lua, static_cast<int64_t>(bits), style);
        default: return PushInteger(lua, false, bits, style);
    }
}

// The value is converted before the write starts, so one that fails the check adds no number to
// the output.
void WriteScalar(Bytes& out, lua_State* lua, int index, Kind kind) {
    const WireType wire = InfoOf(kind).wire;
    if (wire == WireType::Delimited)
        WriteDelimited(out, CheckData(lua, index));
    else
        WriteNumber(out, wire, CheckNumberBits(lua, index, kind));
}

void PushScalar(lua_State* lua, WireReader& reader, Kind kind, Int64Style style) {
    const WireType wire = InfoOf(kind).wire;
    if (wire == WireType::Delimited)
        PushBytes(lua, reader.ReadDelimited());
    else
        PushNumberBits(lua, reader.ReadNumber(wire), kind, style);
}

Kind KindOfFormat(char letter) {
    if (letter == 'v') return Kind::Uint64;
    if (letter == 'd') return Kind::Fixed32;
    if (letter == 'q') return Kind::Fixed64;
    // FormatOfType takes its letters from this same table, so a letter that it gives finds a kind
    // here.
    for (const KindInfo& info : kKinds)
        if (info.format == letter) return info.kind;
    throw Error("invalid format option '{}'", letter);
}

}  // namespace tamrel::pb
