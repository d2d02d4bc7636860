/*
 * C++ enters Lua through a Visit, which checks the thread and the depth, gives back orphaned
 * registry slots, and puts the traceback handler below all that the visit pushes, so that its
 * destructor can cut the stack back to where it was. Protect opens a visit and runs C++ work under
 * lua_pcall by way of a trampoline. Close turns `open` false at once, but during a visit the state
 * itself is closed only when the outermost visit ends. Slots released where the registry may not
 * be touched wait in a locked list for a later visit.
 */
#include "engine/script/lua_core.h"

#include "engine/script/binding.h"
#include "engine/script/lua_edge.h"

namespace tamrel {
namespace {

// LuaJIT does not limit how deeply C++ and Lua call each other, and the C stack would run out first.
constexpr int kMaxDepth = 180;

int AddTraceback(lua_State* state) {
    if (!lua_isstring(state, 1) && !(luaL_callmeta(state, 1, "__tostring") && lua_isstring(state, -1)))
        lua_pushfstring(state, "(an error whose value is a %s)", luaL_typename(state, 1));
    const char* message = lua_tostring(state, -1);
    // An error that has been through C++ already has the longer traceback.
    if (std::string_view(message).find("\nstack traceback:") == std::string_view::npos)
        luaL_traceback(state, state, message, 1);
    return 1;
}

int RunWork(lua_State* state) {
    // The pointer leads to Protect's own parameter, which lives until its lua_pcall has returned.
    // Emptying the stack then lets the work count its indices from 1.
    const auto* work = static_cast<const FunctionRef<void()>*>(lua_touserdata(state, 1));
    lua_settop(state, 0);
    return AtLuaEdge(state, [&] {
        (*work)();
        return 0;
    });
}

int Keep(lua_State* state, lua_CFunction function) {
    lua_pushcfunction(state, function);
    return luaL_ref(state, LUA_REGISTRYINDEX);
}

}  // namespace

int KeepNewTable(lua_State* state, const char* weakness) {
    lua_newtable(state);
    if (weakness) {
        lua_newtable(state);
        lua_pushstring(state, weakness);
        lua_setfield(state, -2, "__mode");
        lua_setmetatable(state, -2);
    }
    return luaL_ref(state, LUA_REGISTRYINDEX);
}

LuaCore::Visit::Visit(LuaCore& core) : core(core) {
    // The checks stand before `++depth` because a constructor that throws gets no destructor call,
    // and the count would stay raised for good.
    if (std::this_thread::get_id() != core.thread) throw Error("Lua may only be used on the main thread");
    if (CompiledCall::Running()) throw Error("promised to run no scripts, but tried to run one");
    if (core.depth >= kMaxDepth) throw Error("scripts and the engine have called each other {} deep", kMaxDepth);
    if (core.hasOrphans) core.ReleaseOrphans();
    ++core.depth;
    lua_rawgeti(core.state, LUA_REGISTRYINDEX, core.traceback);
    handler = lua_gettop(core.state);
}

LuaCore::Visit::~Visit() {
    lua_settop(core.state, handler - 1);
    if (--core.depth > 0 || !core.closing) return;
    // Moving the pointer out breaks the core's hold on itself, while the local keeps the core
    // alive until CloseState has returned.
    const std::shared_ptr<LuaCore> last = std::move(core.closing);
    last->CloseState();
}

void LuaCore::Visit::Call(int arguments, int results) const {
    if (lua_pcall(core.state, arguments, results, handler) == 0) return;
    const char* message = lua_tostring(core.state, -1);
    throw ScriptError("{}", message ? message : "an error without a message");
}

LuaCore::LuaCore() : state(luaL_newstate()) {
    if (!state) throw Error("there is no memory for a Lua machine");
    traceback = Keep(state, AddTraceback);
    trampoline = Keep(state, RunWork);
}

LuaCore::~LuaCore() {
    open = false;
    CloseState();
}

void LuaCore::Close() {
    if (!open.exchange(false)) return;
    if (depth > 0)
        closing = shared_from_this();
    else
        CloseState();
}

void LuaCore::CloseState() {
    // Both callers have made `open` false by now, so references dropped by finalizers during
    // lua_close return early from Release. The binding goes only after those finalizers have run.
    if (state) lua_close(state);
    state = nullptr;
    binding.reset();
}

void LuaCore::Protect(FunctionRef<void()> work) {
    const Visit visit(*this);
    lua_rawgeti(state, LUA_REGISTRYINDEX, trampoline);
    lua_pushlightuserdata(state, &work);
    visit.Call(1, 0);
}

void LuaCore::Release(int reference) {
    if (!open) return;
    if (std::this_thread::get_id() == thread && !CompiledCall::Running())
        return luaL_unref(state, LUA_REGISTRYINDEX, reference);
    const std::lock_guard lock(mutex);
    orphans.push_back(reference);
    // The flag lets a visit skip the lock when nothing waits. It changes only under the lock, so a
    // slot added meanwhile is not forgotten.
    hasOrphans = true;
}

void LuaCore::ReleaseOrphans() {
    const std::lock_guard lock(mutex);
    for (const int reference : std::exchange(orphans, {})) luaL_unref(state, LUA_REGISTRYINDEX, reference);
    hasOrphans = false;
}

}  // namespace tamrel
