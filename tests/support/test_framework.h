#pragma once

#include "base/file.h"
#include "core/config/app_config.h"
#include "core/config/config.h"
#include "core/config/deployment.h"
#include "core/engine_main_thread_dispatcher.h"
#include "core/game_root.h"
#include "core/loger.h"
#include "core/lua/chunk_loader.h"
#include "core/lua/my_lua_client.h"
#include "core/messager.h"
#include "core/types.h"
#include "net_platform/desktop/desktop_host.h"
#include "net_platform/types.h"
#include "support/test_engine.h"

namespace tamrel {

/// The engine and the framework as start-up leaves them before any update: the desktop host on the temporary folder's
/// "app" and "data", the paths, the dispatcher and a pool root. A higher folder's fixture derives from this and
/// registers its own types. It is all in this header so that the engine's tests need not build the framework.
class TestFramework : public TestEngine {
protected:
    explicit TestFramework(Runtime::Options options = {}) : TestEngine(std::move(options)) {
        RegisterCoreTypes(types);
        RegisterNetPlatformTypes(types);
        host.restart = [this] { ++restarts; };
        ResetStatics();
        Config::InitPath();
        Loger::Init("", true, {});
        EngineMainThreadDispatcher::Create();
        GameRoot::poolObject = SceneObject::New("poolObject");
        GameRoot::poolObject->SetActive(false);
    }

    /// The machine of a `MyLuaClient` that is added on first use; "Main.lua" is empty unless the test has written one.
    LuaMachine& Lua() override {
        if (!client) {
            if (!ChunkLoader::Read("Main")) WriteChunk("Main", "");
            client = SceneObject::New("Scripts").AddComponent<MyLuaClient>();
        }
        return MyLuaClient::Machine();
    }

    /// Puts a script where `DoFile` and `require` find it under this name ("Mgr/GameApp").
    void WriteChunk(std::string_view name, std::string_view source) {
        WriteFile(fmt::format("{}/luabyte/{}.lua.bytes", Config::PlatformFolder(), name), source);
    }

    /// Puts a file among the packaged assets, and gives its path.
    std::string WritePackaged(std::string_view name, ByteView bytes) {
        return folder.Write(fmt::format("app/{}", name), bytes);
    }

    DesktopHost& host =
        static_cast<DesktopHost&>(engine.Provide<Host>(std::make_unique<DesktopHost>(folder / "app", folder / "data")));
    Ref<MyLuaClient> client;
    int restarts = 0;  ///< How often the host was asked to restart the app, which it does not do here.

private:
    void ResetStatics() {
        Deployment::Load(folder / "app");
        AppConfig::ClearConfig();
        AppConfig::isDecrypt = "0";
        AppConfig::AppstoreID.clear();
        AppConfig::logenable = false;
        Config::openLuaSocket = Config::openLuaDebugger = false;
        Config::zbsDir.clear();
        ChunkLoader::beZip = true;
        Messager::ClearEventDic();
    }
};

}  // namespace tamrel
