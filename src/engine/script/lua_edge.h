#pragma once

#include <exception>

#include <lua.hpp>

namespace tamrel {

/// Runs the body of a function that Lua calls, and turns a C++ failure into a Lua error at the caller's line.
/// Lua's own errors unwind through here as foreign exceptions, which is why nothing may catch `...`.
template <class Body>
int AtLuaEdge(lua_State* state, Body body) {
    try {
        return body();
    } catch (const std::exception& failure) {
        luaL_where(state, 1);
        lua_pushstring(state, failure.what());
    }
    lua_concat(state, 2);
    return lua_error(state);
}

/// `Function` with its edge, as a `lua_CFunction`.
template <int (*Function)(lua_State*)>
int WithLuaEdge(lua_State* state) {
    return AtLuaEdge(state, [&] { return Function(state); });
}

}  // namespace tamrel
