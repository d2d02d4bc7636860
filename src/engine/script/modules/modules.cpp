#include "engine/script/modules/modules.h"

#include "engine/script/modules/module_table.h"
#include "engine/script/modules/pb/open.h"
#include "engine/script/modules/struct_module.h"

extern "C" {
int luaopen_cjson(lua_State* state);
int luaopen_cjson_safe(lua_State* state);
int luaopen_socket_core(lua_State* state);
int luaopen_mime_core(lua_State* state);
}

namespace tamrel {
namespace {

void Preload(lua_State* state, ModuleFunctions modules) {
    lua_getglobal(state, "package");
    lua_getfield(state, -1, "preload");
    for (const auto& [name, open] : modules) {
        lua_pushcfunction(state, open);
        lua_setfield(state, -2, name);
    }
    lua_pop(state, 2);
}

/// Leaves the module on the stack.
void Load(lua_State* state, const luaL_Reg& module) {
    Preload(state, {module});
    lua_getglobal(state, "require");
    lua_pushstring(state, module.name);
    lua_call(state, 1, 1);
}

}  // namespace

void OpenScriptModules(lua_State* state, bool withSockets) {
    Preload(state, {{"struct", OpenStruct},
                    {"pb", pb::OpenPb},
                    {"pb.io", pb::OpenIo},
                    {"pb.conv", pb::OpenConv},
                    {"pb.buffer", pb::OpenBuffer},
                    {"pb.slice", pb::OpenSlice}});
    Load(state, {"cjson", luaopen_cjson});
    lua_setglobal(state, "cjson");
    Load(state, {"cjson.safe", luaopen_cjson_safe});
    lua_pop(state, 1);
    if (withSockets) Preload(state, {{"socket.core", luaopen_socket_core}, {"mime.core", luaopen_mime_core}});
}

}  // namespace tamrel
