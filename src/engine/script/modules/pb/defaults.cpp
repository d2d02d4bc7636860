/*
 * Fills in what a message leaves out, by copying values into its table or through a shared
 * metatable, as the options say. ApplyDefaults treats the table itself and then, if asked, gives
 * each absent singular message outside a oneof a table of its own; both steps use
 * ApplyOwnDefaults. The metatables are stored by type name and used again, so they have to be
 * cleared when the schema or the form of values changes.
 */
#include "engine/script/modules/pb/defaults.h"

namespace tamrel::pb {
namespace {

// A proto2 field that declares no default gets none, while a proto3 field without presence gets
// its zero.
bool HasDefault(const Field& field) {
    const bool plain = !field.repeated && field.oneof < 0 && field.kind != Kind::Message && field.kind != Kind::Group;
    return plain && (field.implicit || field.defaultValue);
}

void PushEnumDefault(const Session& session, const Field& field) {
    const TypeRef type = field.type->type;
    // A message stays usable while the file of an enumeration that it does not carry is still to be loaded.
    if (!type) return lua_pushnil(session.lua);
    // Without a declared default, or with a name that the type lacks, the first declared value
    // stands in.
    const Field* declared = field.defaultValue ? type->Find(*field.defaultValue) : nullptr;
    PushEnumValue(session, *type, declared ? declared->number : type->firstValue);
}

template <class Push>
void SetIfAbsent(const Session& session, const Field& field, Push push) {
    lua_State* const lua = session.lua;
    session.PushName(field);
    lua_pushvalue(lua, -1);
    lua_rawget(lua, -3);
    // Only nil counts as absent, so a `false` stays. The value and the name are popped, which
    // leaves the message on top.
    if (!lua_isnil(lua, -1)) return lua_pop(lua, 2);
    lua_pop(lua, 1);
    push();
    lua_rawset(lua, -3);
}

bool IsSet(const Type& type, const Field& field, SetFields set) {
    const auto place = static_cast<size_t>(&field - type.fields.data());
    return place < 64 && (set >> place & 1);
}

bool AllSet(const Type& type, SetFields set) {
    const size_t count = type.fields.size();
    // Three fields are all set at 7, which is (1 << 3) - 1. A shift by 64 would be undefined, so
    // 64 fields have a case of their own.
    return count < 64 ? set == (SetFields{1} << count) - 1 : count == 64 && set == ~SetFields{0};
}

void CopyDefaults(const Session& session, const Type& type, SetFields set = 0) {
    if (AllSet(type, set)) return;
    for (const Field& field : type.fields)
        if (HasDefault(field) && !IsSet(type, field, set))
            SetIfAbsent(session, field, [&] { PushDefault(session, field); });
}

/// Everything but absent messages, which could go on for ever in a type that contains itself.
void ApplyOwnDefaults(const Session& session, const Type& type, SetFields set = 0) {
    lua_State* const lua = session.lua;
    DefaultsMode mode = session.options.defaults;
    if (mode == DefaultsMode::Proto3Only) mode = type.proto3 ? DefaultsMode::Copied : DefaultsMode::None;

    if (mode == DefaultsMode::Copied) CopyDefaults(session, type, set);
    if (mode == DefaultsMode::Metatable) {
        // A table that the script supplied keeps a metatable of its own.
        if (!lua_getmetatable(lua, -1)) PushDefaultMetatable(session, type);
        // lua_getmetatable pushes nothing when there is none, so in both cases exactly one
        // metatable is here to be popped.
        lua_setmetatable(lua, -2);
    }
    if (!session.options.defaultArrays && !(type.proto3 && mode != DefaultsMode::None)) return;
    // Each message gets lists of its own, since one shared through the metatable would collect the
    // elements of many.
    for (const Field& field : type.fields)
        if (field.repeated && field.kind != Kind::Group) SetIfAbsent(session, field, [&] { lua_newtable(lua); });
}

}  // namespace

void PushEnumValue(const Session& session, const Type& type, int32_t number) {
    if (const Field* value = session.options.enumAsValue ? nullptr : type.Find(number))
        session.PushName(*value);
    else
        lua_pushnumber(session.lua, number);
}

void PushDefault(const Session& session, const Field& field) {
    lua_State* const lua = session.lua;
    // Enumerations go first, because IsPackable holds for them too.
    if (field.kind == Kind::Enum) return PushEnumDefault(session, field);
    if (!IsPackable(field.kind)) return PushBytes(lua, field.defaultValue.value_or(""));
    if (field.kind == Kind::Bool) return lua_pushboolean(lua, field.defaultValue == "true");
    if (!field.defaultValue) return lua_pushnumber(lua, 0);

    // A declared default is text, such as "-5", so it is parsed as the field's kind and then
    // pushed in the form that the int64 option asks for.
    PushBytes(lua, *field.defaultValue);
    const uint64_t bits = CheckNumberBits(lua, -1, field.kind);
    lua_pop(lua, 1);
    PushNumberBits(lua, bits, field.kind, session.options.int64);
}

void PushDefaultMetatable(const Session& session, const Type& type) {
    lua_State* const lua = session.lua;
    session.PushStored(Store::DefaultMetatables, type.name);
    if (!lua_isnil(lua, -1)) return;
    lua_pop(lua, 1);
    lua_newtable(lua);
    lua_newtable(lua);
    CopyDefaults(session, type);
    lua_setfield(lua, -2, "__index");
    lua_pushvalue(lua, -1);
    session.PopStored(Store::DefaultMetatables, type.name);
}

void ApplyDefaults(const Session& session, const Type& type, SetFields set) {
    ApplyOwnDefaults(session, type, set);
    if (!session.options.defaultMessages) return;
    for (const Field& field : type.fields) {
        if (field.kind != Kind::Message || field.repeated || field.oneof >= 0) continue;
        SetIfAbsent(session, field, [&] {
            lua_newtable(session.lua);
            // Not ApplyDefaults: a `Node` with a field `next` of its own type gets a `next`, but
            // that one gets none.
            ApplyOwnDefaults(session, *field.type->Require());
        });
    }
}

}  // namespace tamrel::pb
