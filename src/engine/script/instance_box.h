#pragma once

#include <lua.hpp>

#include "engine/object/object.h"
#include "engine/object/type_info.h"

namespace tamrel {

/// The userdata of this kind at `index`, or null. Its size and its tag together cannot be forged by a script, and
/// are cheaper to check than a metatable.
template <class Userdata>
Userdata* UserdataAt(lua_State* state, int index) {
    auto* data = static_cast<Userdata*>(lua_touserdata(state, index));
    return data && lua_objlen(state, index) == sizeof(Userdata) && data->tag == &Userdata::kTag ? data : nullptr;
}

/// What Lua holds of an instance: a handle to an `Object`, or a share of a `Shared`.
struct InstanceBox {
    static inline const char kTag = 0;

    /// Null once the instance has been destroyed.
    Reflected* Get() const { return shared ? static_cast<Reflected*>(shared.get()) : ObjectTable::Find(handle); }

    /// The instance while it is alive and of class `type`, else null. Every way in from scripts asks this of its owner.
    Reflected* LiveAs(const TypeInfo& type) const {
        Reflected* instance = Get();
        return instance && instance->Type()->IsA(type) ? instance : nullptr;
    }

    const char* tag = &kTag;
    const TypeInfo* type = nullptr;
    Handle handle;
    std::shared_ptr<Shared> shared;
};

}  // namespace tamrel
