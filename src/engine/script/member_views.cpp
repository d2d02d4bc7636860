#include "engine/script/member_views.h"

#include "engine/script/lua_edge.h"
#include "engine/script/lua_stack.h"

namespace tamrel {
namespace {

struct View {
    static inline const char kTag = 0;

    void* Address() const {
        if (copy) return copy.get();
        Reflected* instance = owner.Get();
        if (!property || (!property->isStatic && !instance)) throw Error("its owner has been destroyed");
        return property->accessor->Address(instance);
    }

    std::string Name() const { return property ? property->owner->name + "." + property->name : "List"; }

    const char* tag = &kTag;
    const ValueType* type = nullptr;
    const PropertyInfo* property = nullptr;
    InstanceBox owner;
    std::shared_ptr<void> copy;
};

/// One call on a view, which is the first argument.
class ViewCall {
public:
    ViewCall(const LuaStack& stack, const View& view)
        : stack(stack), state(stack.state), view(view), type(*view.type) {}

    int Index() {
        if (lua_type(state, 2) == LUA_TNUMBER) return PushElement(ReadIndex(2, Size()));
        if (type.kind == ValueKind::List && Key() == "Count") return Length();
        lua_pushvalue(state, 2);
        lua_rawget(state, lua_upvalueindex(2));
        if (lua_isnil(state, -1)) throw Error("there is no member \"{}\"", Key());
        return 1;
    }

    int NewIndex() {
        if (lua_type(state, 2) != LUA_TNUMBER) throw Error("\"{}\" cannot be set", Key());
        return WithElement(
            3, [&](void* value) { type.element->assign(type.list.at(Writable(), ReadIndex(2, Size())), value); });
    }

    int Length() { return PushNumber(static_cast<double>(Size())); }
    int Add() { return InsertAt(Size(), 2); }
    int Insert() { return InsertAt(ReadIndex(2, Size() + 1), 3); }
    int RemoveAt() { return Erase(ReadIndex(2, Size()), 1); }
    int Clear() { return Erase(0, Size()); }
    int IndexOf() { return PushNumber(Search()); }
    int Contains() { return PushBoolean(Search() >= 0); }

    int Remove() {
        const int index = Search();
        if (index >= 0) Erase(index, 1);
        return PushBoolean(index >= 0);
    }

    int ToTable() {
        lua_newtable(state);
        for (size_t i = 0; i < Size(); ++i) {
            PushElement(i);
            lua_rawseti(state, -2, static_cast<int>(i) + 1);
        }
        return 1;
    }

    int AddListener() {
        return WithElement(2, [&](void* listener) { type.event.add(view.Address(), listener); });
    }

    int RemoveListener() {
        return WithElement(2, [&](void* listener) { type.event.remove(view.Address(), listener); });
    }

    int RemoveAllListeners() {
        type.event.clear(view.Address());
        return 0;
    }

private:
    std::string_view Key() const { return lua_isstring(state, 2) ? lua_tostring(state, 2) : luaL_typename(state, 2); }

    size_t Size() const {
        if (type.kind != ValueKind::List) throw Error("it is not a list");
        return type.list.size(view.Address());
    }

    void* Writable() const {
        if (view.property && view.property->scripts != Scripts::ReadWrite) throw Error("it is read-only");
        return view.Address();
    }

    size_t ReadIndex(int argument, size_t end) const {
        int index = 0;
        if (!stack.TryRead(argument, RefTo(index)))
            throw Error("the index {}", stack.Mismatch(argument, kValueType<int>));
        if (index < 0 || static_cast<size_t>(index) >= end)
            throw Error("there is no index {} in a list of {}", index, Size());
        return index;
    }

    int WithElement(int argument, FunctionRef<void(void*)> use) const {
        type.element->withTemporary([&](void* value) {
            if (!stack.TryRead(argument, {type.element, value}))
                throw Error("the value {}", stack.Mismatch(argument, *type.element));
            use(value);
        });
        return 0;
    }

    int InsertAt(size_t index, int argument) const {
        return WithElement(argument,
                           [&](void* value) { type.element->assign(type.list.insert(Writable(), index), value); });
    }

    int Erase(size_t index, size_t count) const {
        type.list.erase(Writable(), index, count);
        return 0;
    }

    int Search() const {
        lua_settop(state, 2);
        for (size_t i = 0; i < Size(); ++i) {
            PushElement(i);
            const bool equal = lua_equal(state, 2, 3);
            lua_pop(state, 1);
            if (equal && i < Size()) return static_cast<int>(i);
        }
        return -1;
    }

    int PushElement(size_t index) const {
        stack.Push(ValueRef{type.element, type.list.at(view.Address(), index)});
        return 1;
    }

    int PushNumber(double number) const {
        lua_pushnumber(state, number);
        return 1;
    }

    int PushBoolean(bool value) const {
        lua_pushboolean(state, value);
        return 1;
    }

    const LuaStack& stack;
    lua_State* state;
    const View& view;
    const ValueType& type;
};

/// Upvalue 1 is the core.
template <ValueKind Kind, int (ViewCall::*Operation)()>
int Run(lua_State* state) {
    return AtLuaEdge(state, [&] {
        const LuaStack stack(*static_cast<LuaCore*>(lua_touserdata(state, lua_upvalueindex(1))), state);
        const View* view = UserdataAt<View>(state, 1);
        if (!view || view->type->kind != Kind)
            throw Error("a method of a list or an event is called with a colon, on one; got {}", stack.Describe(1));
        try {
            return (ViewCall(stack, *view).*Operation)();
        } catch (const std::exception& failure) {
            throw Error("{}: {}", view->Name(), failure.what());
        }
    });
}

template <int (ViewCall::*Operation)()>
constexpr lua_CFunction kOnList = Run<ValueKind::List, Operation>;

template <int (ViewCall::*Operation)()>
constexpr lua_CFunction kOnEvent = Run<ValueKind::Event, Operation>;

int Collect(lua_State* state) {
    // Left valid and empty, because another finaliser may still reach it.
    if (View* view = UserdataAt<View>(state, 1)) *view = {.type = view->type};
    return 0;
}

int Equal(lua_State* state) {
    const View *a = UserdataAt<View>(state, 1), *b = UserdataAt<View>(state, 2);
    lua_pushboolean(state,
                    a && b && a->property == b->property && a->copy == b->copy && a->owner.Get() == b->owner.Get());
    return 1;
}

int ToString(lua_State* state) {
    const View* view = UserdataAt<View>(state, 1);
    lua_pushstring(state, view ? view->Name().c_str() : "?");
    return 1;
}

constexpr luaL_Reg kListMethods[] = {
    {"Add", kOnList<&ViewCall::Add>},
    {"Insert", kOnList<&ViewCall::Insert>},
    {"Remove", kOnList<&ViewCall::Remove>},
    {"RemoveAt", kOnList<&ViewCall::RemoveAt>},
    {"Clear", kOnList<&ViewCall::Clear>},
    {"IndexOf", kOnList<&ViewCall::IndexOf>},
    {"Contains", kOnList<&ViewCall::Contains>},
    {"ToTable", kOnList<&ViewCall::ToTable>},
    {},
};

constexpr luaL_Reg kEventMethods[] = {
    {"AddListener", kOnEvent<&ViewCall::AddListener>},
    {"RemoveListener", kOnEvent<&ViewCall::RemoveListener>},
    {"RemoveAllListeners", kOnEvent<&ViewCall::RemoveAllListeners>},
    {},
};

template <ValueKind Kind>
int MakeMetatable(LuaCore& core, const luaL_Reg* methods) {
    constexpr luaL_Reg kMetamethods[] = {
        {"__index", Run<Kind, &ViewCall::Index>},
        {"__newindex", Run<Kind, &ViewCall::NewIndex>},
        {"__len", Run<Kind, &ViewCall::Length>},
        {"__eq", Equal},
        {"__tostring", ToString},
        {"__gc", Collect},
        {},
    };
    lua_State* state = core.state;
    lua_newtable(state);
    lua_pushboolean(state, false);
    lua_setfield(state, -2, "__metatable");
    lua_pushlightuserdata(state, &core);
    lua_newtable(state);
    lua_pushlightuserdata(state, &core);
    luaL_setfuncs(state, methods, 1);
    luaL_setfuncs(state, kMetamethods, 2);
    return luaL_ref(state, LUA_REGISTRYINDEX);
}

void PushView(lua_State* state, View view, int metatable) {
    new (lua_newuserdata(state, sizeof(View))) View(std::move(view));
    lua_rawgeti(state, LUA_REGISTRYINDEX, metatable);
    lua_setmetatable(state, -2);
}

}  // namespace

MemberViews::MemberViews(LuaCore& core)
    : listMetatable(MakeMetatable<ValueKind::List>(core, kListMethods)),
      eventMetatable(MakeMetatable<ValueKind::Event>(core, kEventMethods)) {}

void MemberViews::PushLive(lua_State* state, const PropertyInfo& property, const InstanceBox* owner) const {
    PushView(state, {.type = property.type, .property = &property, .owner = owner ? *owner : InstanceBox()},
             property.type->kind == ValueKind::List ? listMetatable : eventMetatable);
}

void MemberViews::PushCopy(lua_State* state, ValueRef list) const {
    PushView(state, {.type = list.type, .copy = list.type->list.copy(list.address)}, listMetatable);
}

ValueRef MemberViews::ViewedAt(lua_State* state, int index, ValueKind kind) {
    const View* view = UserdataAt<View>(state, index);
    if (!view || view->type->kind != kind) return {};
    return {view->type, Within(view->Name(), [&] { return view->Address(); })};
}

}  // namespace tamrel
