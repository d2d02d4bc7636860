/*
 * Holds functions of the `pb` module that scripts call, and lists the module's functions for Lua.
 * Those that encode or decode open a Session, look up the type named by argument 1, put a table on
 * top of the stack and run the encoder or decoder on it. Hooks and default metatables are kept in
 * stores by type name, and what changes the types or the form of values also drops the stored
 * metatables.
 */
#include "base/file.h"
#include "engine/script/modules/pb/data.h"
#include "engine/script/modules/pb/decoder.h"
#include "engine/script/modules/pb/defaults.h"
#include "engine/script/modules/pb/descriptors.h"
#include "engine/script/modules/pb/encoder.h"
#include "engine/script/modules/pb/open.h"
#include "engine/script/modules/pb/reflection.h"

namespace tamrel::pb {
namespace {

// Callers hold the TypeRef through the whole call, since a hook may load or clear types meanwhile.
TypeRef CheckType(const Session& session) {
    return session.schema.Require(CheckBytes(session.lua, 1));
}

int LoadBytes(lua_State* lua, ByteView bytes) {
    const Session session(lua, 1);
    const LoadResult result = LoadDescriptorSet(session.schema, bytes);
    // These were built from the old types, whose defaults may have changed. Hooks stay, as they go
    // by name.
    if (result.loaded) session.ClearStore(Store::DefaultMetatables);
    lua_pushboolean(lua, result.loaded);
    // Counted from 1 as in Lua: a fault at offset 100 gives 101, and success gives the size plus
    // 1.
    lua_pushnumber(lua, static_cast<double>(result.offset + 1));
    return 2;
}

int Load(lua_State* lua) {
    return LoadBytes(lua, CheckData(lua, 1));
}

int LoadFile(lua_State* lua) {
    // The file's bytes are a temporary that lives until LoadBytes returns, so the view stays
    // valid.
    return LoadBytes(lua, ReadFile(luaL_checkstring(lua, 1)));
}

int Clear(lua_State* lua) {
    constexpr Store kStores[] = {Store::DecodeHooks, Store::EncodeHooks, Store::DefaultMetatables};
    const Session session(lua, 1);
    if (lua_isnil(lua, 1)) {
        session.schema.Clear();
        for (const Store store : kStores) session.ClearStore(store);
    } else if (const TypeRef type = session.schema.Find(CheckBytes(lua, 1))) {
        // The stores go by the type's own name, which the TypeRef still holds after the removal.
        // An unknown name is passed over without an error.
        session.schema.Remove(type->name);
        for (const Store store : kStores) {
            lua_pushnil(lua);
            session.PopStored(store, type->name);
        }
    }
    return 0;
}

/// Gives the bytes as a string, or appends them to the buffer at `buffer` and gives that.
int Deliver(lua_State* lua, const Bytes& bytes, std::optional<int> buffer) {
    if (buffer) {
        // Looked up only after encoding, because a hook may change or delete the buffer in the
        // meantime.
        Userdata<Buffer>::Check(lua, *buffer).bytes += bytes;
        lua_pushvalue(lua, *buffer);
    } else {
        PushBytes(lua, bytes);
    }
    return 1;
}

int Encode(lua_State* lua) {
    const Session session(lua, 3);
    const TypeRef type = CheckType(session);
    // A copy goes on top, so a hook that replaces the table leaves the arguments in place.
    lua_pushvalue(lua, 2);
    return Deliver(lua, EncodeMessage(session, *type), lua_isnil(lua, 3) ? std::nullopt : std::optional(3));
}

/// (type[, buffer], values...)
int Pack(lua_State* lua) {
    const int last = lua_gettop(lua);
    const Session session(lua, std::max(last, 2));
    const TypeRef type = CheckType(session);
    const bool intoBuffer = Userdata<Buffer>::Is(lua, 2);
    PushMessageTable(lua, *type);
    int argument = intoBuffer ? 3 : 2;
    // Values go to fields in the type's order: pack("M", 5, "x") sets the first to 5 and the
    // second to "x". Values past the last field are ignored, and a nil leaves its field out.
    for (auto field = type->fields.begin(); field != type->fields.end() && argument <= last; ++field) {
        PushBytes(lua, field->name);
        lua_pushvalue(lua, argument++);
        lua_rawset(lua, -3);
    }
    return Deliver(lua, EncodeMessage(session, *type), intoBuffer ? std::optional(2) : std::nullopt);
}

/// No data at all is the empty message.
ByteView OptionalData(lua_State* lua, int index) {
    return lua_isnil(lua, index) ? "" : CheckData(lua, index);
}

int Decode(lua_State* lua) {
    const Session session(lua, 3);
    const TypeRef type = CheckType(session);
    if (lua_isnil(lua, 3)) {
        PushMessageTable(lua, *type);
    } else {
        luaL_checktype(lua, 3, LUA_TTABLE);
        lua_pushvalue(lua, 3);
    }
    // The view points into the string at index 2, which stays on the stack while the message is
    // decoded.
    DecodeMessage(session, *type, OptionalData(lua, 2));
    return 1;
}

int Unpack(lua_State* lua) {
    const Session session(lua, 2);
    const TypeRef type = CheckType(session);
    PushMessageTable(lua, *type);
    DecodeMessage(session, *type, OptionalData(lua, 2));
    const int message = lua_gettop(lua), count = static_cast<int>(type->fields.size());
    // Lua promises a C function only 20 free slots, and a type may have more fields.
    luaL_checkstack(lua, count, "too many fields");
    // lua_getfield honours metatables, so defaults behind `__index` are returned too.
    for (const Field& field : type->fields) lua_getfield(lua, message, field.name.c_str());
    return count;
}

/// (type[, defaults]) gives the table of the type's defaults. Another table then takes its place; any other
/// second argument has it made anew.
int Defaults(lua_State* lua) {
    // Counted before the session is made, to tell defaults(t), which keeps the stored metatable,
    // from defaults(t, nil), which drops it.
    const bool replace = lua_gettop(lua) >= 2;
    const Session session(lua, 2);
    const TypeRef type = CheckType(session);
    PushDefaultMetatable(session, *type);
    lua_getfield(lua, -1, "__index");
    if (lua_istable(lua, 2)) {
        lua_pushvalue(lua, 2);
        // The metatable itself is changed, so messages that already carry it see the new defaults.
        lua_setfield(lua, -3, "__index");
    } else if (replace) {
        lua_pushnil(lua);
        session.PopStored(Store::DefaultMetatables, type->name);
    }
    return 1;
}

/// (type[, function or nil]) gives the hook that the type had.
template <Store kHooks>
int Hook(lua_State* lua) {
    const bool replace = lua_gettop(lua) >= 2;
    const Session session(lua, 2);
    const TypeRef type = CheckType(session);
    if (!lua_isnil(lua, 2)) luaL_checktype(lua, 2, LUA_TFUNCTION);
    // The old hook stays on the stack as the result, beneath the copy that PopStored takes.
    session.PushStored(kHooks, type->name);
    if (replace) {
        lua_pushvalue(lua, 2);
        session.PopStored(kHooks, type->name);
    }
    return 1;
}

int SetOption(lua_State* lua) {
    const Session session(lua, 1);
    const Options before = session.options;
    session.state->options.Set(CheckBytes(lua, 1));
    // Stored defaults already have the form that these two options chose, such as names or numbers
    // for enumerations, so they have to be made again.
    if (before.enumAsValue != session.options.enumAsValue || before.int64 != session.options.int64)
        session.ClearStore(Store::DefaultMetatables);
    return 0;
}

}  // namespace

// Both hook functions come from one template, told apart by the store they use.
int OpenPb(lua_State* lua) {
    PushModuleTable(lua, "pb",
                    {
                        {"load", Load},
                        {"loadfile", LoadFile},
                        {"clear", Clear},
                        {"encode", Encode},
                        {"decode", Decode},
                        {"pack", Pack},
                        {"unpack", Unpack},
                        {"types", ListTypes},
                        {"type", DescribeType},
                        {"fields", ListFields},
                        {"field", DescribeField},
                        {"typefmt", FormatOfType},
                        {"enum", TranslateEnum},
                        {"defaults", Defaults},
                        {"hook", Hook<Store::DecodeHooks>},
                        {"encode_hook", Hook<Store::EncodeHooks>},
                        {"option", SetOption},
                        {"state", Session::SwapState},
                        {"tohex", ToHexText},
                        {"fromhex", FromHexText},
                        {"result", Result},
                    });
    return 1;
}

}  // namespace tamrel::pb
