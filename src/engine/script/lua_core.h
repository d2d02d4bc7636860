#pragma once

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include <lua.hpp>

#include "base/bytes.h"
#include "engine/script/lua_value.h"

namespace tamrel {

class Binding;

/// Keeps a new table in the registry, and gives its slot. With `weakness` ("k", "v" or "kv") its keys or values do not
/// keep what they hold from collection.
int KeepNewTable(lua_State* state, const char* weakness = nullptr);

/// Marks the time in which a member runs inside compiled code, whose Lua stack the machine has not caught up with.
/// Nothing may enter a machine or change its registry meanwhile.
class CompiledCall {
public:
    CompiledCall() { ++depth; }
    CompiledCall(const CompiledCall&) = delete;
    CompiledCall& operator=(const CompiledCall&) = delete;
    ~CompiledCall() { --depth; }

    static bool Running() { return depth > 0; }

private:
    static inline thread_local int depth = 0;
};

/// What a machine and every reference into it share. It outlives the Lua state, which is how references can tell.
class LuaCore : public std::enable_shared_from_this<LuaCore> {
public:
    /// One visit of C++ to Lua. It restores the stack, and keeps the state open to its end even if the script closes
    /// the machine meanwhile.
    class Visit {
    public:
        explicit Visit(LuaCore& core);
        Visit(const Visit&) = delete;
        Visit& operator=(const Visit&) = delete;
        ~Visit();

        /// Calls the function that was pushed first in this visit with what was pushed after it.
        void Call(int arguments, int results) const;

    private:
        LuaCore& core;
        int handler;
    };

    LuaCore();
    ~LuaCore();

    bool IsOpen() const { return open; }
    void Close();

    /// Runs `work` so that a Lua error inside it comes out as a `ScriptError`.
    void Protect(FunctionRef<void()> work);

    /// Any thread may give a registry slot back.
    void Release(int reference);

    std::optional<Bytes> ReadChunk(std::string_view name) const { return readChunk ? readChunk(name) : std::nullopt; }
    std::string ChunkName(std::string_view name) const { return nameChunk ? nameChunk(name) : std::string(name); }

    lua_State* state;
    Callback<std::optional<Bytes>(std::string_view)> readChunk;
    Callback<std::string(std::string_view)> nameChunk;
    std::unique_ptr<Binding> binding;

private:
    void CloseState();
    void ReleaseOrphans();

    const std::thread::id thread = std::this_thread::get_id();
    std::atomic<bool> open = true;
    int depth = 0;
    int traceback, trampoline;

    /// Keeps this alive between a `Close` in the middle of a visit and the end of that visit.
    std::shared_ptr<LuaCore> closing;

    std::mutex mutex;
    std::vector<int> orphans;
    std::atomic<bool> hasOrphans = false;
};

struct LuaValue::Anchor {
    ~Anchor() { core->Release(reference); }

    std::shared_ptr<LuaCore> core;
    int reference;
    const void* identity;
};

}  // namespace tamrel
