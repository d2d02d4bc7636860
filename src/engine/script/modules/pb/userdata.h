#pragma once

#include <new>
#include <optional>

#include "base/error.h"
#include "engine/script/modules/module_table.h"

namespace tamrel::pb {

/// A C++ value that Lua owns. It is empty once deleted or collected: a finaliser can still reach it then.
template <class Value>
struct Userdata {
    static std::optional<Value>& Push(lua_State* lua) {
        auto* box = new (lua_newuserdata(lua, sizeof(std::optional<Value>))) std::optional<Value>(std::in_place);
        luaL_getmetatable(lua, Value::kName);
        lua_setmetatable(lua, -2);
        return *box;
    }

    static bool Is(lua_State* lua, int index) { return luaL_testudata(lua, index, Value::kName) != nullptr; }

    static std::optional<Value>& Box(lua_State* lua, int index) {
        return *static_cast<std::optional<Value>*>(luaL_checkudata(lua, index, Value::kName));
    }

    static Value& Check(lua_State* lua, int index) {
        std::optional<Value>& box = Box(lua, index);
        if (!box) throw Error("the {} was deleted", Value::kName);
        return *box;
    }

    static int Delete(lua_State* lua) {
        Box(lua, 1).reset();
        return 0;
    }

    /// Makes the metatable, unless a script has loaded the module before. The table on top of the stack, which stays
    /// there, holds the methods.
    static void Register(lua_State* lua, ModuleFunctions metamethods) {
        luaL_getmetatable(lua, Value::kName);
        const bool known = !lua_isnil(lua, -1);
        lua_pop(lua, 1);
        if (known) return;
        PushModuleTable(lua, Value::kName, metamethods);
        lua_pushvalue(lua, -2);
        lua_setfield(lua, -2, "__index");
        lua_pushcfunction(lua, Delete);
        lua_setfield(lua, -2, "__gc");
        lua_setfield(lua, LUA_REGISTRYINDEX, Value::kName);
    }
};

}  // namespace tamrel::pb
