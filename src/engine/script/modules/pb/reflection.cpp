/*
 * Answers scripts' questions about the loaded types from the schema of the current state. The
 * lookups open a Session for two arguments, so index 2 exists, as nil if the script left it out.
 * The iterators keep no position of their own: the name given last comes back as the control
 * value, and the next step searches on from it. An unknown name gives a single nil, which also
 * ends a loop.
 */
#include "engine/script/modules/pb/reflection.h"

#include "engine/script/modules/pb/session.h"

namespace tamrel::pb {
namespace {

/// The type that the first of two arguments names.
TypeRef NamedType(lua_State* lua) {
    return Session(lua, 2).schema.Find(CheckBytes(lua, 1));
}

/// The field that the second argument names or numbers.
const Field* NamedField(lua_State* lua, const TypeRef& type) {
    if (!type) return nullptr;
    return lua_type(lua, 2) == LUA_TNUMBER ? type->Find(CheckOffset(lua, 2)) : type->Find(CheckBytes(lua, 2));
}

int PushNothing(lua_State* lua) {
    lua_pushnil(lua);
    return 1;
}

int PushType(lua_State* lua, const TypeRef& type) {
    if (!type) return PushNothing(lua);
    PushBytes(lua, type->name);
    // In ".a.B" the last dot is at 2, so the base name starts at 3 and is "B". Without a dot, npos
    // + 1 wraps to 0 and the whole name stays.
    PushBytes(lua, std::string_view(type->name).substr(type->name.rfind('.') + 1));
    PushBytes(lua, type->form == Type::Form::Map ? "map" : type->form == Type::Form::Enum ? "enum" : "message");
    return 3;
}

int PushField(lua_State* lua, const Type& type, const Field& field) {
    PushBytes(lua, field.name);
    lua_pushnumber(lua, field.number);
    if (type.form == Type::Form::Enum) return 2;
    PushBytes(lua, field.type ? std::string_view(field.type->name) : InfoOf(field.kind).name);
    if (field.defaultValue)
        PushBytes(lua, *field.defaultValue);
    else
        lua_pushnil(lua);
    PushBytes(lua, field.packed ? "packed" : field.repeated ? "repeated" : field.required ? "required" : "optional");
    if (field.oneof < 0) return 5;
    PushBytes(lua, type.oneofs[field.oneof]);
    lua_pushnumber(lua, field.oneof);
    return 7;
}

int NextType(lua_State* lua) {
    const Session session(lua, 2);
    // The first step has nil as its control value; the empty name sorts before the others, so the
    // listing starts at the first loaded type.
    return PushType(lua, session.schema.After(lua_isnil(lua, 2) ? "" : CheckBytes(lua, 2)));
}

int NextField(lua_State* lua) {
    const TypeRef type = NamedType(lua);
    if (!type) return PushNothing(lua);
    size_t index = 0;
    if (!lua_isnil(lua, 2)) {
        const Field* previous = NamedField(lua, type);
        if (!previous) return PushNothing(lua);
        // The pointer lies in the type's own vector, so its distance from the start is the place
        // of the field given last.
        index = previous - type->fields.data() + 1;
    }
    // The listing goes by name, so it passes over a field whose name an earlier one has, as an extension may: the
    // name would lead back to the earlier field, and round again.
    const auto named = [&](size_t at) { return type->Find(type->fields[at].name) == &type->fields[at]; };
    while (index < type->fields.size() && !named(index)) ++index;
    return index < type->fields.size() ? PushField(lua, *type, type->fields[index]) : PushNothing(lua);
}

}  // namespace

int ListTypes(lua_State* lua) {
    PushModuleFunction(lua, "pb", {"types", NextType});
    return 1;
}

int DescribeType(lua_State* lua) {
    return PushType(lua, NamedType(lua));
}

int ListFields(lua_State* lua) {
    CheckBytes(lua, 1);
    PushModuleFunction(lua, "pb", {"fields", NextField});
    // The type name is the loop's state. Each step looks the type up anew, so the loop ends if the
    // type is removed meanwhile.
    lua_pushvalue(lua, 1);
    return 2;
}

int DescribeField(lua_State* lua) {
    const TypeRef type = NamedType(lua);
    const Field* field = NamedField(lua, type);
    // A field is found only in a type that exists, so the type needs no check of its own.
    return field ? PushField(lua, *type, *field) : PushNothing(lua);
}

int FormatOfType(lua_State* lua) {
    std::string_view name = CheckBytes(lua, 1);
    // A loaded type goes before a scalar of the same name, and a map counts as a message.
    if (const TypeRef type = NamedType(lua)) name = type->form == Type::Form::Enum ? "enum" : "message";
    for (const KindInfo& info : kKinds) {
        if (info.name != name) continue;
        PushBytes(lua, {&info.format, 1});
        return 1;
    }
    return PushNothing(lua);
}

int TranslateEnum(lua_State* lua) {
    const TypeRef type = NamedType(lua);
    const Field* value = NamedField(lua, type);
    if (!value) return PushNothing(lua);
    // Text such as "1" is looked up as a name; only a Lua number asks for one.
    if (lua_type(lua, 2) == LUA_TNUMBER)
        PushBytes(lua, value->name);
    else
        lua_pushnumber(lua, value->number);
    return 1;
}

}  // namespace tamrel::pb
