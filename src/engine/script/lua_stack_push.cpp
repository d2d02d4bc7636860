/*
 * Turns C++ values into Lua values, choosing the way by the kind in each value's ValueType.
 * Numbers, text and references into this machine are pushed directly, float groups and records
 * become new tables, and instances, lists and classes go through the core's binding. Optionals and
 * record fields come back to Push for what they hold. A push leaves one value on top of the stack
 * or throws.
 */
#include "engine/object/type_info.h"
#include "engine/script/binding.h"
#include "engine/script/lua_stack.h"
#include "engine/script/native_callback.h"

namespace tamrel {
namespace {

template <class T>
const T& As(ValueRef value) {
    // Nothing checks the cast, so the caller must have matched the type's kind to `T` first.
    return *static_cast<const T*>(value.address);
}

}  // namespace

void LuaStack::Push(ValueRef value) const {
    const ValueType& type = *value.type;
    switch (type.kind) {
        case ValueKind::Bool: return lua_pushboolean(state, As<bool>(value));
        case ValueKind::Integer:
        // Lua numbers are doubles, so integers are exact only up to 2^53: 9007199254740993 arrives
        // as 9007199254740992.
        case ValueKind::Enum: return lua_pushnumber(state, static_cast<double>(type.LoadInteger(value.address)));
        case ValueKind::Float: return lua_pushnumber(state, As<float>(value));
        case ValueKind::Double: return lua_pushnumber(state, As<double>(value));
        case ValueKind::Text: return Push(As<std::string>(value));
        case ValueKind::TextView: return Push(As<std::string_view>(value));
        case ValueKind::Floats: return PushFloats(type, &As<float>(value));
        case ValueKind::Instance: return core.binding->PushInstance(state, type.instance.load(value.address));
        case ValueKind::Record: return PushRecord(type.Registered(), value.address);
        case ValueKind::List: return core.binding->views.PushCopy(state, value);
        case ValueKind::Optional:
            // An optional is handled as a list of at most one element, so size 0 means nil and
            // element 0 is the value.
            if (type.list.size(value.address) == 0) return lua_pushnil(state);
            return Push(ValueRef{type.element, type.list.at(value.address, 0)});
        case ValueKind::Callback: return PushCallback(value);
        case ValueKind::Event: throw Error("an event can only be reached as a field");
        case ValueKind::Type: return core.binding->PushClass(state, As<const TypeInfo*>(value));
        case ValueKind::ScriptValue:
        case ValueKind::ScriptTable:
        case ValueKind::ScriptFunction: return Push(As<LuaValue>(value));
    }
}

void LuaStack::Push(const LuaValue& value) const {
    // A slot number means something only in the registry it came from, so a reference into another
    // machine becomes nil, as an absent one does.
    if (!value || value.anchor->core.get() != &core) return lua_pushnil(state);
    lua_rawgeti(state, LUA_REGISTRYINDEX, value.anchor->reference);
}

void LuaStack::PushFloats(const ValueType& type, const float* values) const {
    lua_createtable(state, 0, static_cast<int>(type.floats.fields.size()));
    // `values` must hold one float for each field, in the order of the fields. The metatable is
    // set last, so filling the table cannot run a metamethod.
    for (const char* field : type.floats.fields) {
        lua_pushnumber(state, *values++);
        lua_setfield(state, -2, field);
    }
    core.binding->PushValueClass(state, type);
    lua_setmetatable(state, -2);
}

void LuaStack::PushRecord(const TypeInfo& type, void* record) const {
    lua_newtable(state);
    for (const auto& field : type.properties) {
        // A field whose value is pushed as nil leaves no entry in the table, and ReadRecord in
        // turn skips missing fields.
        field->accessor->Read(record, [&](const void* value) {
            Push(ValueRef{field->type, const_cast<void*>(value)});
        });
        lua_setfield(state, -2, field->name.c_str());
    }
}

void LuaStack::PushCallback(ValueRef value, std::string_view name) const {
    // Scripts get back what scripts have set, and a function that calls the engine's own callback.
    const auto& callback = As<CallbackBase>(value);
    // A callback made from a Lua function is recognised by its holder and goes back as that same
    // function, rather than being wrapped once more at every crossing.
    const auto* holder = dynamic_cast<const ForeignHolder*>(callback.Target());
    const auto* callee = holder ? dynamic_cast<const LuaCallee*>(holder->function.get()) : nullptr;
    if (callee) return Push(callee->function);
    if (callback.Expired()) return lua_pushnil(state);
    PushNativeCallback(*this, value, name.empty() ? "the engine's callback" : name);
}

}  // namespace tamrel
