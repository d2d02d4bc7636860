#pragma once

struct lua_State;

namespace tamrel {

/// Preloads `struct` and the `pb` family, and with sockets `socket.core` and `mime.core`. Loads `cjson`, which is a
/// global too, and `cjson.safe`. The standard libraries must be open.
void OpenScriptModules(lua_State* state, bool withSockets);

}  // namespace tamrel
