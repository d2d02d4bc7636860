#include "engine/script/lua_value.h"

#include "engine/script/lua_stack.h"

namespace tamrel {
namespace {

constexpr int kMaxInheritance = 32;

/// Pushes a field of the table on top of the stack, following `__index` tables without running any script, and gives
/// its type. Gives `LUA_TNONE`, with rubbish on top, when a metamethod would have to run.
int PushFieldWithoutScripts(lua_State* state, std::string_view name, int inheritance = 0) {
    lua_pushlstring(state, name.data(), name.size());
    lua_rawget(state, -2);
    int type = lua_type(state, -1);
    if (type != LUA_TNIL || !luaL_getmetafield(state, -2, "__index")) return type;
    lua_replace(state, -2);
    if (!lua_istable(state, -1) || inheritance == kMaxInheritance) return LUA_TNONE;
    type = PushFieldWithoutScripts(state, name, inheritance + 1);
    lua_replace(state, -2);
    return type;
}

}  // namespace

LuaValue::operator bool() const {
    return anchor && anchor->core->IsOpen();
}

const void* LuaValue::Identity() const {
    return *this ? anchor->identity : nullptr;
}

bool LuaValue::ConvertTo(ValueRef value, bool exactly) const {
    if (!*this) return false;
    const LuaStack stack(*anchor->core);
    const LuaCore::Visit visit(stack.core);
    stack.Push(*this);
    return stack.TryRead(stack.Top(), value, exactly ? LuaStack::Fit::Exact : LuaStack::Fit::Convertible);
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
    lua_rawgeti(stack.state, LUA_REGISTRYINDEX, anchor->reference);
    int type = PushFieldWithoutScripts(stack.state, name);
    if (type == LUA_TNONE) {
        lua_pop(stack.state, 1);
        stack.Push(Get<LuaFunction>(name));
        type = lua_type(stack.state, -1);
    }
    if (type != LUA_TFUNCTION) return false;
    lua_insert(stack.state, -2);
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
