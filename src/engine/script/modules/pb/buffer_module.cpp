#include "base/scope_exit.h"
#include "engine/script/modules/pb/data.h"
#include "engine/script/modules/pb/open.h"
#include "engine/script/modules/pb/scalars.h"

namespace tamrel::pb {
namespace {

using Buffers = Userdata<Buffer>;

int New(lua_State* lua) {
    Bytes bytes = JoinData(lua, 1);
    Buffers::Push(lua)->bytes = std::move(bytes);
    return 1;
}

int Reset(lua_State* lua) {
    Buffers::Box(lua, 1) = Buffer{JoinData(lua, 2)};
    lua_settop(lua, 1);
    return 1;
}

int Length(lua_State* lua) {
    const std::optional<Buffer>& buffer = Buffers::Box(lua, 1);
    lua_pushnumber(lua, buffer ? static_cast<double>(buffer->bytes.size()) : 0);
    return 1;
}

/// Appends the arguments that follow the format at `argument`.
void AppendFormatted(Bytes& out, lua_State* lua, int argument) {
    std::vector<size_t> opened;
    for (const char letter : CheckBytes(lua, argument)) {
        if (letter == '(') {
            opened.push_back(out.size());
        } else if (letter == ')') {
            if (opened.empty()) throw Error("unmatched ')' in the format");
            InsertLength(out, opened.back());
            opened.pop_back();
        } else if (letter == '#') {
            const auto start = static_cast<size_t>(CheckOffset(lua, ++argument));
            if (start > out.size()) throw Error("'#' needs an earlier length of the buffer");
            InsertLength(out, start);
        } else if (letter == 'c') {
            out += CheckData(lua, ++argument);
        } else {
            const Kind kind = KindOfFormat(letter);
            luaL_checkany(lua, ++argument);
            WriteScalar(out, lua, argument, kind);
        }
    }
    if (!opened.empty()) throw Error("unmatched '(' in the format");
}

/// (buffer, format, ...) appends and gives the buffer; (format, ...) gives a string.
int Pack(lua_State* lua) {
    Bytes bytes;
    if (!Buffers::Is(lua, 1)) {
        AppendFormatted(bytes, lua, 1);
        PushBytes(lua, bytes);
        return 1;
    }
    // The bytes leave the buffer for the time, out of a finaliser's reach; so the buffer as an argument is read first.
    for (int argument = 3; argument <= lua_gettop(lua); ++argument)
        if (lua_rawequal(lua, 1, argument)) CheckData(lua, argument);
    bytes.swap(Buffers::Check(lua, 1).bytes);
    const ScopeExit giveBack([&, &box = Buffers::Box(lua, 1)] { box = Buffer{std::move(bytes)}; });
    AppendFormatted(bytes, lua, 2);
    lua_settop(lua, 1);
    return 1;
}

}  // namespace

int OpenBuffer(lua_State* lua) {
    PushModuleTable(lua, Buffer::kName,
                    {
                        {"new", New},
                        {"reset", Reset},
                        {"delete", Buffers::Delete},
                        {"result", Result},
                        {"tohex", ToHexText},
                        {"pack", Pack},
                    });
    Buffers::Register(lua, {{"__len", Length}});
    return 1;
}

}  // namespace tamrel::pb
