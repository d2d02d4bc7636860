#pragma once

#include <vector>

#include "engine/object/type_info.h"
#include "engine/script/instance_box.h"

namespace tamrel {

class LuaCore;

/// A member's failure as scripts read it, with "Class.Member: " in front once, also when the member's own message
/// already starts so.
std::string NamedAfter(const TypeInfo& type, std::string_view member, std::string_view message);

// Each of these works on the arguments of the Lua call that is running, and names its member in any failure.

/// What a direct call needs, gathered in one place.
struct DirectForm {
    DirectCall call = nullptr;
    const Invoker* invoker = nullptr;
    const TypeInfo* owner = nullptr;  ///< Null for a static function.
    const ValueType* result = nullptr;
    int first = 1;  ///< The stack index of the first argument.
    int count = 0;
    const ValueType* parameters[kMostDirectArguments] = {};
};

/// All overloads of one name.
struct BoundFunction {
    int Call(lua_State* state) const;

    /// Chooses the direct way when there is one overload and it has a direct form.
    void Prepare();

    LuaCore& core;
    std::vector<const FunctionInfo*> overloads;
    DirectForm direct;

private:
    /// The number of results, or -1 when the arguments need the general way.
    int CallDirectly(lua_State* state) const;
};

struct BoundProperty {
    /// The owner is argument 1.
    int Get(lua_State* state) const;

    /// The owner is argument 1 and the value is argument 3.
    int Set(lua_State* state) const;

    LuaCore* core = nullptr;
    const PropertyInfo* info = nullptr;

    // Copied from `info`, to spare every access a chain of loads.
    const Accessor* accessor = info ? info->accessor.get() : nullptr;
    const ValueType* type = info ? info->type : nullptr;
    DirectRead readDirect = info ? info->readDirect : nullptr;
    DirectWrite writeDirect = info && info->scripts == Scripts::ReadWrite ? info->writeDirect : nullptr;

private:
    /// Whether argument 1 is an owner of the property, or it is static; null for a static one.
    bool FindOwner(lua_State* state, Reflected*& owner) const;
};

}  // namespace tamrel
