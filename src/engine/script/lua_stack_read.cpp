/*
 * Reads Lua values into C++ storage that the caller has already constructed, and words the reason
 * when a value does not fit. ReadOther picks the reader by kind, and the readers of lists, records
 * and optionals come back to TryRead for what they contain. A misfit is reported by returning
 * false, except inside a record, where an Error names the field. A failed read may leave its
 * target partly filled. Mismatch looks at the same stack index afterwards, so the value must still
 * be there.
 */
#include <algorithm>
#include <cmath>

#include <fmt/ranges.h>

#include "engine/object/registry.h"
#include "engine/script/binding.h"
#include "engine/script/lua_stack.h"
#include "engine/script/native_callback.h"

namespace tamrel {
namespace {

// Returns true so that it can end a chain of conditions that has already checked the value.
template <class T>
bool Store(ValueRef value, T from) {
    *static_cast<T*>(value.address) = std::move(from);
    return true;
}

std::string_view TextAt(lua_State* state, int index) {
    size_t size = 0;
    // A number at `index` is turned into a string in place, on the stack itself. The view points
    // into Lua's memory and lasts only while Lua keeps that string. The size is taken from Lua, so
    // zero bytes inside the text survive.
    const char* text = lua_tolstring(state, index, &size);
    return {text, size};
}

/// Holds a table's field on top of the stack. It is read raw, so no script runs.
class FieldOnTop {
public:
    FieldOnTop(lua_State* state, int table, const char* name) : state(state) {
        // Pushing the key moves the top, so `table` must count from the bottom; an index from the
        // top would then point at the wrong slot.
        lua_pushstring(state, name);
        lua_rawget(state, table);
    }

    FieldOnTop(const FieldOnTop&) = delete;
    ~FieldOnTop() { lua_pop(state, 1); }

    bool Missing() const { return lua_isnil(state, -1); }

private:
    lua_State* state;
};

}  // namespace

bool LuaStack::ReadOther(int index, ValueRef value, Fit fit) const {
    const ValueType& type = *value.type;
    // Nil, or an argument that was not passed, counts as a fit and leaves the target as the caller
    // initialised it.
    if (type.nullable && lua_isnoneornil(state, index)) return true;
    switch (type.kind) {
        case ValueKind::Bool: return lua_isboolean(state, index) && Store<bool>(value, lua_toboolean(state, index));
        case ValueKind::Integer:
        case ValueKind::Enum: return ReadInteger(index, value, fit);
        case ValueKind::Float:
        case ValueKind::Double: return TryRead(index, value);
        case ValueKind::Text:
        case ValueKind::TextView: return ReadText(index, value, fit);
        case ValueKind::Floats: return ReadFloats(index, value, fit);
        case ValueKind::Instance: return ReadInstance(index, value);
        case ValueKind::Record: return ReadRecord(index, value);
        case ValueKind::List: return ReadList(index, value, fit);
        // The element is made first and then read in place, so a refused value still leaves the
        // optional with an element in it.
        case ValueKind::Optional: return TryRead(index, {type.element, type.list.insert(value.address, 0)}, fit);
        case ValueKind::Callback: return ReadCallback(index, value);
        case ValueKind::Event: return ReadEvent(index, value);
        case ValueKind::Type: return ReadType(index, value);
        case ValueKind::ScriptTable:
        case ValueKind::ScriptFunction:
            // Tables and functions are checked for their type here and then kept like any other
            // script value, which has no check of its own.
            if (lua_type(state, index) != (type.kind == ValueKind::ScriptTable ? LUA_TTABLE : LUA_TFUNCTION))
                return false;
            [[fallthrough]];
        case ValueKind::ScriptValue: return ReadReference(index, *static_cast<LuaValue*>(value.address));
    }
    return false;
}

bool LuaStack::ReadInteger(int index, ValueRef value, Fit fit) const {
    double number = 0;
    // Converting a double outside the range of int64_t is undefined in C++, so the size is checked
    // before the cast. The test is on the absolute value, so -2^63 is refused too.
    if (!ReadNumber(index, number) || std::abs(number) >= 0x1p63) return false;
    const auto whole = static_cast<int64_t>(number);
    // 2.5 is refused while overloads are tried for an exact fit, and otherwise loses its fraction
    // and is read as 2; -2.5 becomes -2.
    if (fit == Fit::Exact && static_cast<double>(whole) != number) return false;
    // An enum takes only the values registered for it, so a number between or beyond them does not
    // fit.
    if (value.type->kind == ValueKind::Enum &&
        !std::ranges::count(value.type->Registered().values, whole, &EnumValue::value))
        return false;
    return value.type->StoreInteger(value.address, whole);
}

bool LuaStack::ReadText(int index, ValueRef value, Fit fit) const {
    // lua_isstring also accepts numbers: 5 is refused for an exact fit, and read as "5" for a
    // convertible one.
    if (fit == Fit::Exact ? lua_type(state, index) != LUA_TSTRING : !lua_isstring(state, index)) return false;
    const std::string_view text = TextAt(state, index);
    return value.type->kind == ValueKind::TextView ? Store(value, text) : Store(value, std::string(text));
}

bool LuaStack::ReadFloats(int index, ValueRef value, Fit fit) const {
    if (!lua_istable(state, index)) return false;
    const auto& layout = value.type->floats;
    const size_t count = layout.fields.size();
    for (size_t i = 0; i < count; ++i) {
        const FieldOnTop field(state, index, layout.fields[i]);
        // A field past the required ones may be missing and then keeps what the target already
        // held. For an exact fit each field must be there.
        if (i >= layout.required && fit == Fit::Convertible && field.Missing()) continue;
        if (!ReadNumber(-1, static_cast<float*>(value.address)[i])) return false;
    }
    // An exact fit also refuses a table that has the next axis, so that a value with three axes
    // does not pick an overload that takes two. With four fields there is no further axis to look
    // for.
    return fit == Fit::Convertible || count == 4 || FieldOnTop(state, index, kAxisNames[count]).Missing();
}

bool LuaStack::ReadInstance(int index, ValueRef value) const {
    const InstanceBox* box = UserdataAt<InstanceBox>(state, index);
    // A destroyed instance and one of an unrelated class both come back as null and are refused;
    // Describe tells them apart for the message.
    Reflected* instance = box ? box->LiveAs(value.type->Registered()) : nullptr;
    if (!instance) return false;
    value.type->instance.store(value.address, instance);
    return true;
}

bool LuaStack::ReadRecord(int index, ValueRef value) const {
    if (!lua_istable(state, index)) return false;
    // The walk follows the record's properties and not the table's keys, so keys that the record
    // does not know are ignored, and missing ones keep the target's values.
    for (const auto& property : value.type->Registered().properties) {
        const FieldOnTop field(state, index, property->name.c_str());
        if (field.Missing()) continue;
        // The accessor's callback has no result to report a misfit with, so it throws. `field`
        // still pops its stack slot as the exception passes.
        property->accessor->Write(value.address, [&](void* member) {
            if (!TryRead(Top(), {property->type, member}))
                throw Error("the field {} {}", property->name, Mismatch(Top(), *property->type));
        });
    }
    return true;
}

/// Nil leaves the event without listeners; another event of the same kind lends it a copy of its own.
bool LuaStack::ReadEvent(int index, ValueRef value) const {
    if (lua_isnoneornil(state, index)) return true;
    const ValueRef viewed = MemberViews::ViewedAt(state, index, ValueKind::Event);
    // A value that is not a view of an event has a null type here, so this one comparison refuses
    // it along with events of another type.
    if (viewed.type != value.type) return false;
    value.type->event.assign(value.address, viewed.address);
    return true;
}

bool LuaStack::ReadList(int index, ValueRef value, Fit fit) const {
    const ValueType& type = *value.type;
    if (const ValueRef viewed = MemberViews::ViewedAt(state, index, ValueKind::List); viewed.type) {
        // Elements are copied with the element type's own assignment and without conversion, so
        // both lists must share the very same element type.
        if (viewed.type->element != type.element) return false;
        for (size_t i = 0; i < viewed.type->list.size(viewed.address); ++i)
            type.element->assign(type.list.insert(value.address, i), viewed.type->list.at(viewed.address, i));
        return true;
    }
    if (!lua_istable(state, index)) return false;
    // Up to the first nil, because the length of a sparse table can be anything.
    for (int i = 0;; ++i) {
        lua_rawgeti(state, index, i + 1);
        const bool atEnd = lua_isnil(state, -1);
        // {1, 2, nil, 4} gives two elements: 1, 2, then the nil at i = 2 ends the list. The end is
        // tested first, so no element is added for it, and an empty table gives an empty list.
        const bool fits = atEnd || TryRead(Top(), {type.element, type.list.insert(value.address, i)}, fit);
        lua_pop(state, 1);
        if (atEnd || !fits) return fits;
    }
}

bool LuaStack::ReadCallback(int index, ValueRef value) const {
    if (!lua_isfunction(state, index)) return false;
    // A function that only wraps one of the engine's callbacks is tried first, so that the
    // callback itself is stored and not a Lua function around it.
    if (ReadNativeCallback(state, index, value)) return true;
    auto callee = std::make_unique<LuaCallee>();
    ReadReference(index, callee->function);
    value.type->callback.adopt(value.address, std::move(callee));
    return true;
}

bool LuaStack::ReadType(int index, ValueRef value) const {
    // A class may be given by its name or as the class value itself. Either way it must be visible
    // to scripts, so a name cannot reach a hidden one.
    const TypeInfo* type = lua_type(state, index) == LUA_TSTRING ? Registry::Current().Find(TextAt(state, index))
                                                                 : core.binding->ClassAt(state, index);
    return type && type->visibleToScripts && Store(value, type);
}

bool LuaStack::ReadReference(int index, LuaValue& value) const {
    // Once the machine is closing, no new slot is taken: the read succeeds and the reference stays
    // absent.
    if (!core.IsOpen()) return true;
    // luaL_ref pops what it stores, so it gets a copy and the value at `index` stays in place.
    lua_pushvalue(state, index);
    const int reference = luaL_ref(state, LUA_REGISTRYINDEX);
    auto* anchor = new LuaValue::Anchor{core.shared_from_this(), reference, lua_topointer(state, index)};
    // Numbers and booleans have no pointer in Lua. The anchor's own address then serves as the
    // identity, which keeps it from being null or equal to that of another live reference.
    if (!anchor->identity) anchor->identity = anchor;
    value.anchor.reset(anchor);
    return true;
}

std::string LuaStack::Describe(int index) const {
    // The box keeps its class after the instance is gone, so the message can still name it.
    if (const InstanceBox* box = UserdataAt<InstanceBox>(state, index))
        return box->Get() ? box->type->name : "a destroyed " + box->type->name;
    // luaL_typename would call a missing argument "no value"; scripts see it as nil.
    return lua_isnone(state, index) ? "nil" : luaL_typename(state, index);
}

std::string LuaStack::Mismatch(int index, const ValueType& type) const {
    if (type.kind == ValueKind::Optional) return Mismatch(index, *type.element);
    // The comparison relies on the order of the enumerators: the number kinds must stay together
    // from Integer to Double.
    const bool wantsNumber = type.kind >= ValueKind::Integer && type.kind <= ValueKind::Double;
    if (wantsNumber && lua_type(state, index) == LUA_TNUMBER) {
        const double number = lua_tonumber(state, index);
        // A convertible read drops fractions, so a number that an integer type still refuses is
        // too large or too small for it.
        if (type.kind == ValueKind::Integer && !std::isnan(number)) return fmt::format("is out of range: {}", number);
        // The sign of a NaN differs between processors, and says nothing.
        if (std::isnan(number)) return fmt::format("must be {}, got nan", type.Expectation());
        return fmt::format("must be {}, got {}", type.Expectation(), number);
    }
    if (type.kind == ValueKind::Type && lua_type(state, index) == LUA_TSTRING)
        return fmt::format("must name a class, got \"{}\"", TextAt(state, index));
    if (type.kind == ValueKind::Floats) {
        const auto fields = type.floats.fields;
        // The call form lists all fields, the table form only the required ones. With fields x, y,
        // z and two required, it shows New(x, y, z) and {x = ..., y = ...}.
        return fmt::format("must be {} ({}.New({}) or {{{} = ...}}{}), got {}", type.Expectation(), type.floats.name,
                           fmt::join(fields, ", "), fmt::join(fields.first(type.floats.required), " = ..., "),
                           &type == &kValueType<Color> ? ", from 0 to 1" : "", Describe(index));
    }
    return fmt::format("must be {}, got {}", type.Expectation(), Describe(index));
}

}  // namespace tamrel
