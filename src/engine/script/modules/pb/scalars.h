#pragma once

#include "engine/script/modules/pb/kind.h"

struct lua_State;

namespace tamrel::pb {

/// How scripts get an integer that needs more than 32 bits.
enum class Int64Style { Number, String, HexString };

/// The bits that go on the wire for the Lua value, for a kind that is not delimited. Integers are also taken as
/// text, such as "#123" or "#-0x7B", and wrap to their width.
uint64_t CheckNumberBits(lua_State* lua, int index, Kind kind);

void PushNumberBits(lua_State* lua, uint64_t bits, Kind kind, Int64Style style);

// These take strings and bytes as well as numbers.

void WriteScalar(Bytes& out, lua_State* lua, int index, Kind kind);
void PushScalar(lua_State* lua, WireReader& reader, Kind kind, Int64Style style);

/// What a letter in the format of a slice or a buffer stands for. Fails for one that is no scalar.
Kind KindOfFormat(char letter);

}  // namespace tamrel::pb
