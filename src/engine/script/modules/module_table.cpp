#include "engine/script/modules/module_table.h"

#include <cmath>

#include "base/error.h"

namespace tamrel {
namespace {

int CallModuleFunction(lua_State* state) {
    std::string message;
    try {
        return lua_tocfunction(state, lua_upvalueindex(1))(state);
    } catch (const std::exception& failure) {
        message = failure.what();
    }
    return luaL_error(state, "%s: %s", lua_tostring(state, lua_upvalueindex(2)), message.c_str());
}

}  // namespace

void PushModuleFunction(lua_State* state, const char* module, const luaL_Reg& function) {
    lua_pushcfunction(state, function.func);
    lua_pushfstring(state, "%s.%s", module, function.name);
    lua_pushcclosure(state, CallModuleFunction, 2);
}

void PushModuleTable(lua_State* state, const char* module, ModuleFunctions functions) {
    lua_createtable(state, 0, static_cast<int>(functions.size()));
    for (const luaL_Reg& function : functions) {
        PushModuleFunction(state, module, function);
        lua_setfield(state, -2, function.name);
    }
}

uint64_t IntegerBits(double number) {
    if (!(number >= -0x1p63 && number <= 0x1p64)) throw Error("{} does not fit in 64 bits", number);
    // The largest 64-bit integer rounds up to this as a Lua number.
    if (number == 0x1p64) return UINT64_MAX;
    return number < 0 ? static_cast<uint64_t>(static_cast<int64_t>(number)) : static_cast<uint64_t>(number);
}

int64_t CheckOffset(lua_State* state, int index) {
    const double number = luaL_checknumber(state, index);
    if (!(std::abs(number) <= 0x1p53)) throw Error("argument {} is out of range: {}", index, number);
    return static_cast<int64_t>(number);
}

int64_t OptionalOffset(lua_State* state, int index, int64_t fallback) {
    return lua_isnoneornil(state, index) ? fallback : CheckOffset(state, index);
}

}  // namespace tamrel
