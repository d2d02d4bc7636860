#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include <lua.hpp>

namespace tamrel {

using ModuleFunctions = std::initializer_list<luaL_Reg>;

/// What the function throws becomes a Lua error that starts "module.function: ".
void PushModuleFunction(lua_State* state, const char* module, const luaL_Reg& function);

/// Pushes a table of such functions.
void PushModuleTable(lua_State* state, const char* module, ModuleFunctions functions);

/// The string, or the number as a string, at the index. Anything else is a Lua error.
inline std::string_view CheckBytes(lua_State* state, int index) {
    size_t size = 0;
    const char* data = luaL_checklstring(state, index, &size);
    return {data, size};
}

inline void PushBytes(lua_State* state, std::string_view bytes) {
    lua_pushlstring(state, bytes.data(), bytes.size());
}

/// The number's whole part in two's complement. Fails when that takes more than 64 bits.
uint64_t IntegerBits(double number);

/// An argument that counts bytes or names a position. Fails when it is too large to calculate with.
int64_t CheckOffset(lua_State* state, int index);
int64_t OptionalOffset(lua_State* state, int index, int64_t fallback);

}  // namespace tamrel
