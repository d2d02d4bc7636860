/*
 * Drives the SDK layer from Lua and from the host's side, and checks the hooks it calls, the lists
 * it fetches from a local HTTP server, and the helpers of SDKTools. Host answers and downloads
 * reach the script while frames run, so tests read the notes through Hear, where a count of 0
 * means without running a frame. Settings such as AppConfig::isDecrypt and
 * SDKAndroid::checkForUpdates are static, and the tests set them before the call that reads them.
 */
#include "base/digest.h"
#include "core/helpers/tool.h"
#include "engine/host/device.h"
#include "engine/io/preferences.h"
#include "net_platform/sdk/editions.h"
#include "net_platform/sdk/sdk_android.h"
#include "net_platform/sdk/sdk_tools.h"
#include "net_platform/utility/mobile_utility.h"
#include "support/http_server.h"
#include "support/test_framework.h"

namespace tamrel {
namespace {

class Sdk : public TestFramework {
protected:
    // The descrambler maps each character of the first text to the second: 甲, 乙, # and $ become
    // "a", and ~ becomes a backslash. The hooks table answers any name with a function that notes
    // it, so an unexpected hook call shows up too. The call made before SetLuaTable has no table
    // to go to and must neither fail nor be heard later.
    Sdk() {
        WritePackaged("settings.json", R"({"descrambler": [["甲乙#$", "a"], ["~", "\\"]]})");
        Deployment::Load(folder / "app");
        RunLua(R"(
            heard = {}
            function note(...) heard[#heard + 1] = table.concat({...}, " ") end
            hooks = setmetatable({}, {__index = function(_, name) return function(_, ...) note(name, ...) end end})
            sdk = SDKRoot.Instance
            sdk:CallLuaFunc("TooEarly", "{}")
            sdk:SetLuaTable(hooks)
        )");
    }

    std::vector<std::string> Hear(int count) {
        if (count > 0) StepUntil([&] { return RunLua<int>("return #heard") >= count; });
        return RunLua<std::vector<std::string>>("local all = heard heard = {} return all");
    }

    std::string Answer(const std::string& expression) {
        return RunLua<std::string>("return tostring(" + expression + ")");
    }

    HttpServer server;
};

TEST_F(Sdk, LogsInAndOutThroughTheHost) {
    // None of these is answered inside the call; the notes come with the next frames. The payment
    // ends in the log and not in a hook.
    RunLua("sdk:Login() sdk:Logout('channel', 'sub', true) sdk:PayCoin('6') sdk:Logout()");
    EXPECT_THAT(Hear(0), IsEmpty());
    EXPECT_THAT(Hear(2), ElementsAre(R"(LoginSuceess {"uid":"player"})", "OnSDKLoginOut {}"));
    EXPECT_LOGGED("cannot take a payment");

    // The first AutoLogin has no stored id and is silent. The second succeeds at once, without a
    // frame, and the quote and backslash of the id must be escaped to keep the text valid JSON.
    RunLua("sdk:AutoLogin()");
    Service<Preferences>().SetString("user_openId", R"(a"b\)");
    RunLua("sdk:AutoLogin()");
    EXPECT_THAT(Hear(0), ElementsAre(R"(LoginSuceess {"uid":"a\"b\\"})"));
}

TEST_F(Sdk, ChecksForUpdatesAgainUntilThePlayerHasLoggedIn) {
    int checks = 0;
    SDKAndroid::checkForUpdates = [&] { ++checks; };
    const HostValue bridge = Share(SDKRoot::Instance());
    // With "0" the init message triggers the check and the count becomes 1; with "1" it stays
    // there, so the same expectation holds in both passes.
    for (const char* hasLogin : {"0", "1"}) {
        Service<Preferences>().SetString("HASLOGIN", hasLogin);
        MobileUtility::CallFunction1("SDKInit", {&bridge, 1});
        Step();
        EXPECT_EQ(checks, 1);
    }
    // The hook refers to a local of this test and must not outlive it.
    SDKAndroid::checkForUpdates = nullptr;
}

// The calls come from a foreign thread, which has ended before Hear runs the first frame. They are
// queued until then, keep their order, and their numbers arrive as script values.
TEST_F(Sdk, TakesTheHostsCallsFromAnyThread) {
    std::jthread([&bridge = SDKRoot::Instance()] {
        bridge.Call("onLoginSuccess", std::string("{}"));
        bridge.Call("RoomMemberVoiceEventHandler", std::string("room"), 3, 1);
    }).join();
    EXPECT_THAT(Hear(2), ElementsAre("LoginSuceess {}", "RoomMemberVoiceEventHandler room 3 1"));
}

TEST_F(Sdk, FetchesTheListsAndDescramblesThem) {
    server.Serve("/list", "甲$");
    AppConfig::ServerUrl = server.Url("/list");
    // Only "1" turns descrambling on here; "0" and the empty string pass the list through. Both
    // characters of "甲$" stand for "a", hence "aa".
    for (const auto& [isDecrypt, list] : {std::pair{"0", "甲$"}, {"", "甲$"}, {"1", "aa"}}) {
        AppConfig::isDecrypt = isDecrypt;
        RunLua("sdk:QueryTree(7)");
        EXPECT_THAT(Hear(1), ElementsAre(std::string("QueryTreeEvent 1 ") + list));
    }
    EXPECT_EQ(server.Requests().at(0).query, fmt::format("v={}", Tool::MinuteStamp()));

    // Notices are descrambled even though isDecrypt is "0". The direct call with status 404 adds
    // no note, so one event is heard.
    AppConfig::isDecrypt = "0";
    AppConfig::AddConfig("NOTELIST_URL", server.Url("/list"));
    RunLua("sdk:OnQueryNotes('not found', 404) sdk:QueryNotes()");
    EXPECT_THAT(Hear(1), ElementsAre("OnNoticeRetEvent aa"));

    // A failed download is still reported, with an empty list, so a script that waits for the
    // event is not left hanging.
    server.Refuse(true);
    RunLua("sdk:QueryTree(7)");
    EXPECT_THAT(Hear(1), ElementsAre("QueryTreeEvent 1 "));
}

TEST_F(Sdk, HasAnEditionThatNeedsNoHost) {
    server.Serve("/list", "甲$");
    AppConfig::ServerUrl = server.Url("/list");
    AppConfig::isDecrypt = "1";
    // The new object knows no hooks yet, so the table is set again. Its list stays scrambled
    // although isDecrypt is "1".
    SetGlobal("sdk", std::shared_ptr<SDKRoot>(std::make_shared<DevelopmentSDK>()));
    RunLua("sdk:SetLuaTable(hooks) sdk:Login('') note(sdk:GetEncodeUrl('x')) sdk:QueryTree(1)");
    EXPECT_THAT(Hear(3), ElementsAre("LoginSuceess {}", "url", "QueryTreeEvent 1 甲$"));
}

TEST_F(Sdk, AnswersScripts) {
    const std::pair<const char*, std::string> cases[] = {
        {"sdk == SDKRoot.Instance and sdk:SDKPlatform()", "9"},
        {"sdk:GetChannel() .. sdk:GetAppId() .. sdk:GetAppVersion() .. sdk:IsAppInstalled('x')", "All1.0.01"},
        {"sdk:IsDebuger() and not SDKTools.IsRelease() and SDKTools.GetLoginChannel()", "-1"},
        {"sdk:OpenUrl('u', 1, true, false, nil, true) or SDKTools.HaveApplication('x')", "false"},
        {"sdk:Decrypt [[乙~u4E2D\\U4e2d 丙]]", "a中中 丙"},
        {"sdk:Decrypt [[\\ud83d\\uDE00\\ud83dx\\u12\\u-123\\]]", "😀\uFFFDx\\u12\\u-123\\"},
        {"sdk:Replace('abc', 'ab', 'bb')", "bbbbbbc"},
        {"SDKTools.EncodePemlor('~~~???a', 'key')", "fn5-Pz8_YQ" + Md5Of("fn5-Pz8_YQkey").substr(8, 16)},
        {"SDKTools.EncodeUrl 'a b&é+~*(`\\n'", "a+b%26%c3%a9%2b~*(%60%0a"},
        {"SDKTools.DeCodeUrl 'a+b%26%C3%a9%2b%zz%ff%4'", "a b&é+%zz\uFFFD%4"},
        {"SDKTools.DecryptAES(SDKTools.EncryptAES('秘密', 'AES'), 'aes')", "秘密"},
        {"SDKTools.EncryptAES('a', 'AES') == SDKTools.EncryptAES('a', 'AES')", "false"},
        {"SDKTools.OpenOrCloseLogMode() and not SDKTools.OpenOrCloseLogMode()", "true"},
        {"SDKTools.GetResVersion()", "0.0"},
    };
    for (const auto& [expression, answer] : cases) EXPECT_EQ(Answer(expression), answer) << expression;

    // Empty input and another cipher name raise an error instead of giving an empty result; the
    // cases above show that "aes" is accepted like "AES".
    EXPECT_FAILS(Answer("SDKTools.EncryptAES('', 'AES')"), "plainText");
    EXPECT_FAILS(Answer("SDKTools.DecryptAES('', 'AES')"), "cipherText");
    EXPECT_FAILS(Answer("SDKTools.EncryptAES('a', 'DES')"), "DES");
    RunLua("SDKTools.SetRoleOpenId('id') SDKTools.OpenOrCloseLogMode_self()");
    EXPECT_EQ(Service<Device>().Clipboard(), "id");
    EXPECT_TRUE(Service<Preferences>().Has("DebugConsole"));
}

TEST_F(Sdk, ReadsTheResourceVersion) {
    // Spaces, leading zeros and the line end are ignored. A single part, five parts, an empty
    // part, a negative number or a letter raises an error that names the file.
    folder.Write("data/v.version", "1. 02.3\r\n");
    EXPECT_EQ(SDKTools::GetResVersion(), "1.2.3");
    for (const char* text : {"", "1", "1.2.3.4.5", "1.-2", "1..2", "1.x"}) {
        folder.Write("data/v.version", text);
        EXPECT_FAILS(SDKTools::GetResVersion(), "v.version") << text;
    }
}

TEST_F(Sdk, HttpGetGivesTheBodyAsTextWhateverTheStatus) {
    SetGlobal("url", server.Url("/page"));
    // Sets the body before the fault for each request. The timeout of -1 is accepted here, while 0
    // and -2 are refused in the next test.
    const auto get = [&](Bytes body, HttpFault fault) {
        server.Serve("/page", std::move(body));
        server.Fail("/page", std::move(fault));
        RunLua("SDKTools.HttpGet(url, -1, note)");
        return Hear(1).at(0);
    };
    // An error status still delivers its body. A byte order mark is dropped, the charset header is
    // honored, and a byte that is not valid text becomes U+FFFD. A body that breaks off, or a
    // redirect to a file address, gives an empty text and status 0, not the part that had arrived.
    EXPECT_EQ(get("gone", {.status = 404}), "gone 404");
    EXPECT_EQ(get("\xEF\xBB\xBFok\xFF", {}), "ok\uFFFD 200");
    EXPECT_EQ(get("\xD6\xD0", {.header = "Content-Type: text/plain; Charset=\"GBK\""}), "中 200");
    EXPECT_EQ(get("partial", {.cutAfter = 3}), " 0");
    EXPECT_EQ(get("", {.status = 302, .header = "Location: file:///etc/hostname"}), " 0");
}

TEST_F(Sdk, HttpGetEndsEveryFailureInTheCallback) {
    server.Serve("/page", "text");
    SetGlobal("url", server.Url("/page"));
    RunLua("for _, bad in ipairs {'no address', 'file:///etc/hostname'} do SDKTools.HttpGet(bad, 1000, note) end");
    // A bad address or timeout calls back within HttpGet itself, so four notes are there before a
    // frame has run.
    RunLua("SDKTools.HttpGet(url, 0, note) SDKTools.HttpGet(url, -2, note)");
    EXPECT_THAT(Hear(0), ElementsAre(" 0", " 0", " 0", " 0"));

    // The callback notes the status 200 and then raises, which counts as a failure of the request:
    // it is called once more with an empty text and 0.
    RunLua("SDKTools.HttpGet(url, 1000, function(body, status) note(body, status) assert(status == 0) end)");
    EXPECT_THAT(Hear(2), ElementsAre("text 200", " 0"));

    server.Fail("/page", {.stall = true});
    RunLua("SDKTools.HttpGet(url, 1000, note)");
    // The clock may move only once the stalled request, the second for this page, has reached the
    // server. Then 1.1 seconds exceed the limit of 1000 milliseconds.
    WaitUntil([&] { return server.Count("/page") == 2; });
    clock.Advance(1.1);
    EXPECT_THAT(Hear(1), ElementsAre(" 0"));
}

TEST_F(Sdk, HttpGetDropsTheCallbackOfAClosedMachine) {
    server.Serve("/page", "text");
    const auto callback = RunLua<SDKTools::HttpCallback>("return function() print('called back') end");
    bool arrived = false;
    // The flag is set after the script's callback, so it also shows that calling into the closed
    // machine returns quietly instead of throwing.
    SDKTools::HttpGet(server.Url("/page"), 1000, [&](const std::string& body, int status) {
        callback(body, status);
        arrived = status == 200;
    });
    Destroy(client);
    StepUntil([&] { return arrived; });
    EXPECT_THAT(LogEntriesWith("called back"), IsEmpty());
}

}  // namespace
}  // namespace tamrel
