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

struct Holder {
    NativeCallback* native = nullptr;
};

/// What the holder at `index` points to, or null when it is not a holder, nor one that still points somewhere.
NativeCallback* HeldAt(lua_State* state, int index) {
    const auto* holder = static_cast<const Holder*>(lua_touserdata(state, index));
    if (!holder || !lua_getmetatable(state, index)) return nullptr;
    luaL_getmetatable(state, kMetatable);
    const bool isHolder = lua_rawequal(state, -1, -2);
    lua_pop(state, 2);
    return isHolder ? holder->native : nullptr;
}

int Collect(lua_State* state) {
    delete std::exchange(static_cast<Holder*>(luaL_checkudata(state, 1, kMetatable))->native, nullptr);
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
    const NativeCallback* held = HeldAt(state, lua_upvalueindex(1));
    if (!held) throw Error("the engine's callback has been let go");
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
    Holder& holder = *new (lua_newuserdata(state, sizeof(Holder))) Holder;
    if (luaL_newmetatable(state, kMetatable)) {
        lua_pushcfunction(state, Collect);
        lua_setfield(state, -2, "__gc");
        lua_pushboolean(state, false);
        lua_setfield(state, -2, "__metatable");
    }
    lua_setmetatable(state, -2);
    holder.native = new NativeCallback{stack.core, *callback.type, callback.type->callback.copy(callback.address),
                                       std::string(name)};
    lua_pushcclosure(state, WithLuaEdge<Call>, 1);
}

bool ReadNativeCallback(lua_State* state, int index, ValueRef callback) {
    if (lua_tocfunction(state, index) != WithLuaEdge<Call> || !lua_getupvalue(state, index, 1)) return false;
    const NativeCallback* native = HeldAt(state, -1);
    lua_pop(state, 1);
    if (!native || &native->type != callback.type) return false;
    callback.type->assign(callback.address, native->callback.get());
    return true;
}

}  // namespace tamrel
