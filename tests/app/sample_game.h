#pragma once

#include "app/game_start.h"
#include "app/wiring.h"
#include "base/file.h"
#include "core/config/app_config.h"
#include "core/lua/my_lua_client.h"
#include "engine/scene/scenes.h"
#include "server/sample_servers.h"
#include "support/logged.h"
#include "support/test_engine.h"

namespace tamrel {

// A player's way through the sample: a bundle that is fetched, the login with its lists, the connection to the game
// server and the choice of a role, the map with its tiles from the content server, and walks on it. `Stage` tells how
// far it has come, for a test that cuts it off.
inline constexpr const char* kJourney = R"(
    Stage = "title"
    local Player = require("Tour/Player")
    Routine.Start(function()
        Player.Press("TitleScreen/Menu/Treasury")
        Stage = "treasury"
        Player.Press("Treasury/Card/Close")
        Player.Press("TitleScreen/Menu/Start")
        Stage = "login"
        local login = Screens.Get("LoginScreen")
        Player.WaitFor("the account and a server", function() return login.account and login.server end)
        Player.Press("LoginScreen/Servers/Enter")
        Stage = "connection"
        Player.WaitFor("the roles", function() return Screens.Get("RoleScreen") end)
        Player.Press("RoleScreen/Card/Enter")
        local World = require("World/World")
        Player.WaitFor("the world", function() return World.player end)
        Stage = "walk"
        for _, cell in ipairs({ { 39, 24 }, { 30, 30 } }) do
            local point = GameRoot.mainCamera:WorldToScreenPoint(Map.Instance:GetItem(cell[1], cell[2]).Position)
            Player.Do(string.format("click %f %f", point.x, point.y))
            Player.WaitFor("the walk", function() return World.player.mover.PathCount == 0 end)
        end
        Stage = "walked"
    end))";

/// In the journey's order. The first is start-up's, before the scripts have run.
inline const std::vector<std::string> kStages = {"", "title", "treasury", "login", "connection", "walk", "walked"};

/// The sample game in this process, as the program wires it, against its own servers on loopback. A small screen
/// keeps the software rasteriser's share of each frame small.
class SampleGame : public TestEngine {
protected:
    SampleGame() : TestEngine({.width = 480, .height = 270}) {
        servers.InstallApp(folder / "app");
        // The intro plays on time that passes, which the first update's frames do not give it.
        RemoveFile(folder / "app/intro.ogv");
        AppConfig::ClearConfig();
        AppConfig::logenable = false;
        WireFramework(engine, folder / "app", folder / "data");
        Service<Scenes>().Load(GameStart::FirstScene());
    }

    /// Plays frames, and sets a player off on the journey whenever the scripts have started anew.
    void Play(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            if (MyLuaClient::Instance && Stage().empty()) RunLua(kJourney);
        }
    }

    /// Where the journey is; empty before it has begun, or while the scripts are down.
    std::string Stage() { return MyLuaClient::Instance ? RunLua<std::string>("return Stage or ''") : ""; }

    /// Plays until the journey has come this far, or further.
    void PlayUntil(std::string_view stage) {
        const auto order = [](std::string_view each) { return std::ranges::find(kStages, each) - kStages.begin(); };
        const bool reached = WaitUntil([&] {
            if (order(Stage()) >= order(stage)) return true;
            Play(1);
            return false;
        });
        if (!reached) ADD_FAILURE() << "the journey stopped at \"" << Stage() << "\" on its way to \"" << stage << "\"";
    }

    void AwaitTitle() {
        StepUntil([] { return SceneObject::Find("TitleScreen/Menu/Start") != nullptr; });
    }

    /// Bundles that arrive while the game is down are let go of with this line, as they should be. The record
    /// starts afresh each time, so that its own growth is not counted.
    static void CheckLog() {
        ClaimLogged("没有释放的AB包");
        for (const std::string& entry : ResetLogRecord()) ADD_FAILURE() << "unexpected in the log: " << entry;
    }

    LuaMachine& Lua() override { return MyLuaClient::Machine(); }

    SampleServers servers{TAMREL_PROGRAMS "/sample/packed"};
};

}  // namespace tamrel
