/*
 * Tests the client's start-up from the first scene to the root table's "StartUp", with its
 * detours: a configuration that fails, stalls or comes twice, mistakes in scripts and settings, a
 * newer app, a soft restart and an intro video. Most tests arrange files, preferences or server
 * failures first, then launch and step until the log shows the stage they wait for. LogEntriesWith
 * sees all entries so far, while ClaimLogged counts only those not claimed before, which is why
 * the two can differ for the same text.
 */
#include "app/app_fixture.h"
#include "base/file.h"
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
    // The second copy of the configuration has to arrive before the entries are counted, or a
    // second start would go unnoticed.
    StepUntilLogged("has been read already");
    EXPECT_THAT(server.Requests().at(0).query, MatchesRegex("v=[0-9]+"));
    // The script hears pause and resume as "OnApplicationQuit" with true and false; the real quit
    // below comes under the same name without an argument.
    Replay("1 blur\n2 pause\n3 resume");
    engine.AnnounceQuit();
    EXPECT_THAT(LogEntriesWith("heard"),
                ElementsAre(EndsWith("StartUp\tAPPStartup"), EndsWith("Focus\tAPPStartup\tfalse"),
                            EndsWith("Quit\tAPPStartup\ttrue"), EndsWith("Quit\tAPPStartup\tfalse"),
                            EndsWith("Quit\tAPPStartup")));

    UILoadingTemp::Clear();
    APPStartup::Instance->onRequestPermissionsResult("100");
    Step();
    // All 921,600 pixels are black with no tolerance, so the permission result has not brought the
    // loading window back.
    EXPECT_EQ(CountPixels(ScreenPixels(), IsColor(colors::kBlack, 0)), 1280 * 720);
    // On a screen of 1280 x 720 the point lands 50 pixels right of the middle (640) and 100 above
    // it (360).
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
    // The 20 entries claimed above still count here, so the new failure is number 21, while the
    // claim after it finds just 1.
    StepUntilLogged("+错误或者不存在+", 21);
    Step(5);
    EXPECT_EQ(ClaimLogged("+错误或者不存在+"), 1);
    // 20 failures, the copy that came and the one failure after it make 22; that last failure is
    // not retried, since a copy has already come.
    EXPECT_EQ(server.Count("/config.ini"), 22u);
}

TEST_F(StartUp, AsksAgainForAConfigurationOfWhichNothingArrivesForAWhile) {
    Service<Preferences>().SetString("HASLOGIN", "1");
    server.Fail("/config.ini", {.stall = true}, 2);
    Publish();
    Launch();
    // Each pass waits for a request, stays 0.1 seconds short of the stall limit, where no new
    // request may appear, and then goes 0.1 seconds past it. Two stalled requests and the one that
    // is answered make three.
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
    // A request that was under way at the quit may still end in these steps; only after them is
    // the count taken that must not grow.
    Step(5);
    const size_t asked = server.Count("/config.ini");
    Step(5);
    EXPECT_EQ(server.Count("/config.ini"), asked);
    // The number is left unchecked, because it depends on how many tries fitted in before the
    // quit.
    ClaimLogged("+错误或者不存在+");
}

TEST_F(StartUp, KeepsTheScreenOnFromItsFirstFrame) {
    EXPECT_FALSE(Service<Device>().KeepsScreenOn());
    // The server never answers for the configuration, so the setting cannot depend on anything in
    // it.
    LaunchAgainstASilentServer();
    EXPECT_TRUE(Service<Device>().KeepsScreenOn());
}

TEST_F(StartUp, NamesAMissingLocalConfiguration) {
    // Nothing has been published, so the app's folder lacks its local configuration.
    Launch();
    EXPECT_LOGGED("ConfigINI.ini");
    ClaimLogged("+错误或者不存在+");
}

// `file` is either "pack.json", with `content` as the settings, or a script's name without ".lua".
// `message` is a part of the expected log entry.
struct Mistake {
    const char *name, *file, *content, *message;
};

// PrintToStringParamName takes the test's name from this output, so the names must be unique and
// made of letters, digits or underscores.
void PrintTo(const Mistake& mistake, std::ostream* out) {
    *out << mistake.name;
}

class StartUpWith : public AppTest, public WithParamInterface<Mistake> {};

// Gives null while no failure panel exists. Once there is one, the path below it must exist too,
// since the result of Find is dereferenced.
const Text* StartFailureText() {
    const Ref<SceneObject> panel = SceneObject::Find("start_failure");
    return panel ? panel->GetTransform().Find("Panel/Message/Text")->Owner().GetComponent<Text>() : nullptr;
}

TEST_P(StartUpWith, AMistakeSaysWhereItIsAndGoesNoFurther) {
    const std::string_view file = GetParam().file;
    // Settings reach the pack through Publish; anything else replaces one of the fixture's
    // scripts.
    if (!file.ends_with(".json")) WriteScript(file, GetParam().content);
    Publish(file.ends_with(".json") ? GetParam().content : "{}");
    Launch();
    StepUntilLogged(GetParam().message);
    // Waiting for the second copy of the configuration gives a repeated start the chance to log
    // the mistake again, which the count of 1 would then reveal.
    StepUntilLogged("has been read already");
    Step(3);
    const std::vector<std::string> logged = LogEntriesWith(GetParam().message);
    EXPECT_EQ(ClaimLogged(GetParam().message), 1);
    // An error in "Main.lua" stops only that chunk: the root table is made and started all the same.
    EXPECT_THAT(LogEntriesWith("heard"), SizeIs(file == "Main" ? 1 : 0));
    EXPECT_FALSE(AppConfig::logenable || SceneObject::Find("debug_console"));
    if (file.ends_with(".json")) return;
    // Nothing else on the screen would tell a person why the game stops at its loading window.
    ASSERT_TRUE(StartFailureText()) << "a mistake in a script shows on the screen";
    // The panel shows the whole entry and not just the part that was searched for, so a stack
    // traceback is on the screen as well.
    EXPECT_EQ(StartFailureText()->GetText(), logged.at(0));
    EXPECT_THAT(logged, Each(StartsWith(GetParam().file)));
}

INSTANTIATE_TEST_SUITE_P(
    , StartUpWith,
    Values(Mistake{"RepeatedKey", "pack.json", R"({"config": {"CONFIG_URL": "again"}})",
                   "\"CONFIG_URL\" is given twice"},
           Mistake{"ShortVersion", "pack.json", R"({"appVersion": "2"})", "ANDROID_VERSION must be a version"},
           Mistake{"NoVersion", "pack.json", R"({"appVersion": "1.x.0"})", "ANDROID_VERSION must be a version"},
           Mistake{"ScriptError", "Main", "\nerror('no luck')", "Main.lua:2: no luck\nstack traceback"},
           Mistake{"SyntaxError", "Mgr/GameApp", "local = 1", "Mgr/GameApp:1:"},
           Mistake{"NoRootTable", "Mgr/GameApp", "", "no table \"GameApp\""},
           Mistake{"NoNew", "Mgr/GameApp", "GameApp = {}",
                   "Mgr/GameApp has made a table \"GameApp\" without a function \"new\""},
           Mistake{"NoInstance", "Mgr/GameApp", "GameApp = {new = function() end}",
                   "Mgr/GameApp's GameApp:new() has given no table"},
           Mistake{"FailingStartUp", "Mgr/GameApp",
                   "GameApp = {new = function(class) return setmetatable({}, {__index = class}) end}\n"
                   "function GameApp:StartUp() error('no luck') end",
                   "Mgr/GameApp:2: no luck\nstack traceback"}),
    PrintToStringParamName());

TEST_F(StartUp, GoesOnWithoutMainLuaAndShowsWhyItIsMissing) {
    // The fixture's constructor wrote this script, so it has to be removed before RunGame packs
    // the folder.
    RemoveFile(folder / "source/scripts/Main.lua");
    RunGame();
    StepUntilLogged("has been read already");
    const std::vector<std::string> logged = LogEntriesWith("cannot open Main.lua");
    EXPECT_EQ(ClaimLogged("cannot open Main.lua"), 1);
    ASSERT_THAT(logged, SizeIs(1));
    EXPECT_THAT(logged[0], StartsWith("cannot open Main.lua: No such file or directory"));
    EXPECT_EQ(APPStartup::scriptStart.failure, logged[0]);
    ASSERT_TRUE(StartFailureText());
    EXPECT_EQ(StartFailureText()->GetText(), logged[0]);
    // Its panel darkens the lower half of the screen, over the loading window.
    Step();
    const Color32 panel(32, 12, 14, 255);
    // Rows count from the bottom: 100 lies below the middle of the screen at 360, and 600 above
    // it.
    EXPECT_THAT(ScreenPixel(1200, 100), IsColor(panel, 8));
    EXPECT_THAT(ScreenPixel(1200, 600), Not(IsColor(panel, 8)));
    // The host's own start ends at the chunk, so it is not the host that scripts find.
    EXPECT_FALSE(MyLuaClient::Instance);
    EXPECT_THAT(LogEntriesWith("heard"), ElementsAre(EndsWith("StartUp\tAPPStartup")));
}

TEST_F(StartUp, AnErrorThatTheStartGoesOnAfterShowsNothingAndChangesNothingThatScriptsRead) {
    WriteScript("Mgr/GameApp", R"(
        GameApp = { new = function(class) return setmetatable({}, { __index = class }) end }
        function GameApp:StartUp()
            local answer = MobileUtility.CallFunction1("NoSuchHostMethod", {})
            print(string.format("answer %q, logenable %s", answer, tostring(AppConfig.logenable)))
        end)");
    Publish();
    Launch();
    StepUntilLogged("answer");
    StepUntilLogged("has been read already");
    Step(3);
    // The unknown host method answers with an empty string, which %q prints as a pair of quotes.
    // The script goes on after it, although the error is logged.
    EXPECT_THAT(LogEntriesWith("answer"), ElementsAre("answer \"\", logenable false"));
    EXPECT_EQ(ClaimLogged("NoSuchHostMethod"), 1);
    EXPECT_FALSE(AppConfig::logenable || SceneObject::Find("debug_console") || StartFailureText());
    EXPECT_EQ(APPStartup::scriptStart.failure, "");
}

// An empty `preference` means that none is stored.
struct ConsoleStart {
    const char *name, *settings, *preference;
    bool opens;
};

void PrintTo(const ConsoleStart& start, std::ostream* out) {
    *out << start.name;
}

class StartUpWithConsole : public AppTest, public WithParamInterface<ConsoleStart> {};

TEST_P(StartUpWithConsole, OpensTheConsoleAndSetsTheLogModeOnlyWhenAskedTo) {
    WriteScript("Mgr/GameApp", R"(
        GameApp = { new = function(class) return setmetatable({}, { __index = class }) end }
        function GameApp:StartUp() print("logenable " .. tostring(AppConfig.logenable)) end)");
    // Looks at the first character, so an empty string leaves the preference unset instead of
    // storing an empty one.
    if (*GetParam().preference) Service<Preferences>().SetString("DebugConsole", GetParam().preference);
    Publish(GetParam().settings);
    Launch();
    StepUntilLogged("logenable");
    EXPECT_THAT(LogEntriesWith("logenable"), ElementsAre(GetParam().opens ? "logenable true" : "logenable false"));
    EXPECT_EQ(static_cast<bool>(SceneObject::Find("debug_console")), GetParam().opens);
}

// Either the switch in the settings or the stored preference is enough to open the console, and
// the log mode follows it in all four cases.
INSTANTIATE_TEST_SUITE_P(, StartUpWithConsole,
                         Values(ConsoleStart{"Plain", "{}", "", false},
                                ConsoleStart{"ReleaseSwitch", R"({"config": {"RELEASE_ENABLE": "1"}})", "", true},
                                ConsoleStart{"Preference", "{}", "debug_console", true},
                                ConsoleStart{"HiddenByPreference", "{}", "debug_console_hide", false}),
                         PrintToStringParamName());

TEST_F(StartUp, TicksOnAfterAnErrorInOneFrame) {
    RunGame();
    // The function is added to the class after the instance was made; the instance finds it all
    // the same, because its metatable looks names up in GameApp. Adding `zero` to the count would
    // raise an error if the argument were no number.
    MyLuaClient::Machine()
        .Load(R"(ticks = 0
        function GameApp:OnTick(zero) ticks = ticks + 1 + zero; assert(ticks ~= 2, "second tick") end)",
              "test")
        .Call();
    Step(4);
    EXPECT_EQ(ClaimLogged("second tick"), 1);
    // The count is stored before the assertion fails in the second tick, so four steps give 4. It
    // would stay at 2 if the error ended the ticking.
    EXPECT_EQ(MyLuaClient::Machine().Globals().Get<int>("ticks"), 4);
}

TEST_F(StartUp, TakesAShorterVersionForTheLower) {
    TheHost().settings.appVersion = "1.2.0";
    // RunGame is itself the check: it waits for "StartUp", which does not run when a newer app is
    // to be installed.
    RunGame(R"({"appVersion": "1.2"})");
}

TEST_F(StartUp, InstallsANewerAppInPlaceOfStarting) {
    // Versions compare number by number: 10 is greater than 9, so 1.10 is newer than 1.9.0,
    // although it sorts lower as text.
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
    // The window is the same object and the console still exists, but the first APPStartup is
    // gone, so its reference tests false.
    EXPECT_TRUE(window == &Window() && console && !first && !BigWorld::ResetValue);
    // The restart reads the switch again, and must not add a second console among the kept
    // objects.
    EXPECT_EQ(std::ranges::count(Service<Scenes>().Kept().Roots(), "debug_console", &SceneObject::name), 1);
}

TEST_F(StartUp, MovesTheNotchsPaddingWhenTheDeviceIsTurned) {
    LaunchAgainstASilentServer();
    ScreenAdapter::SetOff(40);
    Service<Device>().SetOrientation(ScreenOrientation::LandscapeRight);
    Step();
    EXPECT_EQ(std::pair(ScreenAdapter::padding->left, ScreenAdapter::padding->right), std::pair(0, 40));
    // The offset is static and would otherwise reach the tests that follow.
    ScreenAdapter::horizitalOff = 0;
}

TEST_F(StartUp, TurnsTheScreenToLandscapeWhenTheAppResumesInPortrait) {
    LaunchAgainstASilentServer();
    // Portrait, as a device might report it while the app is paused; resuming must swap the sides
    // to 1280 x 720.
    Service<Device>().SetScreenSize({720, 1280});
    Replay("1 pause\n2 resume");
    EXPECT_EQ(Service<Device>().ScreenSize(), glm::ivec2(1280, 720));
    EXPECT_EQ(Service<Device>().Orientation(), ScreenOrientation::LandscapeLeft);
}

TEST_F(StartUp, FollowsTheIntroWhichIsFittedToTheScreen) {
    folder.Write("out/app/intro.ogv", EncodeTheora({32, 16, 5}, [](int, int, int) { return colors::kRed; }));
    // The widths are divided by 10, which gives screens of 234 x 100 and 222 x 100. The change
    // from fitting by width to fitting by height thus lies between the ratios 2.34 and 2.22.
    for (const auto& [width, fit] : {std::pair(2340, VideoFit::Width), {2220, VideoFit::Height}}) {
        Service<Device>().SetScreenSize({width / 10, 100});
        LaunchAgainstASilentServer();
        EXPECT_EQ(SceneObject::Find("Intro")->GetComponent<VideoPlayer>()->fit, fit);
    }
    StepSeconds(0.3);
    // The last pass left the screen at 222 x 100, so this is its middle.
    EXPECT_THAT(ScreenPixel(111, 50), IsColor(colors::kRed, 12));
    // Start-up waits for the intro: its object is missing after 0.3 seconds and there after 0.7.
    EXPECT_FALSE(APPStartup::Instance);
    StepSeconds(0.4);
    EXPECT_TRUE(APPStartup::Instance);
}

TEST_F(StartUp, SkipsAnIntroThatIsNoVideo) {
    folder.Write("out/app/intro.ogv", "OggS, but nothing more");
    // Reaching "StartUp" shows that the broken file holds nothing up; it only leaves a log entry.
    RunGame();
    EXPECT_LOGGED("intro.ogv");
}

}  // namespace
}  // namespace tamrel
