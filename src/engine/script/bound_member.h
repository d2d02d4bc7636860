#pragma once

#include <vector>

#include "engine/object/type_info.h"
#include "engine/script/instance_box.h"

namespace tamrel {

class LuaCore;

// Each of these works on the arguments of the Lua call that is running, and names its member in any failure.

/// All overloads of one name.
struct BoundFunction {
    int Call(lua_State* state) const;

    LuaCore& core;
    std::vector<const FunctionInfo*> overloads;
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
};

}  // namespace tamrel
