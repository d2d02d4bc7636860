#include "engine/script/binding.h"

#include "engine/object/registry.h"
#include "engine/script/lua_core.h"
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

inline const BoundClass::Member& MemberOf(lua_State* state, const BoundClass& bound) {
    const BoundClass::Member* member = bound.Find(lua_tostring(state, 2));
    if (!member) FailOnMember(state);
    return *member;
}

/// A number as key goes to the class's indexer, if it has one, called in place so that an error names the script's
/// line. Most classes have none, and pay nothing for it.
inline const BoundFunction* IndexerFor(lua_State* state, const BoundClass& bound) {
    return bound.indexFunction && lua_type(state, 2) == LUA_TNUMBER ? bound.indexFunction : nullptr;
}

inline int GetMember(lua_State* state) {
    const BoundClass& bound = ClassOf(state);
    if (const BoundFunction* indexer = IndexerFor(state, bound)) return indexer->Call(state);
    const BoundClass::Member& member = MemberOf(state, bound);
    if (member.property.info) return member.property.Get(state);
    lua_rawgeti(state, LUA_REGISTRYINDEX, member.value);
    return 1;
}

inline int SetMember(lua_State* state) {
    const BoundClass& bound = ClassOf(state);
    if (const BoundFunction* indexer = IndexerFor(state, bound)) return indexer->Call(state);
    const BoundClass::Member& member = MemberOf(state, bound);
    if (!member.property.info) throw Error("{}.{}: is read-only", bound.type.name, member.name);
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

/// Makes `__index` and `__newindex` of a class for when the compiler is on, from one table: `values` (the members that
/// are values, functions and numbers, by name), `getters` and `setters` (a property's own accessors, by name), `index`
/// (the class's indexer, if it has one), and `readMember` and `refuse` (C functions that explain why a name was not
/// found). They are Lua functions, which the compiler follows. `__index` finds the members that are values without
/// leaving Lua, and a property's own getter with one lookup more, so that only the getter costs a call. `__newindex`
/// likewise calls the setter of the property at once. A number as key goes to the indexer. Each call onwards is a tail
/// call, so an error still names the script's line. The fields are taken into locals first, so that an access looks
/// up nothing more.
constexpr const char* kAccessMaker = R"(
    local class = ...
    local values, getters, setters, index = class.values, class.getters, class.setters, class.index
    local readMember, refuse = class.readMember, class.refuse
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

/// Tells the binding whenever the compiler is turned on or off for the whole machine. Any other use of `jit.on` and
/// `jit.off` is passed on as a tail call, so that `true` still means the function that called it.
constexpr const char* kModeWatch = R"(
    local jit, status, switch = ...
    for _, name in ipairs({"on", "off"}) do
        local turn = jit[name]
        jit[name] = function(...)
            if select("#", ...) > 0 and (...) ~= nil then return turn(...) end
            turn()
            switch((status()))
        end
    end
    switch((status())))";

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

/// Keeps the value on top of the stack in the registry, and pops it.
int Keep(lua_State* state) {
    return luaL_ref(state, LUA_REGISTRYINDEX);
}

/// Lua's copy of the name, kept for as long as the machine.
const char* Intern(lua_State* state, const std::string& name) {
    lua_pushstring(state, name.c_str());
    const char* interned = lua_tostring(state, -1);
    luaL_ref(state, LUA_REGISTRYINDEX);
    return interned;
}

void PushChunk(lua_State* state, const char* source) {
    if (luaL_loadbuffer(state, source, std::strlen(source), "=binding")) throw Error("{}", lua_tostring(state, -1));
}

int MakeAccessMaker(lua_State* state) {
    PushChunk(state, kAccessMaker);
    return Keep(state);
}

int SwitchAccess(lua_State* state) {
    static_cast<Binding*>(lua_touserdata(state, lua_upvalueindex(1)))->UseCompiledAccess(lua_toboolean(state, 1));
    return 0;
}

}  // namespace

Binding::Binding(LuaCore& core)
    : views(core),
      core(core),
      objectBoxes(KeepNewTable(core.state)),
      sharedBoxes(KeepNewTable(core.state, "v")),
      classes(KeepNewTable(core.state)),
      accessMaker(MakeAccessMaker(core.state)),
      compiledMembers(core.state) {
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
        BindIndexer(bound);
        if (type->contains) MakeInstanceMetatable(bound);
        if (type->visibleToScripts) MakeClassTable(bound);
    }
    lua_register(core.state, "IsNull", IsNull);
    WatchCompilerMode();
}

void Binding::WatchCompilerMode() {
    lua_State* state = core.state;
    lua_getglobal(state, "jit");
    if (!lua_istable(state, -1)) return lua_pop(state, 1);
    PushChunk(state, kModeWatch);
    lua_insert(state, -2);
    lua_getfield(state, -1, "status");
    PushClosure(state, SwitchAccess, this);
    lua_call(state, 3, 0);
}

void Binding::UseCompiledAccess(bool compiled) {
    lua_State* state = core.state;
    for (const Access& access : accesses) {
        lua_rawgeti(state, LUA_REGISTRYINDEX, access.metatable);
        lua_rawgeti(state, LUA_REGISTRYINDEX, compiled ? access.compiledIndex : access.index);
        lua_setfield(state, -2, "__index");
        lua_rawgeti(state, LUA_REGISTRYINDEX, compiled ? access.compiledNewIndex : access.newIndex);
        lua_setfield(state, -2, "__newindex");
        lua_pop(state, 1);
    }
}

/// Each class has two pairs of `__index` and `__newindex`. The compiler follows Lua functions, and inlines those that
/// find a member in a table; the interpreter is faster with C functions, as they cost one call where the Lua ones cost
/// two. The binding watches the compiler's mode and gives every metatable the pair that suits it.
void Binding::PushMetatable(const BoundClass& bound) {
    lua_State* state = core.state;
    lua_createtable(state, 0, 5);
    PushClosure(state, ToString, &bound);
    lua_setfield(state, -2, "__tostring");
    lua_pushboolean(state, false);
    lua_setfield(state, -2, "__metatable");

    Access access;
    lua_pushvalue(state, -1);
    access.metatable = Keep(state);
    PushClosure(state, WithLuaEdge<GetMember>, &bound);
    access.index = Keep(state);
    PushClosure(state, WithLuaEdge<SetMember>, &bound);
    access.newIndex = Keep(state);

    lua_rawgeti(state, LUA_REGISTRYINDEX, accessMaker);
    lua_createtable(state, 0, 6);
    PushByName(state, bound, [&](const BoundClass::Member& member) {
        member.property.info ? lua_pushnil(state) : lua_rawgeti(state, LUA_REGISTRYINDEX, member.compiledValue);
    });
    lua_setfield(state, -2, "values");
    const auto pushAccessors = [&](const char* field, lua_CFunction access,
                                   void (CompiledMembers::*compile)(lua_State*, const BoundProperty&)) {
        PushByName(state, bound, [&](const BoundClass::Member& member) {
            if (!member.property.info) return lua_pushnil(state);
            PushClosure(state, access, &member.property);
            (compiledMembers.*compile)(state, member.property);
        });
        lua_setfield(state, -2, field);
    };
    pushAccessors("getters", WithLuaEdge<GetProperty>, &CompiledMembers::CompileGetter);
    pushAccessors("setters", WithLuaEdge<SetProperty>, &CompiledMembers::CompileSetter);
    lua_rawgeti(state, LUA_REGISTRYINDEX, access.index);
    lua_setfield(state, -2, "readMember");
    lua_rawgeti(state, LUA_REGISTRYINDEX, access.newIndex);
    lua_setfield(state, -2, "refuse");
    if (bound.indexer != LUA_NOREF) {
        lua_rawgeti(state, LUA_REGISTRYINDEX, bound.indexer);
        lua_setfield(state, -2, "index");
    }
    lua_call(state, 1, 2);
    access.compiledNewIndex = Keep(state);
    access.compiledIndex = Keep(state);

    lua_rawgeti(state, LUA_REGISTRYINDEX, access.compiledIndex);
    lua_setfield(state, -2, "__index");
    lua_rawgeti(state, LUA_REGISTRYINDEX, access.compiledNewIndex);
    lua_setfield(state, -2, "__newindex");
    accesses.push_back(access);
}

std::vector<BoundClass::Member> Binding::BindMembers(const TypeInfo& type) {
    lua_State* state = core.state;
    std::vector<BoundClass::Member> members;
    if (type.base) members = boundClasses.at(type.base).members;
    for (const auto& function : type.functions) {
        if (!function->visibleToScripts) continue;
        const BoundFunction& bound = PushFunction(type, function->name);
        // Overloads within one class are refused as they are registered; these come from a base.
        if (!bound.direct.call && !function->runsScripts)
            throw Error("{}.{}: is marked RunsNoScripts, but has no compiled form: it has overloads", type.name,
                        function->name);
        lua_pushvalue(state, -1);
        compiledMembers.CompileMethod(state, bound);
        const int compiled = Keep(state);
        members.push_back({Intern(state, function->name), {}, Keep(state), compiled});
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

void Binding::BindIndexer(BoundClass& bound) {
    for (const TypeInfo* level = &bound.type; level; level = level->base) {
        for (const auto& function : level->functions) {
            if (function->name != kIndexerName || function->visibleToScripts) continue;
            bound.indexFunction = &PushFunction(bound.type, kIndexerName, false);
            bound.indexer = Keep(core.state);
            return;
        }
    }
}

const BoundFunction& Binding::PushFunction(const TypeInfo& type, const std::string& name, bool visibleToScripts) {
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
    return bound;
}

void Binding::MakeInstanceMetatable(const BoundClass& bound) {
    const TypeInfo& type = bound.type;
    PushMetatable(bound);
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
    PushMetatable(bound);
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
        compiledMembers.NoteBox(state);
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
        compiledMembers.NoteBox(state);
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
