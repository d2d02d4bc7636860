/*
 * Runs the whole client inside the test process against a local HTTP server. The constructor
 * writes default scripts under "source", Publish packs them into "out", from where the server
 * serves them, and Launch loads the first scene. A test therefore replaces scripts before Publish
 * and arranges the server's failures before Launch. The log is the main evidence: the scripts
 * print what they hear, and the helpers step the engine until an entry turns up.
 */
#pragma once

#include "app/app_startup.h"
#include "app/game_start.h"
#include "app/windows/ui_loading_temp.h"
#include "app/wiring.h"
#include "core/config/app_config.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas/canvas.h"
#include "net_platform/desktop/desktop_host.h"
#include "pack/pack.h"
#include "support/http_server.h"
#include "support/logged.h"
#include "support/pixels.h"
#include "support/test_engine.h"

namespace tamrel {

/// The whole client, as the program wires it, and a content server with a game whose root table notes what it hears.
class AppTest : public TestEngine {
protected:
    AppTest() {
        // The configuration and the log mode are static, so an earlier test in the same process
        // could leave its values behind.
        AppConfig::ClearConfig();
        AppConfig::logenable = false;
        WireFramework(engine, folder / "out/app", folder / "data");
        server.ServeFolder(folder / "out/server");
        WriteScript("Main", "");
        // Each handler prints "heard", its name, the name of its scene object and its arguments,
        // with tabs between them.
        WriteScript("Mgr/GameApp", R"(
            GameApp = {}
            function GameApp:new() return setmetatable({}, { __index = self }) end
            for _, name in ipairs({ "StartUp", "OnApplicationFocus", "OnApplicationQuit", "RestartGame" }) do
                GameApp[name] = function(self, ...) print("heard " .. name, self.sceneObject.name, ...) end
            end)");
    }

    void WriteScript(std::string_view name, std::string_view source) {
        folder.Write(fmt::format("source/scripts/{}.lua", name), source);
    }

    void Publish(std::string_view settings = "{}") {
        folder.Write("source/pack.json", settings);
        Pack(folder / "source", folder / "out", server.Url());
    }

    void Launch() {
        Service<Scenes>().Load(GameStart::FirstScene());
        Step();
    }

    // Entries from before the call count too: to wait for a second one, pass 2.
    void StepUntilLogged(std::string_view part, size_t times = 1) {
        StepUntil([&] { return LogEntriesWith(part).size() >= times; });
    }

    void RunGame(std::string_view settings = "{}") {
        Publish(settings);
        Launch();
        StepUntilLogged("heard StartUp");
    }

    /// Start-up then stays at its first stage.
    void LaunchAgainstASilentServer() {
        server.Fail("/config.ini", {.stall = true}, HttpServer::kAlways);
        Publish();
        Launch();
        Step();
    }

    void Replay(std::string_view events) {
        Service<Device>().Play(tamrel::Replay(events));
        Step(3);
    }

    // Input needs screen coordinates, so the middle of the rectangle goes from local to world
    // space and through the canvas's event camera. The path must name an object with a
    // RectTransform, since both are dereferenced.
    void Click(std::string_view path) {
        Step();
        const auto& rect = *RectTransform::Of(*Ref(SceneObject::Find(path)));
        const Vector3 middle = TransformPoint(rect.LocalToWorld(), {rect.LocalRect().Center(), 0});
        const Vector2 point = WorldToScreen(middle, Canvas::Around(rect.Owner())->EventCamera());
        Replay(fmt::format("1 click {} {}", point.x, point.y));
    }

    static UILoadingTemp& Window() { return *UILoadingTemp::_ins; }
    static DesktopHost& TheHost() { return static_cast<DesktopHost&>(Service<Host>()); }

    // As a member of the derived class, the server is destroyed before the base class and its
    // folder.
    HttpServer server;
};

}  // namespace tamrel
