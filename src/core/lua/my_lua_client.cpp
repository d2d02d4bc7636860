/*
 * Brings up a Lua machine in a fixed order: libraries, bound types, script loop, then "Main.lua".
 * Other code reaches the running machine through Machine, and NewInstance uses it to build script
 * objects from class files.
 */
#include "core/lua/my_lua_client.h"

#include "base/file.h"
#include "base/path.h"
#include "core/config/config.h"
#include "core/lua/chunk_loader.h"
#include "core/timed_step.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/script_loop.h"

namespace tamrel {

LuaMachine& MyLuaClient::Machine() {
    // Both tests are needed, since OnDestroy closes the machine without clearing `newest`.
    if (!newest || !newest->luaState) throw Error("no Lua machine is running");
    return *newest->luaState;
}

LuaTable MyLuaClient::NewInstance(std::string_view classFile, std::string_view forObject) {
    if (classFile.empty()) return {};
    // For "ui/Bag.lua" the class is the global table "Bag", so files of the same name in different
    // folders share one class.
    const std::string className(StemOf(classFile));
    LuaTable luaClass = Machine().FindTable(className);
    // A table that is already there is used as it is, without running the file again.
    if (!luaClass) {
        Machine().DoFile(std::string(classFile));
        luaClass = Machine().FindTable(className);
    }
    const auto lacks = [&](std::string_view what) {
        if (!forObject.empty()) LogWarning("\"{}\" has no table: its class file \"{}\" {}", forObject, classFile, what);
        return LuaTable();
    };
    if (!luaClass) return lacks(fmt::format("leaves no global table \"{}\"", className));
    const auto make = luaClass.Get<LuaFunction>("new");
    if (!make) return lacks(fmt::format("leaves \"{}\" without a function \"new\"", className));
    LuaTable instance = make.Call<LuaTable>(luaClass);
    return instance ? instance : lacks(fmt::format("makes \"{}.new\" give no table", className));
}

void MyLuaClient::Awake() {
    // Set before anything runs, so that "Main.lua" can already call Machine and NewInstance while
    // Instance is not yet set to this host.
    newest = this;
    OpenLibs();
    Timed("运行 Bind 耗时-->", [&] { Bind(); });
    Timed("运行LoadLuaFiles耗时-->", [&] { StartLooper(); });
    // The script is to blame, not this component, so the error goes to the log as the machine gave it.
    try {
        luaState->DoFile("Main.lua");
    } catch (const std::exception& failure) {
        mainFailure = failure.what();
        // Returning here skips `finish` and leaves Instance as it was, but the machine stays open.
        return LogError("{}", mainFailure);
    }
    // Runs before Instance is set, so the callback cannot count on finding this host there.
    if (finish) finish();
    Instance = this;
}

void MyLuaClient::OpenLibs() {
    // The debugger's client speaks to the debugger through sockets.
    luaState = std::make_unique<LuaMachine>(
        LuaMachine::Options{.readChunk = &ChunkLoader::Read,
                            .nameChunk = &ChunkLoader::ChunkName,
                            .withSockets = Config::openLuaSocket || Config::openLuaDebugger});
    if (Config::openLuaDebugger) ConnectDebugger();
}

/// Lets scripts require the debugger's client from its folder, to start it where they choose.
void MyLuaClient::ConnectDebugger() {
    if (!FolderExists(Config::zbsDir))
        return LogWarning("the Lua debugger is switched on, but its folder \"{}\" does not exist", Config::zbsDir);
    const LuaTable package = luaState->FindTable("package");
    package.Set("path", fmt::format("{};{}/?.lua", package.Get<std::string>("path"), Config::zbsDir));
}

void MyLuaClient::Bind() {
    // Has to come before "Main.lua", which may use the registered types as soon as it starts.
    luaState->Bind(Engine::Current().Types());
}

void MyLuaClient::StartLooper() {
    looper = Owner().AddComponent<ScriptLoop>();
    looper->Drive(*luaState);
}

void MyLuaClient::OnDestroy() {
    // The loop was given a reference to the machine, so it is let go before the machine closes.
    looper = {};
    luaState.reset();
}

}  // namespace tamrel
