/*
 * Drives the start-up window, its tips, the consent window and the log console with replayed input
 * and direct calls, then checks texts, pixels, preferences and log entries. Some tests launch
 * against a silent server and look at the progress display; the others run the game first. State
 * carries over from step to step within a test, so the order of its clicks, messages and frames
 * matters.
 */
#include "app/app_fixture.h"
#include "app/windows/debug_console.h"
#include "app/windows/ui_agreement.h"
#include "core/config/log_mode.h"
#include "core/messager.h"
#include "engine/io/preferences.h"

namespace tamrel {
namespace {

using namespace testing;

constexpr const char* kQuitTip = "确定退出游戏?";
constexpr const char* kNetworkTip = "网络异常,请检查网络设置,确认返回登录";

class Windows : public AppTest {
protected:
    // A hidden tip counts as empty, so text left in a closed one is not taken for a tip on screen.
    static std::string Tip() { return Window().tip->ActiveSelf() ? Window().tip_content->GetText() : ""; }

    void Keep(std::string_view name) {
        Step();
        KeepPicture(ScreenPixels(), name);
    }
};

TEST_F(Windows, ShowProgressOverABackdropOfTheirOwn) {
    LaunchAgainstASilentServer();
    EXPECT_EQ(Window().txt_des->GetText(), "版本检查");
    UILoadingTemp::SetProgress("资源更新", "12.50MB/25.00MB", 0.5f, true);
    Keep("start_up");
    const auto gold = IsColor(ToColor32(Window().slider_fill->GetColor()));
    // Progress is 0.5, so the gold pixels must span half the width of the fill's rectangle, give
    // or take one pixel.
    EXPECT_NEAR(BoundsOfPixels(ScreenPixels(), gold).width, Window().slider_fill->GetRectTransform().Size().x / 2, 1);
    EXPECT_EQ(CountPixels(ScreenPixels(), IsColor(colors::kBlack)), 0);
}

TEST_F(Windows, PreferTheAppsOwnBackground) {
    // Both pictures are the same green, so the pixel checked below is right whichever of them is
    // shown.
    for (const int number : {1, 2})
        folder.Write(fmt::format("out/app/Loading/loading_{}.png", number), EncodePng(Picture(2, 2, colors::kGreen)));
    LaunchAgainstASilentServer();
    EXPECT_EQ(ScreenPixel(640, 500), colors::kGreen);
}

TEST_F(Windows, TheBackKeyAsksBeforeQuitting) {
    LaunchAgainstASilentServer();
    Replay("1 key Escape");
    EXPECT_EQ(Tip(), kQuitTip);
    Keep("quit_tip");
    Click("Buttons/Cancel");
    EXPECT_TRUE(Tip().empty() && !engine.ExitCode());
    Replay("1 key Escape");
    Click("Buttons/Confirm");
    EXPECT_EQ(engine.ExitCode(), 0);
}

TEST_F(Windows, ALostNetworkIsToldOnlyOverTheProgressAndLeadsBackToLogin) {
    RunGame();
    TheHost().settings.network = "mobile";
    Messager::BroadcastInt(10000, 995);
    Step();
    // Without progress on screen, the 10054 broadcast below must bring up no tip, even with the
    // network gone.
    UILoadingTemp::Clear();
    TheHost().settings.network = "none";
    Messager::BroadcastInt(10000, 10054);
    Step();
    EXPECT_EQ(Tip(), "");

    // No new broadcast is needed here: the tip must appear within the frame that Keep steps, once
    // progress shows again.
    UILoadingTemp::SetProgress("连接服务器", "", 0.3f, true);
    Keep("network_tip");
    EXPECT_EQ(Tip(), kNetworkTip);
    Replay("1 key Escape");
    Click("Buttons/Cancel");
    EXPECT_EQ(Tip(), kNetworkTip);

    Window().CloseTip();
    Messager::BroadcastInt(10000, 10054);
    Click("Buttons/Confirm");
    EXPECT_EQ(Window().txt_des->GetText(), "返回登录");
    // Confirming changes the text at once, but the restart must not have been heard yet; it
    // follows while the steps below let time pass.
    EXPECT_THAT(LogEntriesWith("heard RestartGame"), IsEmpty());
    StepSeconds(0.5, 0.1);
    StepUntilLogged("heard StartUp", 2);
}

TEST_F(Windows, TheTwentiethTapAloneTogglesTheLogMode) {
    LaunchAgainstASilentServer();
    // Counting from 1 makes 19 taps, one short of the toggle, so the version is still unchanged.
    for (int tap = 1; tap < 20; ++tap) Window().OnBigButtonClick();
    EXPECT_EQ(Window().txt_version->GetText(), "1.0.0");
    Click("Window/Corner");
    // These bring the total well past twenty, yet the version must have gained just one dot: later
    // taps do not toggle again.
    for (int tap = 0; tap < 20; ++tap) Window().OnBigButtonClick();
    EXPECT_EQ(Window().txt_version->GetText(), "1.0.0.");
    EXPECT_EQ(Service<Preferences>().GetString("DebugConsole"), "debug_console_hide");
}

TEST_F(Windows, ConsentIsAskedForWithoutThePermissionAndRemembered) {
    RunGame();
    APPStartup::Instance->RequestPermission();
    EXPECT_FALSE(SceneObject::Find("agreement"));
    TheHost().settings.deniedPermissions = {"android.permission.WRITE_EXTERNAL_STORAGE"};
    APPStartup::Instance->RequestPermission();
    Keep("consent");
    Click("Buttons/Disagree");
    Keep("consent_tip");
    Click("Buttons/Back");
    // Disagreeing and then going back must leave the key at 0; agreeing is what sets it to 1.
    EXPECT_EQ(Service<Preferences>().GetInt(UIAgreement::agreement_key), 0);
    Click("Buttons/Agree");
    EXPECT_LOGGED("cannot ask for android.permission");
    EXPECT_FALSE(SceneObject::Find("agreement"));
    EXPECT_EQ(Service<Preferences>().GetInt(UIAgreement::agreement_key), 1);
}

TEST_F(Windows, TheConsoleShowsFiltersAndClearsTheLogOfEveryThread) {
    LogMode::Toggle(true);
    RunGame();
    StepUntilLogged("has been read already");
    const Text& lines = *SceneObject::Find("debug_console")->GetComponent<DebugConsole>()->lines;
    // Joining at once makes sure that the other thread's warning is logged before the error that
    // follows.
    std::jthread([] { LogWarning("low on <b>arrows</b>"); }).join();
    LogError("out of mana");
    ClaimLogged("arrows");
    ClaimLogged("mana");
    Click("debug_console/Toggle");
    Keep("console");
    EXPECT_THAT(lines.GetText(), AllOf(HasSubstr("heard StartUp"), HasSubstr("arrows"), Not(HasSubstr("<b>"))));

    Click("Panel/Level");
    EXPECT_THAT(lines.GetText(), AllOf(Not(HasSubstr("heard")), HasSubstr("arrows"), HasSubstr("mana")));
    // One wheel step moves the view back to older lines: the warning stays in sight, and the error
    // logged after it drops out.
    Replay("1 move 600 400\n2 wheel 0 1");
    EXPECT_THAT(lines.GetText(), AllOf(HasSubstr("arrows"), Not(HasSubstr("mana"))));
    Click("Panel/Search");
    // The search ignores case, since "MANA" must find "mana", and it must show that line although
    // the view had been scrolled away from it.
    Replay("1 text MANA");
    EXPECT_THAT(lines.GetText(), AllOf(Not(HasSubstr("arrows")), HasSubstr("mana")));
    Click("Panel/Clear");
    EXPECT_EQ(lines.GetText(), "");
}

TEST_F(Windows, AnimationEventsReachTheirTables) {
    RunLua(R"(for _, class in ipairs({ "UILoading_Anim", "Nanzhanshi_Anim", "Nvzhanshi_Anim" }) do
                  local object = SceneObject.New(class)
                  object:AddComponent(class):SetTable({ AnimationFinish = function(_, from) print("end", from and from.name) end })
                  object:Send("ShowMsg", "event")
              end)");
    // Lua's print puts a tab after "end". The first class passes nothing, which prints as nil; the
    // other two pass something named like their object.
    EXPECT_THAT(LogEntriesWith("end\t"),
                ElementsAre(EndsWith("nil"), EndsWith("Nanzhanshi_Anim"), EndsWith("Nvzhanshi_Anim")));
}

}  // namespace
}  // namespace tamrel
