#include "app/app_fixture.h"
#include "app/windows/debug_console.h"
#include "base/limits.h"
#include "core/game_root.h"
#include "core/lua/my_lua_client.h"
#include "engine/io/preferences.h"
#include "engine/render/camera.h"
#include "support/media_files.h"
#include "widgets/adapters/screen_adapter.h"
#include "world/big_world.h"

namespace tamrel {
namespace {

using namespace testing;
using StartUp = AppTest;

TEST_F(StartUp, RunsTheScriptsOnceThoughTheConfigurationComesTwiceAndHandsThemTheAppsEvents) {
    RunGame();
    StepUntilLogged("has been read already");
    EXPECT_THAT(server.Requests().at(0).query, MatchesRegex("v=[0-9]+"));
    Replay("1 blur\n2 pause\n3 resume");
    engine.AnnounceQuit();
    EXPECT_THAT(LogEntriesWith("heard"),
                ElementsAre(EndsWith("StartUp\tAPPStartup"), EndsWith("Focus\tAPPStartup\tfalse"),
                            EndsWith("Quit\tAPPStartup\ttrue"), EndsWith("Quit\tAPPStartup\tfalse"),
                            EndsWith("Quit\tAPPStartup")));

    UILoadingTemp::Clear();
    APPStartup::Instance->onRequestPermissionsResult("100");
    Step();
    EXPECT_EQ(CountPixels(ScreenPixels(), IsColor(colors::kBlack, 0)), 1280 * 720);
    EXPECT_LT(glm::distance(Vector2(GameRoot::mainCamera->WorldToScreenPoint({1, 0, 2})), Vector2(690, 460)), 0.01);
}

TEST_F(StartUp, AsksForTheConfigurationUntilACopyOfItHasCome) {
    // Else the SDK would ask for a second copy.
    Service<Preferences>().SetString("HASLOGIN", "1");
    server.Fail("/config.ini", {.status = 503}, 20);
    RunGame();
    EXPECT_EQ(ClaimLogged("+错误或者不存在+"), 20);

    server.Fail("/config.ini", {.status = 503});
    APPStartup::Instance->onRequestPermissionsResult("100");
    StepUntilLogged("+错误或者不存在+", 21);
    Step(5);
    EXPECT_EQ(ClaimLogged("+错误或者不存在+"), 1);
    EXPECT_EQ(server.Count("/config.ini"), 22u);
}

TEST_F(StartUp, AsksAgainForAConfigurationOfWhichNothingArrivesForAWhile) {
    Service<Preferences>().SetString("HASLOGIN", "1");
    server.Fail("/config.ini", {.stall = true}, 2);
    Publish();
    Launch();
    for (const size_t asked : {1u, 2u}) {
        StepUntil([&] { return server.Count("/config.ini") == asked; });
        Step(1, Limits::Current().stallSeconds - 0.1);
        EXPECT_EQ(server.Count("/config.ini"), asked);
        Step(1, 0.2);
    }
    StepUntilLogged("heard StartUp");
    EXPECT_EQ(server.Count("/config.ini"), 3u);
    EXPECT_EQ(ClaimLogged("+错误或者不存在+"), 2);
}

TEST_F(StartUp, StopsAskingForTheConfigurationWhenTheAppQuits) {
    server.Fail("/config.ini", {.status = 503}, HttpServer::kAlways);
    Publish();
    Launch();
    StepUntilLogged("+错误或者不存在+", 3);
    engine.Quit(0);
    Step(5);
    const size_t asked = server.Count("/config.ini");
    Step(5);
    EXPECT_EQ(server.Count("/config.ini"), asked);
    ClaimLogged("+错误或者不存在+");
}

TEST_F(StartUp, KeepsTheScreenOnFromItsFirstFrame) {
    EXPECT_FALSE(Service<Device>().KeepsScreenOn());
    LaunchAgainstASilentServer();
    EXPECT_TRUE(Service<Device>().KeepsScreenOn());
}

TEST_F(StartUp, NamesAMissingLocalConfiguration) {
    Launch();
    EXPECT_LOGGED("ConfigINI.ini");
    ClaimLogged("+错误或者不存在+");
}

struct Mistake {
    const char *name, *file, *content, *message;
};

void PrintTo(const Mistake& mistake, std::ostream* out) {
    *out << mistake.name;
}

class StartUpWith : public AppTest, public WithParamInterface<Mistake> {};

TEST_P(StartUpWith, AMistakeSaysWhereItIsAndGoesNoFurther) {
    const std::string_view file = GetParam().file;
    if (!file.ends_with(".json")) WriteScript(file, GetParam().content);
    Publish(file.ends_with(".json") ? GetParam().content : "{}");
    Launch();
    StepUntilLogged(GetParam().message);
    StepUntilLogged("has been read already");
    Step(3);
    EXPECT_EQ(ClaimLogged(GetParam().message), 1);
    EXPECT_THAT(LogEntriesWith("heard"), IsEmpty());
    if (file.ends_with(".json")) return;
    // Nothing else on the screen would tell a person why the game stops at its loading window.
    const Ref<SceneObject> console = SceneObject::Find("debug_console");
    ASSERT_TRUE(console) << "a mistake in a script opens the debug console";
    const DebugConsole& shown = *console->GetComponent<DebugConsole>();
    EXPECT_TRUE(shown.panel->ActiveSelf());
    EXPECT_THAT(shown.lines->GetText(), HasSubstr(GetParam().message));
    EXPECT_THAT(LogEntriesWith(GetParam().message), Each(StartsWith(GetParam().file)));
}

INSTANTIATE_TEST_SUITE_P(
    , StartUpWith,
    Values(Mistake{"RepeatedKey", "pack.json", R"({"config": {"CONFIG_URL": "again"}})",
                   "\"CONFIG_URL\" is given twice"},
           Mistake{"ShortVersion", "pack.json", R"({"appVersion": "2"})", "ANDROID_VERSION must be a version"},
           Mistake{"NoVersion", "pack.json", R"({"appVersion": "1.x.0"})", "ANDROID_VERSION must be a version"},
           Mistake{"ScriptError", "Main", "\nerror('no luck')", "Main.lua:2: no luck\nstack traceback"},
           Mistake{"SyntaxError", "Mgr/GameApp", "local = 1", "Mgr/GameApp:1:"},
           Mistake{"NoRootTable", "Mgr/GameApp", "", "no table \"GameApp\""}),
    PrintToStringParamName());

TEST_F(StartUp, TicksOnAfterAnErrorInOneFrame) {
    RunGame();
    MyLuaClient::Machine()
        .Load(R"(ticks = 0
        function GameApp:OnTick(zero) ticks = ticks + 1 + zero; assert(ticks ~= 2, "second tick") end)",
              "test")
        .Call();
    Step(4);
    EXPECT_EQ(ClaimLogged("second tick"), 1);
    EXPECT_EQ(MyLuaClient::Machine().Globals().Get<int>("ticks"), 4);
}

TEST_F(StartUp, TakesAShorterVersionForTheLower) {
    TheHost().settings.appVersion = "1.2.0";
    RunGame(R"({"appVersion": "1.2"})");
}

TEST_F(StartUp, InstallsANewerAppInPlaceOfStarting) {
    TheHost().settings.appVersion = "1.9.0";
    server.Serve("/game.apk", "a");
    Publish(fmt::format(R"({{"appVersion": "1.10", "config": {{"ANDROID_ApK_URL": "{}",
                             "ANDROID_ApK_MD5": "0cc175b9c0f1b6a831c399e269772661"}}}})",
                        server.Url("/game.apk")));
    Launch();
    StepUntilLogged("cannot install");
    EXPECT_LOGGED("cannot install");
    EXPECT_EQ(Window().txt_des->GetText(), "版本更新");
    EXPECT_THAT(LogEntriesWith("heard"), IsEmpty());
}

TEST_F(StartUp, RunsAgainAfterASoftRestartWithTheSameWindowAndConsole) {
    RunGame(R"({"config": {"RELEASE_ENABLE": "1"}})");
    const Ref<Object> window = Window(), console = SceneObject::Find("debug_console"), first = APPStartup::Instance;
    BigWorld::RestartGame();
    StepUntilLogged("heard StartUp", 2);
    EXPECT_THAT(LogEntriesWith("heard RestartGame"), SizeIs(1));
    EXPECT_TRUE(window == &Window() && console && !first && !BigWorld::ResetValue);
    EXPECT_EQ(std::ranges::count(Service<Scenes>().Kept().Roots(), "debug_console", &SceneObject::name), 1);
}

TEST_F(StartUp, MovesTheNotchsPaddingWhenTheDeviceIsTurned) {
    LaunchAgainstASilentServer();
    ScreenAdapter::SetOff(40);
    Service<Device>().SetOrientation(ScreenOrientation::LandscapeRight);
    Step();
    EXPECT_EQ(std::pair(ScreenAdapter::padding->left, ScreenAdapter::padding->right), std::pair(0, 40));
    ScreenAdapter::horizitalOff = 0;
}

TEST_F(StartUp, TurnsTheScreenToLandscapeWhenTheAppResumesInPortrait) {
    LaunchAgainstASilentServer();
    Service<Device>().SetScreenSize({720, 1280});
    Replay("1 pause\n2 resume");
    EXPECT_EQ(Service<Device>().ScreenSize(), glm::ivec2(1280, 720));
    EXPECT_EQ(Service<Device>().Orientation(), ScreenOrientation::LandscapeLeft);
}

TEST_F(StartUp, FollowsTheIntroWhichIsFittedToTheScreen) {
    folder.Write("out/app/intro.ogv", EncodeTheora({32, 16, 5}, [](int, int, int) { return colors::kRed; }));
    for (const auto& [width, fit] : {std::pair(2340, VideoFit::Width), {2220, VideoFit::Height}}) {
        Service<Device>().SetScreenSize({width / 10, 100});
        LaunchAgainstASilentServer();
        EXPECT_EQ(SceneObject::Find("Intro")->GetComponent<VideoPlayer>()->fit, fit);
    }
    StepSeconds(0.3);
    EXPECT_THAT(ScreenPixel(111, 50), IsColor(colors::kRed, 12));
    EXPECT_FALSE(APPStartup::Instance);
    StepSeconds(0.4);
    EXPECT_TRUE(APPStartup::Instance);
}

TEST_F(StartUp, SkipsAnIntroThatIsNoVideo) {
    folder.Write("out/app/intro.ogv", "OggS, but nothing more");
    RunGame();
    EXPECT_LOGGED("intro.ogv");
}

}  // namespace
}  // namespace tamrel
