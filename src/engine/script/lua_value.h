#pragma once

#include <memory>
#include <string_view>

#include "engine/object/describe.h"

namespace tamrel {

class LuaCore;

/// An error raised in a script. Its message ends with the Lua traceback.
class ScriptError : public Error {
public:
    using Error::Error;
};

/// Keeps any Lua value reachable. It is absent when it is nil, and once its machine has closed.
/// It may be copied and dropped on any thread, but used on the main thread only.
class LuaValue {
public:
    static constexpr ValueKind kKind = ValueKind::ScriptValue;

    explicit operator bool() const;
    bool operator==(const LuaValue& other) const { return Identity() == other.Identity(); }

    /// The same for two references to one table or function; null when absent.
    const void* Identity() const;

    /// The value as a `T`; a default one when it is absent or is something else.
    template <class T>
    T As() const {
        T value{};
        ConvertTo(RefTo(value));
        return value;
    }

    /// The value when it is a `T` as it stands: 1.5 is no integer, and 1 no text.
    template <class T>
    std::optional<T> TryAs() const {
        T value{};
        if (!ConvertTo(RefTo(value), true)) return std::nullopt;
        return value;
    }

protected:
    friend class LuaStack;
    struct Anchor;

    bool ConvertTo(ValueRef value, bool exactly = false) const;

    std::shared_ptr<const Anchor> anchor;
};

class LuaFunction : public LuaValue {
public:
    static constexpr ValueKind kKind = ValueKind::ScriptFunction;

    /// Gives the first result. An absent function does nothing; an error in the script is a `ScriptError`.
    template <class Result = void, class... Args>
    Result Call(const Args&... args) const {
        if constexpr (std::is_void_v<Result>) {
            WithValueRefs([&](auto values) { Invoke(values, {}); }, args...);
        } else {
            Result result{};
            WithValueRefs([&](auto values) { Invoke(values, RefTo(result)); }, args...);
            return result;
        }
    }

    void Invoke(std::span<const ValueRef> arguments, ValueRef result) const;
};

/// Reading an absent table finds nothing, and writing to one does nothing.
class LuaTable : public LuaValue {
public:
    static constexpr ValueKind kKind = ValueKind::ScriptTable;

    /// Honours the metatable. Gives a default `T` when the field is missing or is something else.
    template <class T, class Key>
    T Get(const Key& key) const {
        T value{};
        Read(RefTo(Carry(key)), RefTo(value));
        return value;
    }

    template <class Key, class T>
    void Set(const Key& key, const T& value) const {
        Write(RefTo(Carry(key)), RefTo(Carry(value)), false);
    }

    /// Bypasses the metatable.
    template <class Key, class T>
    void RawSet(const Key& key, const T& value) const {
        Write(RefTo(Carry(key)), RefTo(Carry(value)), true);
    }

    /// Calls `table:name(args...)` when the table has or inherits such a function, and tells whether it had.
    /// Results are dropped; an error in the script is a `ScriptError`. A missing function costs one lookup.
    template <class... Args>
    bool CallMethod(std::string_view name, const Args&... args) const {
        return WithValueRefs([&](auto values) { return InvokeMethod(name, values); }, args...);
    }

    bool InvokeMethod(std::string_view name, std::span<const ValueRef> arguments) const;

private:
    void Read(ValueRef key, ValueRef value) const;
    void Write(ValueRef key, ValueRef value, bool raw) const;
};

}  // namespace tamrel
