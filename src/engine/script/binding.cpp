#include "engine/script/binding.h"

#include "engine/object/registry.h"
#include "engine/script/lua_edge.h"
#include "engine/script/lua_stack.h"

namespace tamrel {
namespace {

template <class T>
const T* PointerAt(lua_State* state, int index) {
    return static_cast<const T*>(lua_touserdata(state, index));
}

void PushPointer(lua_State* state, const void* pointer) {
    lua_pushlightuserdata(state, const_cast<void*>(pointer));
}

/// Every metamethod has its class as its upvalue.
const BoundClass& ClassOf(lua_State* state) {
    return *PointerAt<BoundClass>(state, lua_upvalueindex(1));
}

[[noreturn]] void FailOnMember(lua_State* state) {
    throw Error("{} has no member \"{}\"", ClassOf(state).type.name,
                lua_isstring(state, 2) ? lua_tostring(state, 2) : luaL_typename(state, 2));
}

inline const BoundClass::Member& MemberOf(lua_State* state) {
    const BoundClass::Member* member = ClassOf(state).Find(lua_tostring(state, 2));
    if (!member) FailOnMember(state);
    return *member;
}

inline int GetMember(lua_State* state) {
    const BoundClass::Member& member = MemberOf(state);
    if (member.property.info) return member.property.Get(state);
    lua_rawgeti(state, LUA_REGISTRYINDEX, member.value);
    return 1;
}

inline int SetMember(lua_State* state) {
    const BoundClass::Member& member = MemberOf(state);
    if (!member.property.info) throw Error("{}.{}: is read-only", ClassOf(state).type.name, member.name);
    return member.property.Set(state);
}

int GetProperty(lua_State* state) {
    return PointerAt<BoundProperty>(state, lua_upvalueindex(1))->Get(state);
}

int SetProperty(lua_State* state) {
    return PointerAt<BoundProperty>(state, lua_upvalueindex(1))->Set(state);
}

int CallFunction(lua_State* state) {
    return PointerAt<BoundFunction>(state, lua_upvalueindex(1))->Call(state);
}

int ToString(lua_State* state) {
    std::string text = ClassOf(state).type.name;
    if (const InstanceBox* box = UserdataAt<InstanceBox>(state, 1)) {
        const Object* object = ObjectTable::Find(box->handle);
        text += object ? fmt::format(" \"{}\"", object->Label()) : box->shared ? "" : " (destroyed)";
    }
    lua_pushlstring(state, text.data(), text.size());
    return 1;
}

int LetGo(lua_State* state) {
    if (InstanceBox* box = UserdataAt<InstanceBox>(state, 1)) box->shared.reset();
    return 0;
}

int IsNull(lua_State* state) {
    const InstanceBox* box = UserdataAt<InstanceBox>(state, 1);
    lua_pushboolean(state, box ? !box->Get() : lua_isnoneornil(state, 1));
    return 1;
}

/// Makes `__index` and `__newindex` of a class. They are Lua functions, which the compiler follows. `__index` finds
/// the members that are values (functions and numbers) without leaving Lua, and a property's own getter with one
/// lookup more, so that only the getter costs a call into C. `__newindex` likewise calls the setter of the property at
/// once. A number as key goes to the class's indexer, if it has one. What is not found is left to C functions that
/// explain why. Each call into C is a tail call, so an error still names the script's line.
constexpr const char* kAccessMaker = R"(
    local values, getters, readMember, setters, refuse, index = ...
    return function(self, name)
        local value = values[name]
        if value ~= nil then return value end
        local get = getters[name]
        if get then return get(self) end
        if index and type(name) == "number" then return index(self, name) end
        return readMember(self, name)
    end, function(self, name, value)
        local set = setters[name]
        if set then return set(self, name, value) end
        if index and type(name) == "number" then return index(self, name, value) end
        return refuse(self, name, value)
    end)";

/// Pushes a table by member name, of what `push` pushes for each member. Of two members with one name, the later one
/// counts.
template <class Push>
void PushByName(lua_State* state, const BoundClass& bound, Push push) {
    lua_createtable(state, 0, static_cast<int>(bound.members.size()));
    for (const BoundClass::Member& member : bound.members) {
        lua_pushstring(state, member.name);
        push(member);
        lua_rawset(state, -3);
    }
}

void PushClosure(lua_State* state, lua_CFunction function, const void* pointer) {
    PushPointer(state, pointer);
    lua_pushcclosure(state, function, 1);
}

void PushMetatableFor(lua_State* state, const BoundClass& bound, int accessMaker) {
    lua_createtable(state, 0, 5);
    PushClosure(state, ToString, &bound);
    lua_setfield(state, -2, "__tostring");
    lua_rawgeti(state, LUA_REGISTRYINDEX, accessMaker);
    PushByName(state, bound, [&](const BoundClass::Member& member) {
        member.property.info ? lua_pushnil(state) : lua_rawgeti(state, LUA_REGISTRYINDEX, member.value);
    });
    const auto pushAccessors = [&](lua_CFunction access) {
        PushByName(state, bound, [&](const BoundClass::Member& member) {
            member.property.info ? PushClosure(state, access, &member.property) : lua_pushnil(state);
        });
    };
    pushAccessors(WithLuaEdge<GetProperty>);
    PushClosure(state, WithLuaEdge<GetMember>, &bound);
    pushAccessors(WithLuaEdge<SetProperty>);
    PushClosure(state, WithLuaEdge<SetMember>, &bound);
    bound.indexer == LUA_NOREF ? lua_pushnil(state) : lua_rawgeti(state, LUA_REGISTRYINDEX, bound.indexer);
    lua_call(state, 6, 2);
    lua_setfield(state, -3, "__newindex");
    lua_setfield(state, -2, "__index");
    lua_pushboolean(state, false);
    lua_setfield(state, -2, "__metatable");
}

/// Lua's copy of the name, kept for as long as the machine.
const char* Intern(lua_State* state, const std::string& name) {
    lua_pushstring(state, name.c_str());
    const char* interned = lua_tostring(state, -1);
    luaL_ref(state, LUA_REGISTRYINDEX);
    return interned;
}

int MakeAccessMaker(lua_State* state) {
    if (luaL_loadbuffer(state, kAccessMaker, std::strlen(kAccessMaker), "=binding"))
        throw Error("{}", lua_tostring(state, -1));
    return luaL_ref(state, LUA_REGISTRYINDEX);
}

int KeepNewTable(lua_State* state, const char* weakness = nullptr) {
    lua_newtable(state);
    if (weakness) {
        lua_newtable(state);
        lua_pushstring(state, weakness);
        lua_setfield(state, -2, "__mode");
        lua_setmetatable(state, -2);
    }
    return luaL_ref(state, LUA_REGISTRYINDEX);
}

}  // namespace

Binding::Binding(LuaCore& core)
    : views(core),
      core(core),
      objectBoxes(KeepNewTable(core.state)),
      sharedBoxes(KeepNewTable(core.state, "v")),
      classes(KeepNewTable(core.state)),
      accessMaker(MakeAccessMaker(core.state)) {
    for (const ValueType* type : {&kValueType<Vector3>, &kValueType<Vector2>, &kValueType<Color>,
                                  &kValueType<Quaternion>, &kValueType<Rect>, &kValueType<Vector4>}) {
        lua_getglobal(core.state, type->floats.name);
        valueClasses.emplace_back(type, luaL_ref(core.state, LUA_REGISTRYINDEX));
    }
}

void Binding::Install(const Registry& types) {
    for (const auto& type : types.All()) {
        if (type->kind == TypeInfo::Kind::Record) continue;
        BoundClass& bound = boundClasses.try_emplace(type.get(), *type, BindMembers(*type)).first->second;
        bound.indexer = IndexerOf(*type);
        if (type->contains) MakeInstanceMetatable(bound);
        if (type->visibleToScripts) MakeClassTable(bound);
    }
    lua_register(core.state, "IsNull", IsNull);
}

std::vector<BoundClass::Member> Binding::BindMembers(const TypeInfo& type) {
    lua_State* state = core.state;
    std::vector<BoundClass::Member> members;
    if (type.base) members = boundClasses.at(type.base).members;
    for (const auto& function : type.functions) {
        if (!function->visibleToScripts) continue;
        PushFunction(type, function->name);
        members.push_back({Intern(state, function->name), {}, luaL_ref(state, LUA_REGISTRYINDEX)});
    }
    for (const auto& property : type.properties) {
        if (property->scripts == Scripts::Hidden) continue;
        members.push_back({Intern(state, property->name), {&core, property.get()}});
    }
    for (const EnumValue& value : type.values) {
        lua_pushnumber(state, static_cast<double>(value.value));
        members.push_back({Intern(state, value.name), {}, luaL_ref(state, LUA_REGISTRYINDEX)});
    }
    return members;
}

int Binding::IndexerOf(const TypeInfo& type) {
    for (const TypeInfo* level = &type; level; level = level->base) {
        for (const auto& function : level->functions) {
            if (function->name != kIndexerName || function->visibleToScripts) continue;
            PushFunction(type, kIndexerName, false);
            return luaL_ref(core.state, LUA_REGISTRYINDEX);
        }
    }
    return LUA_NOREF;
}

void Binding::PushFunction(const TypeInfo& type, const std::string& name, bool visibleToScripts) {
    BoundFunction& bound = functions.emplace_back(BoundFunction{core});
    // Methods overload those of a base; a static function, such as a constructor, hides them.
    for (const TypeInfo* level = &type; level; level = level->base) {
        for (const auto& function : level->functions)
            if (function->name == name && function->visibleToScripts == visibleToScripts &&
                (level == &type || !function->isStatic))
                bound.overloads.push_back(function.get());
    }
    bound.Prepare();
    PushClosure(core.state, WithLuaEdge<CallFunction>, &bound);
}

void Binding::MakeInstanceMetatable(const BoundClass& bound) {
    const TypeInfo& type = bound.type;
    PushMetatableFor(core.state, bound, accessMaker);
    if (type.kind == TypeInfo::Kind::Shared) {
        lua_pushcfunction(core.state, LetGo);
        lua_setfield(core.state, -2, "__gc");
    }
    metatables[&type] = luaL_ref(core.state, LUA_REGISTRYINDEX);
}

void Binding::MakeClassTable(const BoundClass& bound) {
    const TypeInfo& type = bound.type;
    lua_State* state = core.state;
    lua_newtable(state);
    PushMetatableFor(state, bound, accessMaker);
    lua_setmetatable(state, -2);

    lua_rawgeti(state, LUA_REGISTRYINDEX, classes);
    lua_pushvalue(state, -2);
    PushPointer(state, &type);
    lua_rawset(state, -3);
    PushPointer(state, &type);
    lua_pushvalue(state, -3);
    lua_rawset(state, -3);
    lua_pop(state, 1);
    lua_setglobal(state, type.name.c_str());
}

void Binding::PushInstance(lua_State* state, Reflected* instance) {
    if (!instance) return lua_pushnil(state);
    const TypeInfo* type = instance->Type();
    if (!type) throw Error("an instance of a class that is not registered cannot be given to a script");
    if (type->kind == TypeInfo::Kind::Shared) return PushShared(state, static_cast<Shared&>(*instance));
    auto& object = static_cast<Object&>(*instance);
    object.Alive() ? PushObject(state, object) : lua_pushnil(state);
}

void Binding::PushObject(lua_State* state, Object& object) const {
    const Handle handle = object.GetHandle();
    lua_rawgeti(state, LUA_REGISTRYINDEX, objectBoxes);
    lua_rawgeti(state, -1, static_cast<int>(handle.index));
    auto* box = static_cast<InstanceBox*>(lua_touserdata(state, -1));
    if (!box || box->handle != handle) {
        lua_pop(state, 1);
        box = new (lua_newuserdata(state, sizeof(InstanceBox))) InstanceBox{.handle = handle};
        lua_pushvalue(state, -1);
        lua_rawseti(state, -3, static_cast<int>(handle.index));
    }
    // Also for a known handle, which has a new class when a transform has been replaced.
    if (box->type != object.Type()) Dress(state, *box, *object.Type());
    lua_replace(state, -2);
}

void Binding::PushShared(lua_State* state, Shared& shared) const {
    lua_rawgeti(state, LUA_REGISTRYINDEX, sharedBoxes);
    PushPointer(state, &shared);
    lua_rawget(state, -2);
    if (lua_isnil(state, -1)) {
        lua_pop(state, 1);
        auto* box = new (lua_newuserdata(state, sizeof(InstanceBox))) InstanceBox;
        Dress(state, *box, *shared.Type());
        box->shared = shared.shared_from_this();
        PushPointer(state, &shared);
        lua_pushvalue(state, -2);
        lua_rawset(state, -4);
    }
    lua_replace(state, -2);
}

void Binding::Dress(lua_State* state, InstanceBox& box, const TypeInfo& type) const {
    const auto metatable = metatables.find(&type);
    if (metatable == metatables.end()) throw Error("{} was registered after the classes were bound", type.name);
    lua_rawgeti(state, LUA_REGISTRYINDEX, metatable->second);
    lua_setmetatable(state, -2);
    box.type = &type;
}

void Binding::PushClass(lua_State* state, const TypeInfo* type) const {
    lua_rawgeti(state, LUA_REGISTRYINDEX, classes);
    PushPointer(state, type);
    lua_rawget(state, -2);
    lua_replace(state, -2);
}

const TypeInfo* Binding::ClassAt(lua_State* state, int index) const {
    if (!lua_istable(state, index)) return nullptr;
    lua_rawgeti(state, LUA_REGISTRYINDEX, classes);
    lua_pushvalue(state, index);
    lua_rawget(state, -2);
    const auto* type = PointerAt<TypeInfo>(state, -1);
    lua_pop(state, 2);
    return type;
}

void Binding::PushValueClass(lua_State* state, const ValueType& type) const {
    for (const auto& [candidate, reference] : valueClasses)
        if (candidate == &type) return lua_rawgeti(state, LUA_REGISTRYINDEX, reference);
    lua_pushnil(state);
}

}  // namespace tamrel
