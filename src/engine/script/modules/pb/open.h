#pragma once

struct lua_State;

namespace tamrel::pb {

// Each pushes its module.

int OpenPb(lua_State* lua);
int OpenIo(lua_State* lua);
int OpenConv(lua_State* lua);
int OpenBuffer(lua_State* lua);
int OpenSlice(lua_State* lua);

}  // namespace tamrel::pb
