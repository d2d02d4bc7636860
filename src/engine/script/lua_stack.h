#pragma once

#include <cmath>

#include "engine/script/lua_core.h"

namespace tamrel {

/// Moves values between C++ and the stack of one Lua thread. Indices count from the bottom.
class LuaStack {
public:
    /// Overloads are first tried without conversions, such as from a number to a string.
    enum class Fit { Exact, Convertible };

    explicit LuaStack(LuaCore& core) : LuaStack(core, core.state) {}
    LuaStack(LuaCore& core, lua_State* state) : core(core), state(state) {}

    int Top() const { return lua_gettop(state); }

    void Push(ValueRef value) const;
    void Push(const LuaValue& value) const;
    void Push(std::string_view text) const { lua_pushlstring(state, text.data(), text.size()); }

    /// `name` goes in front of the errors of a function that calls the engine's own callback.
    void PushCallback(ValueRef value, std::string_view name = {}) const;

    /// Tells whether the Lua value fitted. Runs no script.
    bool TryRead(int index, ValueRef value, Fit fit = Fit::Convertible) const {
        // Most arguments are these, and the general way costs several times as much as reading one.
        if (value.type->kind == ValueKind::Float) return ReadNumber(index, *static_cast<float*>(value.address));
        if (value.type->kind == ValueKind::Double) return ReadNumber(index, *static_cast<double*>(value.address));
        return ReadOther(index, value, fit);
    }

    /// Why `TryRead` failed: "must be a number, got nil".
    std::string Mismatch(int index, const ValueType& type) const;

    /// What a message calls the value: "nil", "table", "a destroyed Transform".
    std::string Describe(int index) const;

    LuaCore& core;
    lua_State* const state;

private:
    void PushFloats(const ValueType& type, const float* values) const;
    void PushRecord(const TypeInfo& type, void* record) const;

    /// "Not a number" is refused here, once, so that it never gets into positions, sizes and times.
    template <class Number>
    bool ReadNumber(int index, Number& number) const {
        const double read = lua_tonumber(state, index);
        if (std::isnan(read) || lua_type(state, index) != LUA_TNUMBER) return false;
        number = static_cast<Number>(read);
        return true;
    }

    bool ReadOther(int index, ValueRef value, Fit fit) const;
    bool ReadInteger(int index, ValueRef value, Fit fit) const;
    bool ReadText(int index, ValueRef value, Fit fit) const;
    bool ReadFloats(int index, ValueRef value, Fit fit) const;
    bool ReadInstance(int index, ValueRef value) const;
    bool ReadRecord(int index, ValueRef value) const;
    bool ReadList(int index, ValueRef value, Fit fit) const;
    bool ReadEvent(int index, ValueRef value) const;
    bool ReadCallback(int index, ValueRef value) const;
    bool ReadType(int index, ValueRef value) const;
    bool ReadReference(int index, LuaValue& value) const;
};

/// A Lua function behind a `Callback`.
class LuaCallee final : public ForeignFunction {
public:
    void Call(std::span<const ValueRef> arguments, ValueRef result) override { function.Invoke(arguments, result); }
    bool Expired() const override { return !function; }
    CallbackKey Key() const override { return {reinterpret_cast<uintptr_t>(function.Identity())}; }

    LuaFunction function;
};

}  // namespace tamrel
