/*
 * Decodes protobuf wire data into Lua tables, driven by the types of the schema. ReadMessage walks
 * the fields of one message and hands each to ReadSingular or ReadRepeated, which reach nested
 * messages through ReadMessage again; the defaults and the type's hook come last. The work is done
 * on the Lua stack: a method finds its table near the top and has to leave the depth that its
 * callers' negative indexes count on.
 */
#include "engine/script/modules/pb/decoder.h"

#include "engine/script/modules/pb/defaults.h"

namespace tamrel::pb {
namespace {

// A varint for an int32 field passes, and so does a delimited run if that field is repeated. A
// varint for a string does not, and ForEachField skips it.
bool Accepts(const Field& field, WireType wire) {
    if (field.kind == Kind::Group) return false;
    // Whether or not the schema packs a list, a reader takes both forms.
    return wire == InfoOf(field.kind).wire || (field.repeated && wire == WireType::Delimited);
}

/// The `Read` methods fill the table on top of the stack.
class Decoder {
public:
    explicit Decoder(const Session& session) : session(session), lua(session.lua) {}

    void ReadMessage(const Type& type, ByteView bytes) {
        const NestingLevel level(lua);
        if (type.form == Type::Form::Enum) throw Error("type '{}' is not a message", type.name);
        session.KeepNames(type);
        SetFields set = 0;
        ForEachField(type, bytes, [&](const Field& field, WireType wire, WireReader& reader) {
            if (field.repeated) {
                ReadRepeated(field, wire, reader);
            } else {
                ReadSingular(type, field, reader);
                // The third field of the type sets bit 2, which adds 4. Repeated fields and those
                // past place 63 are not recorded, so their defaults depend on a look into the
                // table.
                if (const auto place = static_cast<size_t>(&field - type.fields.data()); place < 64)
                    set |= SetFields{1} << place;
            }
        });
        ApplyDefaults(session, type, set);
        // The hook sees the defaults too. It may put another value on top of the stack, so callers
        // store what is there afterwards, not the table they began with.
        session.RunHook(Store::DecodeHooks, type);
    }

private:
    template <class Read>
    static void ForEachField(const Type& type, ByteView bytes, Read read) {
        for (WireReader reader(bytes); !reader.AtEnd();) {
            const Tag tag = reader.ReadTag();
            const Field* field = type.Find(tag.number);
            if (field && Accepts(*field, tag.wire))
                InField(type, *field, [&] { read(*field, tag.wire, reader); });
            else
                reader.Skip(tag);
        }
    }

    void ReadSingular(const Type& type, const Field& field, WireReader& reader) {
        if (field.oneof >= 0) ChooseInOneof(type, field);
        session.PushKeptName(field);
        if (field.kind == Kind::Message) {
            // A message that occurs again is merged into the first.
            PushTableOf(field, -2);
            ReadMessage(*field.type->Require(), reader.ReadDelimited());
        } else {
            PushValue(field, reader);
        }
        lua_rawset(lua, -3);
    }

    void ChooseInOneof(const Type& type, const Field& chosen) {
        const std::string& oneof = type.oneofs[chosen.oneof];
        PushBytes(lua, oneof);
        lua_rawget(lua, -2);
        // With `a` read before and `b` read now, `a` is set to nil. The same member again is kept,
        // which lets a message that comes twice be merged.
        if (lua_type(lua, -1) == LUA_TSTRING && CheckBytes(lua, -1) != chosen.name) {
            lua_pushnil(lua);
            lua_rawset(lua, -3);
        } else {
            lua_pop(lua, 1);
        }
        PushBytes(lua, oneof);
        session.PushName(chosen);
        lua_rawset(lua, -3);
    }

    /// Pushes the table that the message at `owner` holds in the field, after making it when there is none.
    void PushTableOf(const Field& field, int owner) {
        // Made absolute before anything is pushed: with 5 values on the stack, -2 becomes 4.
        owner += lua_gettop(lua) + 1;
        session.PushKeptName(field);
        lua_rawget(lua, owner);
        if (lua_istable(lua, -1)) return;
        lua_pop(lua, 1);
        lua_newtable(lua);
        session.PushKeptName(field);
        lua_pushvalue(lua, -2);
        lua_rawset(lua, owner);
    }

    void ReadRepeated(const Field& field, WireType wire, WireReader& reader) {
        PushTableOf(field, -1);
        const TypeRef type = field.type ? field.type->type : nullptr;
        // New elements go after those already in the list, as a list may be spread over the
        // message.
        auto count = static_cast<int>(lua_objlen(lua, -1));
        const auto append = [&](WireReader& source) {
            PushValue(field, source);
            lua_rawseti(lua, -2, ++count);
        };
        // The order of the tests matters: a string's own wire type is also the delimited one, so
        // only what fails the second test is a packed run. As packed int32, the bytes 08 96 01
        // give 8 and 150.
        if (type && type->form == Type::Form::Map)
            ReadMapEntry(*type, reader.ReadDelimited());
        else if (wire == InfoOf(field.kind).wire)
            append(reader);
        else
            for (WireReader packed(reader.ReadDelimited()); !packed.AtEnd();) append(packed);
        lua_pop(lua, 1);
    }

    void ReadMapEntry(const Type& entry, ByteView bytes) {
        const int map = lua_gettop(lua);
        // Two nil slots for the key and the value. Their field numbers, 1 and 2, are also their
        // places above `map`.
        lua_settop(lua, map + 2);
        ForEachField(entry, bytes, [&](const Field& field, WireType, WireReader& reader) {
            PushValue(field, reader);
            lua_replace(lua, map + field.number);
        });
        for (const Field& field : entry.fields) {
            if (!lua_isnil(lua, map + field.number)) continue;
            // An empty message is decoded, not just made, so that it gets its defaults and its
            // hook.
            if (field.kind == Kind::Message)
                PushMessage(field, "");
            else
                PushDefault(session, field);
            lua_replace(lua, map + field.number);
        }
        lua_rawset(lua, map);
    }

    void PushValue(const Field& field, WireReader& reader) {
        if (field.kind == Kind::Message) return PushMessage(field, reader.ReadDelimited());
        if (field.kind != Kind::Enum) return PushScalar(lua, reader, field.kind, session.options.int64);
        const TypeRef type = field.type->Require();
        // A negative value travels as a 64-bit varint; the cast keeps the low 32 bits, which
        // restores the sign.
        PushEnumValue(session, *type, static_cast<int32_t>(reader.ReadNumber(WireType::Varint)));
        session.RunHook(Store::DecodeHooks, *type);
    }

    void PushMessage(const Field& field, ByteView bytes) {
        const TypeRef type = field.type->Require();
        PushMessageTable(lua, *type);
        ReadMessage(*type, bytes);
    }

    const Session& session;
    lua_State* const lua;
};

}  // namespace

void PushMessageTable(lua_State* lua, const Type& type) {
    // Growing a table costs more than decoding into it, but a type with very many fields usually carries few.
    constexpr size_t kMostReserved = 16;
    lua_createtable(lua, 0, static_cast<int>(std::min(type.fields.size(), kMostReserved)));
}

void DecodeMessage(const Session& session, const Type& type, ByteView bytes) {
    Decoder(session).ReadMessage(type, bytes);
}

}  // namespace tamrel::pb
