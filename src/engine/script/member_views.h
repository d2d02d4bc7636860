#pragma once

#include "engine/object/type_info.h"
#include "engine/script/instance_box.h"

namespace tamrel {

class LuaCore;

/// Lets scripts work on lists and events in place. A view of a member finds it anew on every use, through its owner,
/// so it never dangles.
class MemberViews {
public:
    explicit MemberViews(LuaCore& core);

    /// `owner` is null for a static member.
    void PushLive(lua_State* state, const PropertyInfo& property, const InstanceBox* owner) const;

    /// A view of a copy that belongs to the script.
    void PushCopy(lua_State* state, ValueRef list) const;

    /// The list or event that the view at `index` shows; without a type when there is no such view.
    static ValueRef ViewedAt(lua_State* state, int index, ValueKind kind);

private:
    int listMetatable, eventMetatable;
};

}  // namespace tamrel
