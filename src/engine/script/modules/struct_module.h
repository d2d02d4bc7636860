#pragma once

struct lua_State;

namespace tamrel {

/// Pushes the module `struct`, which packs Lua values into the layout of a C structure and back. Scripts also
/// count on finding it as a global once they have required it.
int OpenStruct(lua_State* state);

}  // namespace tamrel
