#pragma once

#include <deque>
#include <unordered_map>

#include "engine/script/bound_class.h"
#include "engine/script/compiled_members.h"
#include "engine/script/member_views.h"

namespace tamrel {

class Registry;

/// Shows the registered classes to one Lua machine, and gives each instance one Lua value.
class Binding {
public:
    /// The value classes must have been defined.
    explicit Binding(LuaCore& core);

    /// Makes a global table for every class and enumeration, and `IsNull`.
    void Install(const Registry& types);

    /// Pushes nil for what is absent or destroyed.
    void PushInstance(lua_State* state, Reflected* instance);

    void PushClass(lua_State* state, const TypeInfo* type) const;
    const TypeInfo* ClassAt(lua_State* state, int index) const;

    /// Pushes the metatable of a vector, a colour or the like.
    void PushValueClass(lua_State* state, const ValueType& type) const;

    /// Gives every class the accessors that suit the compiler, when it is on, or the interpreter.
    void UseCompiledAccess(bool compiled);

    const MemberViews views;

private:
    std::vector<BoundClass::Member> BindMembers(const TypeInfo& type);
    const BoundFunction& PushFunction(const TypeInfo& type, const std::string& name, bool visibleToScripts = true);
    void BindIndexer(BoundClass& bound);
    void PushMetatable(const BoundClass& bound);
    void MakeInstanceMetatable(const BoundClass& bound);
    void WatchCompilerMode();
    void MakeClassTable(const BoundClass& bound);

    void PushObject(lua_State* state, Object& object) const;
    void PushShared(lua_State* state, Shared& shared) const;

    /// Gives the box on top of the stack its class.
    void Dress(lua_State* state, InstanceBox& box, const TypeInfo& type) const;

    LuaCore& core;
    std::deque<BoundFunction> functions;
    std::unordered_map<const TypeInfo*, BoundClass> boundClasses;

    // Slots of the Lua registry.
    std::unordered_map<const TypeInfo*, int> metatables;
    std::vector<std::pair<const ValueType*, int>> valueClasses;
    int objectBoxes;  ///< By handle index.
    int sharedBoxes;  ///< By address, and weak, so that Lua lets go of what scripts have dropped.
    int classes;      ///< From each class table to its type, and back.
    int accessMaker;  ///< Makes a class's `__index` and `__newindex` for the compiler.

    /// Registry slots of a metatable and of its two pairs of accessors.
    struct Access {
        int metatable, compiledIndex, compiledNewIndex, index, newIndex;
    };
    std::vector<Access> accesses;
    CompiledMembers compiledMembers;
};

}  // namespace tamrel
