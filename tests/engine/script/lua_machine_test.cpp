/*
 * Exercises the C++ side of the Lua machine: calling methods on tables, loading chunks through a
 * hook, and dropping references from another thread. Most tests use the fixture's own machine
 * through RunLua and Lua(), while the chunk test builds a separate one with its own reader.
 * Besides results, they check what a call leaves behind, namely the stack height, the allocated
 * bytes and the collectability of a dropped table.
 */
#include <filesystem>
#include <map>
#include <thread>

#include <fmt/core.h>
#include <lua.hpp>

#include "support/temp_folder.h"
#include "support/test_engine.h"

namespace tamrel {
namespace {

using Machine = TestEngine;

TEST_F(Machine, CallsMethodsThatATableHasOrInherits) {
    // setmetatable returns its first argument, so `Lazy` is `Base` itself with a fallback function
    // added. The returned table is empty and reaches it through two __index steps: "Inherited" is
    // found in Base, "Made" comes from the function, and "Strict" raises an error during the
    // lookup itself.
    const auto table = RunLua<LuaTable>(R"(
        local Base = {Inherited = function(self, a, b) self.got = a .. b return 1, 2 end, Number = 5}
        function Base:Broken() error("x") end
        local Lazy = setmetatable(Base, {__index = function(_, name)
            assert(name ~= "Strict", "no such field")
            return name == "Made" and Base.Inherited or nil
        end})
        return setmetatable({}, {__index = setmetatable({}, {__index = Lazy})}))");
    // Taken before the calls, so that the last line proves that successful, missing and failing
    // calls all restore the stack.
    const int top = lua_gettop(Lua().State());

    EXPECT_TRUE(table.CallMethod("Inherited", "a", 1));
    EXPECT_EQ(table.Get<std::string>("got"), "a1");
    EXPECT_TRUE(table.CallMethod("Made", "b", 2));
    EXPECT_EQ(table.Get<std::string>("got"), "b2");
    // A field that is no function, a name that isn't there and an empty LuaTable give false and
    // not an error.
    EXPECT_FALSE(table.CallMethod("Number") || table.CallMethod("Missing") || LuaTable().CallMethod("Inherited"));
    EXPECT_FAILS(table.CallMethod("Broken"), "test:3: x\nstack traceback:");
    EXPECT_FAILS(table.CallMethod("Strict"), "no such field");
    EXPECT_EQ(lua_gettop(Lua().State()), top);
}

TEST_F(Machine, AllocatesNothingForAKnownObjectOrAMissingMethod) {
    // With the collector stopped nothing is freed, so any allocation shows up as growth. The
    // compiler is off because its traces would take memory too.
    const auto table = RunLua<LuaTable>("jit.off() collectgarbage('stop') return {Take = function() end}");
    const SceneObject& object = SceneObject::New("known");
    const auto bytesAfterCalls = [&] {
        for (int i = 0; i < 100; ++i) table.CallMethod("Take", object), table.CallMethod("Missing", std::to_string(i));
        // Lua reports whole kilobytes and the remaining bytes separately, and both are needed to
        // notice a small allocation.
        return lua_gc(Lua().State(), LUA_GCCOUNT, 0) * 1024 + lua_gc(Lua().State(), LUA_GCCOUNTB, 0);
    };
    // The first round may allocate what is kept for later calls. The second one, with the same
    // object and the same hundred missing names, must add nothing.
    const int warm = bytesAfterCalls();
    EXPECT_EQ(bytesAfterCalls(), warm);
}

TEST_F(Machine, ReadsChunksThroughItsHookAfterThePreloadedModules) {
    const std::map<std::string, Bytes, std::less<>> chunks = {
        {"Main", "where = require('ui.Login')  assert(require('struct').pack and cjson.encode)"},
        {"ui/Login", "return debug.getinfo(1, 'S').source"},
        {"struct", "error('must not be read')"},
        {"Bad", "x = = 1"},
    };
    // The hook is asked for "ui/Login" when a script requires 'ui.Login', and answers nullopt for
    // an unknown name. The "struct" chunk raises an error if it is run, which proves that the
    // preloaded module wins.
    const LuaMachine machine({.readChunk = [&](std::string_view name) {
        return chunks.contains(name) ? std::optional(chunks.find(name)->second) : std::nullopt;
    }});
    machine.DoFile("Main");
    EXPECT_EQ(machine.Globals().Get<std::string>("where"), "@ui/Login.lua");
    EXPECT_TRUE(machine.FindTable("package.loaded") && !machine.FindTable("package.path.x"));
    EXPECT_FAILS(machine.DoFile("Bad"), "Bad:1:");
    EXPECT_FAILS(machine.DoFile("Gone"), "cannot open Gone: No such file or directory");
    EXPECT_FAILS(machine.Load("require 'a.b'", "x").Call(), "no chunk 'a/b'");
}

TEST_F(Machine, RequiresNoFileOfTheMachineNorOfTheWorkingFolder) {
    const TempFolder folder;
    folder.Write("planted.lua", "return 'ran'");
    // Lua's stock search path contains "./?.lua", so from this folder an ordinary loader would
    // find and run the planted file.
    std::filesystem::current_path(folder.Path());
    for (const char* module : {"planted", "socket.core"})
        EXPECT_FAILS(RunLua(fmt::format("require '{}'", module)), fmt::format("module '{}' not found", module))
            << module;
}

TEST_F(Machine, LetsAnotherThreadDropAReference) {
    RunLua("weak = setmetatable({}, {__mode = 'v'})");
    // The closure owns the C++ reference to the table, and `mutable` lets it assign to it. A call
    // from this thread is refused, but dropping the reference is allowed. The join makes sure that
    // this is over before the main thread uses Lua again.
    std::jthread([table = RunLua<LuaTable>("weak[1] = {} return weak[1]")]() mutable {
        EXPECT_FAILS(table.CallMethod("Any"), "main thread");
        table = {};
    }).join();
    // The weak entry doesn't keep the table alive, so it is nil after a full collection just when
    // the reference is really gone.
    EXPECT_TRUE(RunLua<bool>("collectgarbage() return weak[1] == nil"));
}

}  // namespace
}  // namespace tamrel
