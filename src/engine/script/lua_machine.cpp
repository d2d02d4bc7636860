/*
 * Builds a Lua machine around a shared LuaCore and gives it its ways of loading code. The
 * constructor prepares the libraries, `require`, `print`, the preludes and the binding in one
 * Protect, so a Lua error in any step comes out as a ScriptError. Load compiles a chunk, DoFile
 * reads one by name and runs it, and both `require` and DoFile get their bytes from the core's
 * chunk reader. Take turns what was pushed on the stack into a reference that outlives the visit.
 */
#include "engine/script/lua_machine.h"

#include <algorithm>

#include "base/embedded_file.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/script/binding.h"
#include "engine/script/lua_edge.h"
#include "engine/script/lua_stack.h"
#include "engine/script/modules/modules.h"

namespace tamrel {

std::span<const EmbeddedFile> ScriptPreludes();

namespace {

// Goes through the global `tostring`, so a script that replaces it changes what is logged. One
// call makes one log entry with tabs between the values: print(1, nil) logs 1, a tab and nil.
int Print(lua_State* state) {
    std::string line;
    for (int i = 1, count = lua_gettop(state); i <= count; ++i) {
        lua_getglobal(state, "tostring");
        lua_pushvalue(state, i);
        lua_call(state, 1, 1);
        size_t size = 0;
        const char* text = luaL_checklstring(state, -1, &size);
        line.append(i > 1 ? "\t" : "").append(text, size);
        lua_pop(state, 1);
    }
    Log(LogLevel::Info, line);
    return 0;
}

void PushChunk(lua_State* state, ByteView chunk, std::string_view name) {
    // The "@" tells Lua that the name is a file's, so messages show it plainly instead of as a
    // quoted piece of source. On success the compiled function stays on top of the stack.
    if (luaL_loadbuffer(state, chunk.data(), chunk.size(), fmt::format("@{}", name).c_str()) == 0) return;
    const std::string message = lua_tostring(state, -1);
    // What Lua says of a damaged binary chunk may not name it.
    throw ScriptError("{}", message.find(name) == message.npos ? fmt::format("{}: {}", name, message) : message);
}

std::string SearchError(std::string_view name) {
    return fmt::format("\n\tno chunk '{}' among the game's scripts", name);
}

int SearchChunks(lua_State* state) {
    // The upvalue is a plain pointer that owns nothing. It cannot dangle, because the closure
    // lives in the state that this core closes at the latest in its destructor.
    const auto& core = *static_cast<const LuaCore*>(lua_touserdata(state, lua_upvalueindex(1)));
    std::string name = luaL_checkstring(state, 1);
    // `require "Mgr.GameApp"` asks the reader for "Mgr/GameApp", and messages are given the chunk
    // name for "Mgr/GameApp.lua". A searcher answers with a function, or with a string that
    // `require` adds to its error.
    std::ranges::replace(name, '.', '/');
    if (const std::optional<Bytes> chunk = core.ReadChunk(name))
        PushChunk(state, *chunk, core.ChunkName(name + ".lua"));
    else
        lua_pushstring(state, SearchError(name).c_str());
    return 1;
}

template <class Value>
Value Take(LuaCore& core, FunctionRef<void()> push) {
    // `push` must leave its value on top. The answer of TryRead is not looked at: a value of
    // another kind leaves the result absent. The reference has its own registry slot, so it stays
    // good after the visit has cut the stack back.
    const LuaStack stack(core);
    const LuaCore::Visit visit(core);
    push();
    Value value;
    stack.TryRead(stack.Top(), RefTo(value));
    return value;
}

/// Scripts come through the chunk reader and from the modules built in, never from a folder of the machine: with
/// empty paths, the standard searchers find no Lua file and no native library, in the working folder or elsewhere.
void KeepRequireToOwnModules(lua_State* state) {
    lua_getglobal(state, "package");
    lua_pushliteral(state, "");
    lua_setfield(state, -2, "path");
    lua_pushliteral(state, "");
    lua_setfield(state, -2, "cpath");
    lua_pop(state, 1);
}

}  // namespace

LuaMachine::LuaMachine(Options options) : core(std::make_shared<LuaCore>()) {
    core->readChunk = std::move(options.readChunk);
    core->nameChunk = std::move(options.nameChunk);
    core->Protect([&] {
        luaL_openlibs(core->state);
        // This has to follow luaL_openlibs, which creates the `package` table and fills in its
        // usual paths.
        KeepRequireToOwnModules(core->state);
        OpenScriptModules(core->state, options.withSockets);
        lua_register(core->state, "print", Print);
        AddChunkSearcher();
        for (const EmbeddedFile& prelude : ScriptPreludes()) {
            PushChunk(core->state, prelude.bytes, prelude.path);
            lua_call(core->state, 0, 0);
        }
        // The binding is still null while the preludes run, so they must not reach anything that
        // goes through it.
        core->binding = std::make_unique<Binding>(*core);
    });
}

LuaMachine::~LuaMachine() {
    // The core may live on in references or in a running visit; closing it here is what makes
    // those references absent.
    core->Close();
}

void LuaMachine::AddChunkSearcher() {
    lua_State* state = core->state;
    // The first loader looks in package.preload, so modules registered there win. Place 2 puts the
    // chunk reader behind it and ahead of the searchers that use the paths.
    PushChunk(state, "table.insert(package.loaders, 2, ...)", "searcher");
    lua_pushlightuserdata(state, core.get());
    lua_pushcclosure(state, WithLuaEdge<SearchChunks>, 1);
    lua_call(state, 1, 0);
}

void LuaMachine::Bind(const Registry& types) {
    core->Protect([&] { core->binding->Install(types); });
}

LuaFunction LuaMachine::Load(ByteView chunk, std::string_view name) const {
    return Take<LuaFunction>(*core, [&] { PushChunk(core->state, chunk, name); });
}

void LuaMachine::DoFile(std::string_view name) const {
    // The name goes to the reader as it stands, without the change from dots to slashes that
    // `require` makes, so "Main.lua" stays "Main.lua".
    const std::optional<Bytes> chunk = core->ReadChunk(name);
    // Not a script's error but its caller's, so that a member which was given the name says so in front.
    if (!chunk) throw Error("cannot open {}: No such file or directory{}", name, SearchError(name));
    Load(*chunk, core->ChunkName(name)).Call();
}

LuaTable LuaMachine::Globals() const {
    return Take<LuaTable>(*core, [&] { lua_pushvalue(core->state, LUA_GLOBALSINDEX); });
}

LuaTable LuaMachine::FindTable(std::string_view name) const {
    LuaTable table = Globals();
    // "A.B" takes A from the globals and then B from A.
    for (const std::string_view step : Split(name, '.')) table = table.Get<LuaTable>(step);
    return table;
}

LuaTable LuaMachine::NewTable() const {
    return Take<LuaTable>(*core, [&] { lua_newtable(core->state); });
}

lua_State* LuaMachine::State() const {
    return core->state;
}

}  // namespace tamrel
