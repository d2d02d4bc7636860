#include "engine/script/lua_value.h"

#include "engine/script/lua_stack.h"

namespace tamrel {
namespace {

constexpr int kMaxInheritance = 32;

/// Replaces the table on top of the stack by its field, following `__index` tables without running any script.
/// Tells false, with rubbish on top, when a metamethod would have to run.
bool IndexWithoutScripts(lua_State* state, std::string_view name) {
    for (int level = 0; level < kMaxInheritance && lua_istable(state, -1); ++level) {
        lua_pushlstring(state, name.data(), name.size());
        lua_rawget(state, -2);
        const bool inherits = lua_isnil(state, -1) && luaL_getmetafield(state, -2, "__index");
        lua_replace(state, inherits ? -3 : -2);
        if (!inherits) return true;
        lua_pop(state, 1);
    }
    return false;
}

}  // namespace

LuaValue::operator bool() const {
    return anchor && anchor->core->IsOpen();
}

const void* LuaValue::Identity() const {
    return *this ? anchor->identity : nullptr;
}

void LuaValue::ConvertTo(ValueRef value) const {
    if (!*this) return;
    const LuaStack stack(*anchor->core);
    const LuaCore::Visit visit(stack.core);
    stack.Push(*this);
    stack.TryRead(stack.Top(), value);
}

void LuaFunction::Invoke(std::span<const ValueRef> arguments, ValueRef result) const {
    if (!*this) return;
    const LuaStack stack(*anchor->core);
    const LuaCore::Visit visit(stack.core);
    stack.Push(*this);
    for (const ValueRef argument : arguments) stack.Push(argument);
    visit.Call(static_cast<int>(arguments.size()), 1);
    // A script that returns nothing is taken to mean the default.
    if (result.type && !lua_isnil(stack.state, -1) && !stack.TryRead(stack.Top(), result))
        throw Error("the result of a script function {}", stack.Mismatch(stack.Top(), *result.type));
}

bool LuaTable::InvokeMethod(std::string_view name, std::span<const ValueRef> arguments) const {
    if (!*this) return false;
    const LuaStack stack(*anchor->core);
    const LuaCore::Visit visit(stack.core);
    const int table = anchor->reference;
    lua_rawgeti(stack.state, LUA_REGISTRYINDEX, table);
    if (!IndexWithoutScripts(stack.state, name)) {
        const LuaTable self = *this;
        const auto function = Get<LuaFunction>(name);
        lua_pop(stack.state, 1);
        stack.Push(function);
        stack.Push(self);
    } else {
        lua_rawgeti(stack.state, LUA_REGISTRYINDEX, table);
    }
    if (!lua_isfunction(stack.state, -2)) return false;
    for (const ValueRef argument : arguments) stack.Push(argument);
    visit.Call(static_cast<int>(arguments.size()) + 1, 0);
    return true;
}

void LuaTable::Read(ValueRef key, ValueRef value) const {
    if (!*this) return;
    const LuaStack stack(*anchor->core);
    stack.core.Protect([&] {
        stack.Push(*this);
        stack.Push(key);
        lua_gettable(stack.state, -2);
        stack.TryRead(stack.Top(), value);
    });
}

void LuaTable::Write(ValueRef key, ValueRef value, bool raw) const {
    if (!*this) return;
    const LuaStack stack(*anchor->core);
    stack.core.Protect([&] {
        stack.Push(*this);
        stack.Push(key);
        stack.Push(value);
        raw ? lua_rawset(stack.state, -3) : lua_settable(stack.state, -3);
    });
}

}  // namespace tamrel
