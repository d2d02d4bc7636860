/*
 * Checks how the Lua host finds its chunks, runs Main, names sources in errors and ends its
 * machine. Tests write chunks and set the configuration first, because the host runs Main when it
 * starts, and RunLua or Lua() starts one if there is none. Two places serve chunks, the script
 * folder and the packaged LuaSource tree, and ChunkLoader::beZip decides whether the second is
 * read.
 */
#include "core/lua/lua_table_extend.h"
#include "support/test_framework.h"

namespace tamrel {
namespace {

using LuaHost = TestFramework;

TEST_F(LuaHost, RunsMainWithModulesBindingAndTheScriptFolder) {
    WriteChunk("ui/login/LoginView", "return debug.getinfo(1, 'S').source");
    // The global function Main raises an error if called, so the test passes only when running the
    // chunk is all the host does. With the debugger off, socket.core must be neither preloaded nor
    // loaded.
    WriteChunk("Main", R"(
        source = require "ui.login.LoginView"
        assert(require "pb".encode and require "struct".pack and package.loaded.cjson and not AppConfig.IsRelease())
        assert(not package.preload["socket.core"] and not package.loaded["socket.core"])
        function Main() error "the global Main is not an entry point" end
        FrameEvents.tick:AddListener(function() ticks = (ticks or 0) + 1 end)
    )");
    EXPECT_EQ(RunLua<std::string>("return source"), "@ui/login/LoginView.lua");
    EXPECT_EQ(MyLuaClient::Instance.Get(), client.Get());
    // The listener added by Main counts one tick a frame, hence 3 after three frames.
    Step(3);
    EXPECT_EQ(RunLua<int>("return ticks"), 3);
}

TEST_F(LuaHost, FindsNoChunkOutsideTheScriptFolder) {
    folder.Write("data/Android/outside.lua.bytes", "return 1");
    WritePackaged("Android/luabyte/packaged.lua.bytes", "return 1");
    // One name climbs out of the script folder and the other exists only among the packaged files.
    // Both get the same message as a file that does not exist.
    for (const std::string name : {"../outside", "packaged"})
        EXPECT_FAILS(Lua().DoFile(name), "cannot open " + name + ": No such file or directory");

    WritePackaged("LuaSource/Lua/source.lua", "return 1");
    EXPECT_FALSE(ChunkLoader::Read("source"));
    ChunkLoader::beZip = false;
    EXPECT_TRUE(ChunkLoader::Read("source"));
}

TEST_F(LuaHost, WithTheDebuggerOnNamesChunksByTheirSourcesAndOffersItsClientAndSockets) {
    // Has to be set before the machine starts, since Main itself requires the debug client here
    // and that client requires socket.core.
    Config::openLuaDebugger = true;
    folder.Write("debugger/debugclient.lua", "return require 'socket.core'");
    Config::zbsDir = folder / "debugger";
    ChunkLoader::beZip = false;
    WritePackaged("LuaSource/Lua/Main.lua", "client = require 'debugclient'");
    const std::string view = WritePackaged("LuaSource/Lua/ui/View.lua", "return debug.getinfo(1, 'S').source");
    const std::string broken = WritePackaged("LuaSource/Lua/Mgr/Broken.lua", "error 'x'");

    EXPECT_TRUE(RunLua<bool>("return client.tcp ~= nil"));
    EXPECT_EQ(RunLua<std::string>("return require 'ui.View'"), "@" + view);
    // Lua keeps only the end of a long name, and the temporary folder's may be long.
    EXPECT_FAILS(Lua().DoFile("Mgr/Broken"), broken.substr(broken.find("/app/")) + ":1: x");
    EXPECT_FAILS(Lua().DoFile("Mgr/Missing"), "cannot open Mgr/Missing: No such file");
}

TEST_F(LuaHost, SaysWhenTheDebuggersFolderIsMissing) {
    Config::openLuaDebugger = true;
    Config::zbsDir = folder / "nowhere";
    // Starting the machine is enough to log the missing folder, and the start does not fail
    // because of it.
    Lua();
    EXPECT_LOGGED("its folder \"" + Config::zbsDir + "\" does not exist");
}

TEST_F(LuaHost, ReportsAMainThatIsMissingOrWrongAndStaysWithoutAnInstance) {
    SceneObject::New("First").AddComponent<MyLuaClient>();
    EXPECT_LOGGED("cannot open Main.lua: No such file or directory");
    WriteChunk("Main", "\nlocal = 1");
    SceneObject::New("Second").AddComponent<MyLuaClient>();
    EXPECT_LOGGED("Main.lua:2:");
    EXPECT_FALSE(MyLuaClient::Instance);
}

TEST_F(LuaHost, ClosesItsMachineAndTheNextStartsAfresh) {
    WriteChunk("Main", "runs = (runs or 0) + 1");
    const auto table = RunLua<LuaTable>("return {Fail = function() error 'x' end}");
    EXPECT_FAILS(LuaTableExtend::CallSelf(table, "Fail"), "stack traceback");
    // A function the table lacks is passed over quietly, whereas one that raises an error fails
    // with its traceback.
    LuaTableExtend::CallSelf(table, "Missing", 1, true);

    Destroy(&client->Owner());
    EXPECT_FAILS(MyLuaClient::Machine(), "no Lua machine");
    // The table outlived its machine. The call that failed above now does nothing, so an owner may
    // still hold such a table during shutdown.
    LuaTableExtend::CallSelf(table, "Fail");
    // The new machine has fresh globals: Main counts from nothing again and gives 1, not 2.
    EXPECT_EQ(RunLua<int>("return runs"), 1);
}

TEST_F(LuaHost, MayBeDestroyedByItsOwnMain) {
    // Main destroys the object whose component is still starting, so the host must survive its own
    // removal while its script runs.
    WriteChunk("Main", "SceneObject.Destroy(SceneObject.Find('Host'))");
    SceneObject::New("Host").AddComponent<MyLuaClient>();
    Step();
    EXPECT_FALSE(MyLuaClient::Instance);
}

}  // namespace
}  // namespace tamrel
