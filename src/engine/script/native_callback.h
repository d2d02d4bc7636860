#pragma once

#include "engine/script/lua_stack.h"

namespace tamrel {

/// Pushes a function that calls a copy of the engine's own callback, so that a script that reads a handler which it
/// never set can still call it, and chain it. `name` ("ListView.RemoveByIndex") goes in front of its errors.
void PushNativeCallback(const LuaStack& stack, ValueRef callback, std::string_view name);

/// Copies the engine's callback back when the function at `index` is one that `PushNativeCallback` made for the same
/// signature, so that a handler that a script puts back is the engine's own again. Tells whether it was.
bool ReadNativeCallback(lua_State* state, int index, ValueRef callback);

}  // namespace tamrel
