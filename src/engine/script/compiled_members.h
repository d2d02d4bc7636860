#pragma once

#include <map>
#include <string>

#include "engine/script/bound_member.h"

namespace tamrel {

/// Makes the forms of members that compiled scripts call. A call from compiled code into a `lua_CFunction` leaves the
/// compiled code, while a call through LuaJIT's foreign-function interface stays inside it. So each member whose values
/// are all numbers, and that never runs a script, gets a Lua function that checks its arguments in Lua and calls a C++
/// function directly with plain numbers and the instance's box. Anything else, or anything that the C++ side refuses,
/// goes on to the member's usual function, which words every error as before.
class CompiledMembers {
public:
    explicit CompiledMembers(lua_State* state);

    /// Notes that the userdata on top of the stack is an instance box, which the compiled forms may then take.
    void NoteBox(lua_State* state) const;

    // Each replaces the member's usual function, on top of the stack, with its compiled form when it has one.
    void CompileMethod(lua_State* state, const BoundFunction& function);
    void CompileGetter(lua_State* state, const BoundProperty& property);
    void CompileSetter(lua_State* state, const BoundProperty& property);

private:
    /// `source` is Lua that returns the compiled form, and may use `boxes`, `shim` (of C type `signature`), `member`,
    /// `status` (room for one int), `raise` and `usual`.
    void Compile(lua_State* state, const void* member, const char* signature, const void* shim,
                 const std::string& source);

    bool enabled = false;  ///< Whether the machine has the foreign-function interface.
    int ffi = LUA_NOREF, boxes = LUA_NOREF, raise = LUA_NOREF;
    std::map<std::string, int> makers;  ///< By signature and source.
};

}  // namespace tamrel
