#pragma once

#include <algorithm>
#include <cmath>

#include "engine/object/type_info.h"
#include "engine/script/instance_box.h"

// Moves scalars between C++ and the Lua stack, for the members that are called directly. Each reader takes exactly
// what `LuaStack::TryRead` takes without converting it; what it refuses is left to the general way, which converts
// what it can and words the error.
namespace tamrel::scalars {

/// The live instance at `index` when it is of class `type`.
inline Reflected* InstanceAt(lua_State* state, int index, const TypeInfo& type) {
    const InstanceBox* box = UserdataAt<InstanceBox>(state, index);
    return box ? box->LiveAs(type) : nullptr;
}

[[gnu::always_inline]] inline bool ReadNumber(lua_State* state, int index, double& number) {
    if (lua_type(state, index) != LUA_TNUMBER) return false;
    number = lua_tonumber(state, index);
    return !std::isnan(number);
}

/// Whether a number that is not NaN fits an integer or an enumeration of `type`.
inline bool FitInteger(double number, const ValueType& type, int64_t& integer) {
    if (std::abs(number) >= 0x1p63) return false;
    integer = static_cast<int64_t>(number);
    if (type.kind == ValueKind::Enum && !std::ranges::count(type.Registered().values, integer, &EnumValue::value))
        return false;
    int64_t narrowed = 0;
    return type.StoreInteger(&narrowed, integer);
}

inline bool ReadInteger(lua_State* state, int index, const ValueType& type, int64_t& integer) {
    double number = 0;
    return ReadNumber(state, index, number) && FitInteger(number, type, integer);
}

inline bool ReadText(lua_State* state, int index, std::string_view& text) {
    if (lua_type(state, index) != LUA_TSTRING) return false;
    size_t size = 0;
    const char* bytes = lua_tolstring(state, index, &size);
    text = {bytes, size};
    return true;
}

inline bool ReadInstance(lua_State* state, int index, const ValueType& type, Reflected*& instance) {
    if (lua_isnoneornil(state, index)) {
        instance = nullptr;
        return type.nullable;
    }
    instance = InstanceAt(state, index, type.Registered());
    return instance != nullptr;
}

inline bool ReadOther(lua_State* state, int index, const ValueType& type, Scalar& value) {
    switch (type.kind) {
        case ValueKind::Bool: value.boolean = lua_toboolean(state, index); return lua_isboolean(state, index);
        case ValueKind::Float:
        case ValueKind::Double: return ReadNumber(state, index, value.number);
        case ValueKind::Integer:
        case ValueKind::Enum: return ReadInteger(state, index, type, value.integer);
        case ValueKind::Text:
        case ValueKind::TextView: return ReadText(state, index, value.text);
        case ValueKind::Instance: return ReadInstance(state, index, type, value.instance);
        default: return false;
    }
}

/// Numbers, by far the most common, are read without a further call.
[[gnu::always_inline]] inline bool Read(lua_State* state, int index, const ValueType& type, Scalar& value) {
    if (type.kind == ValueKind::Double || type.kind == ValueKind::Float) return ReadNumber(state, index, value.number);
    return ReadOther(state, index, type, value);
}

/// `pushInstance` pushes an instance, or nil for none.
template <class PushInstance>
void Push(lua_State* state, const ValueType& type, const Scalar& value, PushInstance pushInstance) {
    switch (type.kind) {
        case ValueKind::Bool: return lua_pushboolean(state, value.boolean);
        case ValueKind::Float:
        case ValueKind::Double: return lua_pushnumber(state, value.number);
        case ValueKind::Integer:
        case ValueKind::Enum: return lua_pushnumber(state, static_cast<double>(value.integer));
        case ValueKind::Text:
        case ValueKind::TextView: return lua_pushlstring(state, value.text.data(), value.text.size());
        default: return pushInstance(value.instance);
    }
}

}  // namespace tamrel::scalars
