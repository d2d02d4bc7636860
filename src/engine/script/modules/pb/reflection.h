#pragma once

struct lua_State;

namespace tamrel::pb {

// The members of `pb` that tell scripts about the loaded types. For an unknown name they give nothing.

/// Iterates over what `DescribeType` gives, by name.
int ListTypes(lua_State* lua);

/// (type) gives the full name, the base name, and "message", "enum" or "map".
int DescribeType(lua_State* lua);

/// (type) iterates over what `DescribeField` gives, by number.
int ListFields(lua_State* lua);

/// (type, name or number) gives name, number, type, default as text and label; then, for a member of a oneof, its
/// name and its index from 0. The label is "optional", "required", "repeated" or "packed".
int DescribeField(lua_State* lua);

/// (type) gives the letter with which slices and buffers read and write it.
int FormatOfType(lua_State* lua);

/// (type, name or number) gives the other of the two.
int TranslateEnum(lua_State* lua);

}  // namespace tamrel::pb
