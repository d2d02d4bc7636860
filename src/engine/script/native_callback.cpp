#include "engine/script/native_callback.h"

#include <vector>

#include "engine/script/lua_edge.h"

namespace tamrel {
namespace {

/// What the function that scripts call holds.
struct NativeCallback {
    LuaCore& core;
    const ValueType& type;
    std::shared_ptr<void> callback;
    std::string name;
};

/// The upvalue of that function: a userdata that points to it, which its collection, even one that a script calls
/// through the debug library, leaves pointing to nothing.
constexpr const char* kMetatable = "tamrel.NativeCallback";

NativeCallback*& Held(lua_State* state, int index) {
    return *static_cast<NativeCallback**>(luaL_checkudata(state, index, kMetatable));
}

int Collect(lua_State* state) {
    delete std::exchange(Held(state, 1), nullptr);
    return 0;
}

/// Reads the arguments into temporaries of their parameters' types, and calls `use` with all of them.
void WithArguments(const LuaStack& stack, std::span<const ValueType* const> types, std::vector<ValueRef>& arguments,
                   FunctionRef<void()> use) {
    if (arguments.size() == types.size()) return use();
    const ValueType& type = *types[arguments.size()];
    type.withTemporary([&](void* value) {
        const int index = static_cast<int>(arguments.size()) + 1;
        if (!stack.TryRead(index, {&type, value})) throw Error("argument {} {}", index, stack.Mismatch(index, type));
        arguments.push_back({&type, value});
        WithArguments(stack, types, arguments, use);
    });
}

int Call(lua_State* state) {
    const NativeCallback* held = Held(state, lua_upvalueindex(1));
    if (!held) throw Error("a handler that has been let go was called");
    const NativeCallback& native = *held;
    return Within(native.name, [&] {
        const LuaStack stack(native.core, state);
        const ValueType::CallbackAccess& access = native.type.callback;
        if (stack.Top() > std::ssize(access.parameters))
            throw Error("takes {} arguments, got {}", access.parameters.size(), stack.Top());
        std::vector<ValueRef> arguments;
        WithArguments(stack, access.parameters, arguments, [&] {
            if (!access.result) return access.call(native.callback.get(), arguments, {});
            access.result->withTemporary([&](void* result) {
                access.call(native.callback.get(), arguments, {access.result, result});
                stack.Push({access.result, result});
            });
        });
        return access.result ? 1 : 0;
    });
}

}  // namespace

void PushNativeCallback(const LuaStack& stack, ValueRef callback, std::string_view name) {
    lua_State* state = stack.state;
    NativeCallback*& held = *static_cast<NativeCallback**>(lua_newuserdata(state, sizeof(NativeCallback*)));
    held = nullptr;
    if (luaL_newmetatable(state, kMetatable)) {
        lua_pushcfunction(state, Collect);
        lua_setfield(state, -2, "__gc");
        lua_pushboolean(state, false);
        lua_setfield(state, -2, "__metatable");
    }
    lua_setmetatable(state, -2);
    held = new NativeCallback{stack.core, *callback.type, callback.type->callback.copy(callback.address),
                              std::string(name)};
    lua_pushcclosure(state, WithLuaEdge<Call>, 1);
}

bool ReadNativeCallback(lua_State* state, int index, ValueRef callback) {
    if (lua_tocfunction(state, index) != WithLuaEdge<Call> || !lua_getupvalue(state, index, 1)) return false;
    const NativeCallback* native = lua_touserdata(state, -1) ? Held(state, lua_gettop(state)) : nullptr;
    lua_pop(state, 1);
    if (!native || &native->type != callback.type) return false;
    callback.type->assign(callback.address, native->callback.get());
    return true;
}

}  // namespace tamrel
