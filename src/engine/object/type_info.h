#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/value_type.h"

namespace tamrel {

class Object;
struct AssetSource;

/// What scripts may do with a member.
enum class Scripts { Hidden, ReadOnly, ReadWrite };

// An `owner` is the address of a record, an instance as a `Reflected*`, or null for a static member.

/// A value of a kind that crosses to scripts without the general machinery. Its `ValueType` says which member holds
/// it: `boolean`; `integer` for integers and enumerations; `number` for floating point; `text`; `instance`, null for
/// nothing.
union Scalar {
    /// Left unset, as most are written before they are read.
    Scalar() {}

    bool boolean;
    int64_t integer;
    double number;
    std::string_view text;
    Reflected* instance;
};

/// A scalar result, with room for a text that the call made.
struct ScalarResult {
    Scalar value;
    std::string text;
};

class Accessor;
class Invoker;

/// The most arguments that a function takes in its direct form, and so in its compiled form.
inline constexpr int kMostDirectArguments = 8;

/// Direct forms of a member whose values are all scalars. They are null for any other member.
using DirectCall = void (*)(const Invoker& invoker, void* owner, const Scalar* arguments, ScalarResult& result);
using DirectRead = void (*)(const Accessor& accessor, void* owner, ScalarResult& value);
using DirectWrite = void (*)(const Accessor& accessor, void* owner, const Scalar& value);

/// Reads and writes one field or property.
class Accessor {
public:
    virtual ~Accessor() = default;

    virtual void Read(void* owner, FunctionRef<void(const void* value)> use) const = 0;

    /// `fill` is given a default value to overwrite. When it fails, the member is left alone.
    virtual void Write(void* owner, FunctionRef<void(void* value)> fill) const = 0;

    /// Where the value lives, for a list or an event that is changed in place; null when it lives nowhere.
    virtual void* Address(void* owner) const = 0;
};

struct PropertyInfo {
    std::string name;
    const TypeInfo* owner;
    const ValueType* type;
    std::unique_ptr<Accessor> accessor;
    Scripts scripts;
    bool isSetting;  ///< Loaded from templates and copied to clones.
    bool isStatic;
    DirectRead readDirect = nullptr;
    DirectWrite writeDirect = nullptr;
    bool runsScripts = true;  ///< False for a plain field, which is read and written without running any code.
};

/// The caller's side of one call.
class Invocation {
public:
    /// Fills in the arguments, each of its parameter's type.
    virtual void Supply(void* const* arguments) = 0;

    /// Takes the result, null when there is none, and the out-arguments.
    virtual void Collect(const void* result, void* const* arguments) = 0;

protected:
    ~Invocation() = default;
};

class Invoker {
public:
    virtual ~Invoker() = default;
    virtual void Invoke(void* owner, Invocation& invocation) const = 0;
};

struct Parameter {
    const char* name;
    const ValueType* type;
    bool isOut;
};

/// One function. Overloads are several of these with one name.
struct FunctionInfo {
    std::string name;
    const TypeInfo* owner;
    std::vector<Parameter> parameters;
    const ValueType* result;
    std::unique_ptr<Invoker> invoker;
    bool isStatic;
    bool visibleToScripts;
    DirectCall direct = nullptr;  ///< Takes the parameters in order; there are no out-arguments.
    bool runsScripts = true;      ///< False once the registration promises that it never enters a script machine.
};

/// Why compiled scripts cannot call the function without leaving their compiled code, or empty when they can: it is a
/// method with a direct form whose arguments are numbers and whose result, if any, a number or a boolean.
std::string WhyNotCompiled(const FunctionInfo& function);

struct EnumValue {
    std::string name;
    int64_t value;
};

struct AssetLoader {
    std::vector<std::string> formats;
    Object* (*load)(const AssetSource& source);
};

/// The name of the functions through which scripts index an instance with a number: one takes the index, the other
/// the index and the value. They are not members that scripts name.
inline constexpr const char* kIndexerName = "Item";

/// Everything that is known about one class, record or enumeration.
struct TypeInfo {
    enum class Kind { Object, Shared, Static, Record, Enum };

    std::string name;
    Kind kind;
    const TypeInfo* base = nullptr;
    bool visibleToScripts = true;

    // Own members only. Each has an address that stays.
    std::vector<std::unique_ptr<PropertyInfo>> properties;
    std::vector<std::unique_ptr<FunctionInfo>> functions;
    std::vector<EnumValue> values;
    std::vector<AssetLoader> loaders;

    Object* (*createComponent)() = nullptr;
    bool (*contains)(const Reflected& instance) = nullptr;

    bool IsA(const TypeInfo& other) const {
        const TypeInfo* type = this;
        while (type && type != &other) type = type->base;
        return type != nullptr;
    }

    /// Inherited ones first, then in the order of registration, which is the order in which they are applied.
    std::vector<const PropertyInfo*> Settings() const;
};

}  // namespace tamrel
