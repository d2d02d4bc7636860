/*
 * Lets scripts read and write whole files and the standard streams as strings of bytes. Failures
 * of the input or output itself come back through Report as nil and a message, while wrong
 * arguments are raised, since they are checked before it.
 */
#include <cstdio>

#include "base/file.h"
#include "engine/script/modules/pb/data.h"
#include "engine/script/modules/pb/open.h"

namespace tamrel::pb {
namespace {

/// Gives the one value that `work` pushes, or `nil` and the message of its failure.
template <class Work>
int Report(lua_State* lua, Work work) {
    std::string message;
    try {
        work();
        return 1;
    } catch (const Error& failure) {
        // The text is copied out, so that the Lua calls below run after the handler has ended.
        message = failure.what();
    }
    lua_pushnil(lua);
    PushBytes(lua, message);
    return 2;
}

Bytes ReadStandardInput() {
    Bytes bytes;
    char piece[4096];
    while (const size_t count = std::fread(piece, 1, sizeof piece, stdin)) bytes.append(piece, count);
    // fread gives 0 both at the end and on failure, and this tells them apart.
    if (std::ferror(stdin)) throw Error("cannot read the standard input");
    return bytes;
}

int Read(lua_State* lua) {
    const char* path = luaL_optstring(lua, 1, nullptr);
    return Report(lua, [&] { PushBytes(lua, path ? ReadFile(path) : ReadStandardInput()); });
}

int Write(lua_State* lua) {
    const Bytes bytes = JoinData(lua, 1);
    return Report(lua, [&] {
        // Without the flush, a failure could pass unseen while the bytes wait in the buffer.
        if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0)
            throw Error("cannot write to the standard output");
        lua_pushboolean(lua, true);
    });
}

int Dump(lua_State* lua) {
    const char* path = luaL_checkstring(lua, 1);
    const Bytes bytes = JoinData(lua, 2);
    return Report(lua, [&] {
        WriteFile(path, bytes);
        lua_pushboolean(lua, true);
    });
}

}  // namespace

int OpenIo(lua_State* lua) {
    PushModuleTable(lua, "pb.io", {{"read", Read}, {"write", Write}, {"dump", Dump}});
    return 1;
}

}  // namespace tamrel::pb
