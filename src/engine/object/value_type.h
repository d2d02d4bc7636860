#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "base/callback.h"
#include "base/function_ref.h"

namespace tamrel {

class Reflected;
struct TypeInfo;
struct ValueType;

enum class ValueKind : uint8_t {
    Bool,
    Integer,
    Enum,
    Float,
    Double,
    Text,      ///< std::string
    TextView,  ///< std::string_view; only as an argument or a result
    Floats,    ///< A vector, a rotation, a colour or a rectangle
    Instance,  ///< An `Object` or a `Shared`, by reference, pointer, `Ref` or `shared_ptr`
    Record,    ///< A plain struct with registered settings
    List,      ///< std::vector, or a shared `List`
    Optional,
    Callback,
    Event,
    Type,  ///< const TypeInfo*
    ScriptValue,
    ScriptTable,
    ScriptFunction,
};

/// A value whose C++ type is known only at run time.
struct ValueRef {
    const ValueType* type = nullptr;
    void* address = nullptr;
};

/// A function written in another language, behind a `Callback` of any signature.
class ForeignFunction {
public:
    virtual ~ForeignFunction() = default;

    /// `result` has no type when none is wanted.
    virtual void Call(std::span<const ValueRef> arguments, ValueRef result) = 0;
    virtual bool Expired() const = 0;
    virtual CallbackKey Key() const = 0;
};

/// The part of a callback's body that holds a foreign function.
struct ForeignHolder {
    virtual ~ForeignHolder() = default;
    std::unique_ptr<ForeignFunction> function;
};

/// Describes a C++ type well enough to convert, load, copy and show its values. `kValueType<T>` is the description of
/// `T`. The binding, the template loader and the cloner are ordinary code over these, so that registering a class
/// compiles almost nothing.
struct ValueType {
    struct IntegerLayout {
        uint8_t size;
        bool isSigned;
    };

    struct FloatsLayout {
        const char* name;
        std::span<const char* const> fields;
        size_t required;  ///< The fields after these may be left out.
    };

    struct InstanceAccess {
        Reflected* (*load)(const void* value);
        void (*store)(void* value, Reflected* instance);
    };

    /// An optional is a list of at most one element.
    struct ListAccess {
        size_t (*size)(const void* list);
        void* (*at)(const void* list, size_t index);
        void* (*insert)(void* list, size_t index);
        void (*erase)(void* list, size_t index, size_t count);
        std::shared_ptr<void> (*copy)(const void* list);
    };

    struct CallbackAccess {
        std::span<const ValueType* const> parameters;
        const ValueType* result;
        void (*adopt)(void* callback, std::unique_ptr<ForeignFunction> function);
        /// Calls it with an argument of each parameter's type, and stores its result where `result` says, if it has a
        /// type.
        void (*call)(const void* callback, std::span<const ValueRef> arguments, ValueRef result);
        std::shared_ptr<void> (*copy)(const void* callback);
    };

    struct EventAccess {
        void (*add)(void* event, const void* listener);
        void (*remove)(void* event, const void* listener);
        void (*clear)(void* event);
        void (*assign)(void* event, const void* from);  ///< Takes over the other's listeners.
    };

    ValueKind kind;
    bool nullable = false;                        ///< Whether "nothing" is one of its values.
    const TypeInfo* const* registered = nullptr;  ///< Enum, Instance, Record
    const ValueType* element = nullptr;           ///< List, Optional; the listener of an Event

    void (*assign)(void* to, const void* from) = nullptr;
    void (*withTemporary)(FunctionRef<void(void* value)> use) = nullptr;

    IntegerLayout integer{};
    FloatsLayout floats{};
    InstanceAccess instance{};
    ListAccess list{};
    CallbackAccess callback{};
    EventAccess event{};

    /// The class, record or enumeration of this type. Fails when nobody has registered it.
    const TypeInfo& Registered() const;

    int64_t LoadInteger(const void* value) const;

    /// Tells whether the number fitted; when it does not, the value is left alone.
    bool StoreInteger(void* value, int64_t number) const;

    /// What a message says was expected: "a number", "a Transform", "a list of Vector3".
    std::string Expectation() const;
};

}  // namespace tamrel
