/*
 * Encodes a Lua table as protobuf wire data. WriteMessage runs the hook, looks up each field of
 * the type in the table and goes through WriteField to the list, map or single-value writers;
 * nested messages come back to it by way of WriteValue. All of them append to `out`, and a length
 * is inserted once the bytes it covers are written. Places in `out` are kept as offsets, since it
 * may move as it grows.
 */
#include "engine/script/modules/pb/encoder.h"

#include <algorithm>
#include <tuple>

namespace tamrel::pb {
namespace {

/// A few tables that refer to each other many times over can stand for a message of any size.
constexpr size_t kMaxMessageSize = size_t{64} << 20;

/// Every method writes the value on top of the stack, and leaves it there.
class Encoder {
public:
    explicit Encoder(const Session& session) : session(session), lua(session.lua) {}

    void WriteMessage(const Type& type) {
        const NestingLevel level(lua);
        if (type.form == Type::Form::Enum) throw Error("type '{}' is not a message", type.name);
        session.RunHook(Store::EncodeHooks, type);
        // Comes after the hook, which may have put something else on top of the stack.
        RequireTable();
        session.KeepNames(type);
        for (const Field& field : type.fields) {
            session.PushKeptName(field);
            lua_rawget(lua, -2);
            if (!lua_isnil(lua, -1)) InField(type, field, [&] { WriteField(field); });
            lua_pop(lua, 1);
        }
    }

    Bytes out;

private:
    void RequireTable() const {
        if (!lua_istable(lua, -1)) throw Error("expected a table, got {}", luaL_typename(lua, -1));
    }

    void WriteField(const Field& field) {
        if (field.kind == Kind::Group) throw Error("groups cannot be encoded");
        if (!field.repeated) return WriteTagged(field, field.implicit && !session.options.encodeDefaults);
        RequireTable();
        const TypeRef type = field.type ? field.type->type : nullptr;
        if (type && type->form == Type::Form::Map) return WriteMap(field, *type);
        if (field.packed) return WritePacked(field);
        ForEachElement([&] { WriteTagged(field); });
    }

    template <class Write>
    void ForEachElement(Write write) {
        // The first nil ends the list, so {1, nil, 3} writes 1 only. That nil is popped after the
        // loop.
        for (int index = 1; lua_rawgeti(lua, -1, index), !lua_isnil(lua, -1); ++index) {
            write();
            lua_pop(lua, 1);
        }
        lua_pop(lua, 1);
    }

    template <class Write>
    void WriteWithLength(Write write) {
        const size_t start = out.size();
        write();
        // A payload of 150 bytes gets the length 96 01 put before it, which moves the payload by
        // two.
        InsertLength(out, start);
    }

    void WritePacked(const Field& field) {
        // An empty list writes nothing, not even a tag with length zero.
        if (lua_objlen(lua, -1) == 0) return;
        WriteTag(out, {static_cast<uint32_t>(field.number), WireType::Delimited});
        WriteWithLength([&] { ForEachElement([&] { WriteValue(field); }); });
    }

    void WriteMap(const Field& field, const Type& entry) {
        std::vector<std::tuple<double, std::string, Bytes>> sorted;
        for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1)) {
            const size_t start = out.size();
            WriteTag(out, {static_cast<uint32_t>(field.number), WireType::Delimited});
            WriteWithLength([&] {
                // A copy, because writing may turn a number into a string, and `lua_next` needs the key as it was.
                lua_pushvalue(lua, -2);
                WriteTagged(entry.fields[0]);
                lua_pop(lua, 1);
                WriteTagged(entry.fields[1]);
            });
            if (!session.options.sortMaps) continue;
            // Numbers sort by value, and strings by text with 0 in front. Booleans both count as
            // 0, so their encoded bytes decide.
            if (lua_type(lua, -2) == LUA_TSTRING)
                sorted.emplace_back(0, CheckBytes(lua, -2), out.substr(start));
            else
                sorted.emplace_back(lua_tonumber(lua, -2), "", out.substr(start));
        }
        std::ranges::sort(sorted);
        // The sorted entries take exactly the room of the unsorted ones, so they are laid over
        // them from the end: for keys written as 3, 1, 2, first 3, then 2, then 1. Without
        // sortMaps the list is empty and nothing moves.
        auto place = out.end();
        for (auto item = sorted.rbegin(); item != sorted.rend(); ++item)
            place = std::ranges::copy_backward(std::get<2>(*item), place).out;
    }

    void WriteTagged(const Field& field, bool omitZero = false) {
        // The start is kept so that tag and value can be dropped together. A double of -0.0 has
        // its sign bit set, so it stays.
        const size_t start = out.size();
        WriteTag(out, {static_cast<uint32_t>(field.number), InfoOf(field.kind).wire});
        const size_t valueStart = out.size();
        WriteValue(field);
        // The zero of every kind, the empty string included, is made of zero bytes only.
        if (omitZero && out.find_first_not_of('\0', valueStart) == Bytes::npos) out.resize(start);
    }

    void WriteValue(const Field& field) {
        if (field.kind == Kind::Message)
            WriteWithLength([&] { WriteMessage(*field.type->Require()); });
        else if (field.kind == Kind::Enum)
            WriteEnum(*field.type->Require());
        else
            WriteScalar(out, lua, lua_gettop(lua), field.kind);
        // Checked after each value, nested ones too. Twenty-six tables, each holding the next
        // twice, would stand for 2^26 messages at the bottom.
        if (out.size() > kMaxMessageSize) throw Error("the message is larger than {} bytes", kMaxMessageSize);
    }

    void WriteEnum(const Type& type) {
        session.RunHook(Store::EncodeHooks, type);
        // A string that reads as a number, such as "5", is not looked up as a name. It goes on to
        // WriteScalar, as does an unknown name that starts with '#'.
        if (lua_type(lua, -1) == LUA_TSTRING && !lua_isnumber(lua, -1)) {
            const std::string_view name = CheckBytes(lua, -1);
            if (const Field* value = type.Find(name)) return WriteNumber(out, WireType::Varint, value->number);
            if (!name.starts_with('#')) throw Error("{} has no value '{}'", type.name, name);
        }
        WriteScalar(out, lua, lua_gettop(lua), Kind::Enum);
    }

    const Session& session;
    lua_State* const lua;
};

}  // namespace

Bytes EncodeMessage(const Session& session, const Type& type) {
    Encoder encoder(session);
    encoder.WriteMessage(type);
    // A member is not moved on return by itself, so without the explicit move the whole message
    // would be copied.
    return std::move(encoder.out);
}

}  // namespace tamrel::pb
