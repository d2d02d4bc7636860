#pragma once

#include <optional>

#include "base/bytes.h"
#include "engine/script/lua_value.h"

struct lua_State;

namespace tamrel {

class Registry;

/// One Lua machine with the standard libraries, the script modules and the value classes. `print` goes to the log.
/// It may be destroyed from inside one of its own scripts; every reference into it is absent from then on.
class LuaMachine {
public:
    struct Options {
        /// Gives the bytes of the chunk with this name ("Mgr/GameApp", "Main.lua"), or nothing. It serves `DoFile`,
        /// and `require` before Lua's own searchers do.
        Callback<std::optional<Bytes>(std::string_view name)> readChunk;
        /// What messages, tracebacks and debuggers call the chunk of this name. Left empty, the name itself.
        Callback<std::string(std::string_view name)> nameChunk;
        bool withSockets = false;
    };

    explicit LuaMachine(Options options);
    LuaMachine(const LuaMachine&) = delete;
    LuaMachine& operator=(const LuaMachine&) = delete;
    ~LuaMachine();

    /// Shows scripts every registered class.
    void Bind(const Registry& types);

    /// Compiles a chunk. `name` is what messages and tracebacks call it.
    LuaFunction Load(ByteView chunk, std::string_view name) const;

    /// Runs the chunk that `readChunk` gives for this name.
    void DoFile(std::string_view name) const;

    LuaTable Globals() const;

    /// A global table; a name with dots walks into nested ones. Absent when there is none.
    LuaTable FindTable(std::string_view name) const;

    LuaTable NewTable() const;

    /// For the few that must speak to Lua directly.
    lua_State* State() const;

private:
    void AddChunkSearcher();

    std::shared_ptr<LuaCore> core;
};

}  // namespace tamrel
