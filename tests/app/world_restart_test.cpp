/*
 * Runs a published game, restarts it at awkward moments and checks what outlives the restart. Each
 * test writes a Lua GameApp whose StartUp prints a line, and the number of such lines in the log
 * tells which run the game has reached. The static fields of BigWorld outlive a test, so the tests
 * that check them put them back on the way out.
 */
#include "app/app_fixture.h"
#include "base/file.h"
#include "base/scope_exit.h"
#include "core/lua/my_lua_client.h"
#include "world/big_world.h"

namespace tamrel {
namespace {

using WorldRestart = AppTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(WorldRestart, InMidWalkAndMidDownloadComesBackToAWholeWorld) {
    // A row is 40 cells and the map has four rows, in keeping with the 40 * 48 by 4 * 32 that
    // StartUp gives GetMapGrid.
    const std::string row(40, '.');
    folder.Write(
        "source/maps/1.json",
        fmt::format(R"({{"legend": {{".": {{"ground": 0}}}}, "layers": [["{0}", "{0}", "{0}", "{0}"]]}})", row));
    // The whole ground uses this one green picture, so a green pixel at the end shows that the
    // tiles were fetched and drawn.
    Picture grass(96, 64);
    std::ranges::fill(grass.pixels, colors::kGreen);
    folder.Write("source/tiles/Tiles0/0.png", EncodePng(grass));
    WriteScript("Mgr/GameApp", R"(
        GameApp = {}
        function GameApp:new() return setmetatable({}, { __index = self }) end
        function GameApp:StartUp()
            BigWorld.Instance:GetMapGrid(1, false, 40 * 48, 4 * 32)
            BigWorld.Instance:GetSceneInfo(1)
            local walker = SceneObject.New("Walker")
            GameRoot.maiPlayer, CamerResou.Instance.tf = walker.transform, walker.transform
            mover = walker:AddComponent(MoveControllerClass)
            mover:SetLuaTable({}, nil)
            mover:SetMoveSpeed(0.1, 0.05)
            mover:SetGrid(2, 2)
            mover:OnStartMove(true)
            assert(mover:SetAutoPathStep(20, 2, true))
            print("heard StartUp")
        end)");
    // Asks for the machine at each call, so that after the restart it reads the new run's mover.
    // That works because the script leaves mover global.
    const auto stepsLeft = [] { return MyLuaClient::Machine().Load("return mover.PathCount", "test").Call<int>(); };

    Publish();
    const std::vector<std::string> files = ListFiles(folder / "out/server");
    // The pack is looked up by the start of its name, since the published name may go on after
    // ".zip".
    const std::string pack =
        "/" + *std::ranges::find_if(files, [](const auto& name) { return name.starts_with("scenemap1/Tiles0.zip"); });
    // The fault has to last, or a retry could finish the download before the restart.
    server.Fail(pack, {.stallAfter = 10}, HttpServer::kAlways);
    RunGame();
    StepUntil([&] { return server.Count(pack) > 0; });
    Step(10);
    // Without steps left the restart would not interrupt a walk, and the test would prove nothing.
    ASSERT_GT(stepsLeft(), 0);
    // The new run makes a walker of the same name, so only a reference to the old one can tell
    // that it is gone.
    const Ref<SceneObject> first = SceneObject::Find("Walker");

    server.ClearFaults();
    BigWorld::RestartGame();
    StepUntilLogged("heard StartUp", 2);
    // Comes only after the second StartUp, so that the stalled reply is not let go while the game
    // restarts.
    server.Release();
    EXPECT_FALSE(first);
    UILoadingTemp::Clear();
    StepSeconds(5, 0.1);
    EXPECT_EQ(stepsLeft(), 0);
    StepUntil([&] { return ScreenPixel(640, 360) == colors::kGreen; });
}

TEST_F(WorldRestart, TellsTheGameHowItCameBackKeepsItsSwitchesAndLogsOutOnlyOnTheWayToLogin) {
    WriteScript("Mgr/GameApp", R"(
        GameApp = {}
        function GameApp:new() return setmetatable({}, { __index = self }) end
        function GameApp:StartUp()
            print(string.format("heard StartUp %d %s %s", BigWorld.EnterType, tostring(BigWorld.showBloom),
                                tostring(BigWorld.showShadow)))
            BigWorld.GlobalBloom(false)
            BigWorld.GlobalShadow(true)
        end)");
    // As a process starts, and as the next test expects.
    const auto startFresh = [] {
        BigWorld::EnterType = BigWorld::kFirstStart;
        BigWorld::showBloom = true;
        BigWorld::showShadow = false;
    };
    startFresh();
    // Copies the hook before it is replaced below. The copy goes back when the test body ends,
    // before the fixture is taken down.
    const ScopeExit restore([startFresh, leaveSdk = BigWorld::restartHooks.leaveSdk] {
        BigWorld::restartHooks.leaveSdk = leaveSdk;
        startFresh();
    });
    std::vector<bool> loggedOut;
    // Notes the flag and still calls the former hook, so the restart takes its usual course.
    BigWorld::restartHooks.leaveSdk = [&, leaveSdk = BigWorld::restartHooks.leaveSdk](bool logOut) {
        loggedOut.push_back(logOut);
        leaveSdk(logOut);
    };

    RunGame();
    BigWorld::RestartGame();
    StepUntilLogged("heard StartUp", 2);
    BigWorld::RestartSelectRole();
    StepUntilLogged("heard StartUp", 3);
    // StartUp prints the switches before it changes them. The first run shows the fresh values,
    // and the later ones show what the run before them had set.
    EXPECT_THAT(LogEntriesWith("heard StartUp"),
                ElementsAre(HasSubstr("0 true false"), HasSubstr("1 false true"), HasSubstr("2 false true")));
    EXPECT_THAT(loggedOut, ElementsAre(true, false));
}

TEST_F(WorldRestart, GoesOnOnceWhenTheScriptsAskAgainOrFailInTheirOwnRestart) {
    WriteScript("Mgr/GameApp", R"(
        GameApp = {}
        function GameApp:new() return setmetatable({}, { __index = self }) end
        function GameApp:StartUp() print("heard StartUp " .. BigWorld.EnterType) end
        function GameApp:RestartGame()
            print("heard RestartGame")
            BigWorld.Instance:RestartSelectRole()
            error("the game's own restart failed")
        end)");
    const ScopeExit restore([] { BigWorld::EnterType = BigWorld::kFirstStart; });
    RunGame();
    // The script's own RestartGame asks for the role selection and then fails. The second StartUp
    // must still report 1, the way of the first request, and not 2.
    MyLuaClient::Machine().Load("BigWorld.Instance:RestartGame()", "test").Call();
    // The restart is under way but not done when the call returns; the second StartUp comes in
    // later steps.
    EXPECT_TRUE(BigWorld::ResetValue);
    StepUntilLogged("heard StartUp", 2);
    EXPECT_LOGGED("the game's own restart failed");
    EXPECT_THAT(LogEntriesWith("heard"),
                ElementsAre(HasSubstr("StartUp 0"), HasSubstr("RestartGame"), HasSubstr("StartUp 1")));
}

}  // namespace
}  // namespace tamrel
