#pragma once

#include "engine/scene/component.h"
#include "engine/script/lua_machine.h"

namespace tamrel {

class ScriptLoop;

/// Hosts the game's Lua machine. Adding it brings the machine up and runs "Main.lua"; destroying it closes the machine.
class MyLuaClient : public Component {
public:
    /// Set once "Main.lua" has run without an error.
    static inline Ref<MyLuaClient> Instance;

    /// Runs after "Main.lua".
    Action finish;

    /// What stopped "Main.lua", as it was logged; empty when it ran through.
    std::string mainFailure;

    /// The machine of the newest host, also while its "Main.lua" runs. An error when there is none.
    static LuaMachine& Machine();

    /// Calls `Class.new(Class)`, where the class is the global table named after the file; the file is run first when
    /// there is no such table. Absent when the path is empty, or the class, its "new" or the result is missing; then
    /// the log says which of them the object `forObject` lacks, when it names one.
    static LuaTable NewInstance(std::string_view classFile, std::string_view forObject = {});

private:
    void Awake() override;
    void OnDestroy() override;

    void OpenLibs();
    void ConnectDebugger();
    void Bind();
    void StartLooper();

    static inline Ref<MyLuaClient> newest;
    std::unique_ptr<LuaMachine> luaState;
    Owned<ScriptLoop> looper;
};

}  // namespace tamrel
