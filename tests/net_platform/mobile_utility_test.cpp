/*
 * Runs MobileUtility against two kinds of host. The Desktop tests use the full framework, whose
 * host answers from the machine and from host.json. The AnyHost tests swap in a BareHost, which
 * knows little more than the method tables and fields a test fills, so that absent classes, absent
 * methods and odd answers can be staged. Calls go from Lua or C++ through MobileUtility to a
 * method of the host's activity or of the instance its class hands out, and the tests then compare
 * results, log entries and the host's counters.
 */
#include "net_platform/utility/mobile_utility.h"

#include <fmt/ranges.h>

#include "engine/host/method_table.h"
#include "engine/object/type_builder.h"
#include "net_platform/sdk/sdk_root.h"
#include "support/test_framework.h"

namespace tamrel {
namespace {

using M = MobileUtility;
using testing::SizeIs;

using Desktop = TestFramework;

/// The native-code folder of the processor that this program was built for, as a phone names it.
constexpr std::string_view kBuiltFor =
#if defined(__aarch64__)
    "arm64-v8a";
#elif defined(__x86_64__) || defined(__i386__)
    "x86";
#else
    "armeabi-v7a";
#endif

TEST_F(Desktop, AnswersTheProcessorThatItRunsOn) {
    EXPECT_EQ(RunLua<std::string>("return MobileUtility.GetCpuInfo()"), kBuiltFor);
    // A failed forward logs its name and a colon, so finding no such entry shows that the answer
    // is not a fallback.
    EXPECT_THAT(LogEntriesWith(": "), IsEmpty());
}

TEST_F(Desktop, AnswersEveryQueryFromTheMachineOrItsSettings) {
    WritePackaged("host.json",
                  R"({"appVersion": "2.1", "network": "mobile", "notch": 44, "deviceId": "d", "carrier": "c",
                                   "cdnUrl": "u", "deniedPermissions": ["camera"]})");
    // The host already exists when the test body starts, so the file just written takes effect
    // once its settings are read again.
    host.settings = HostSettings::Read(folder / "app");
    // Each key names a query that is called without arguments, and the assert reports that name
    // when the answer differs. The one notch value feeds several of them: the sizes give 44, the
    // inset gives "44,0,0,0" and the yes-or-no queries give true. The bare calls near the end are
    // not compared here, but an error in one of them would end the script.
    RunLua(R"(
        local M = MobileUtility
        for query, expected in pairs {
            GetAPPVersion = "2.1", GetNetworkType = "mobile", GetIMEIOrIDFA = "d", GetMobileCarrier = "c", GetCNDHTTP = "u",
            GetChannel = "desktop", GetDeviceBrand = "desktop", GetSafeInset = "44,0,0,0", HWGetNotchSize = 44,
            MiuiGetNotchSize = 44, MZGetNotchSize = 44, HWHaveNotchInScreen = true, OppoHaveNotchInScreen = true,
            VivoHaveNotchInScreen = true, MiuiHaveNotchInScreen = true, MZHaveNotchInScreen = true,
            GetMaxMemory = M.GetsystemMemorySize(), GetAndroidSystemMemory = M.GetsystemMemorySize(),
        } do assert(M[query]() == expected, query) end
        assert(M.GetAndroidRemianMemory() > 0 and M.GetAndroidRemianMemory() < M.GetsystemMemorySize())
        assert(M.GetInternetReachability "getInternetType" == NetworkReachability.CarrierNetwork)
        M.HttpDnsInit("app", false, 1)
        M.HttpDnsInit("app", 1, "key", false, 1)
        M.HttpDnsSetOpenID "id"
        assert(M.HttpDnsGetIP "localhost" == "127.0.0.1")
        M.InitCatchException()
        M.SetAccount "me"
        M.KRVUpdateDestroy()
        M.RestartApp()
        M.Quit()
    )");
    EXPECT_THAT(LogEntriesWith(": "), IsEmpty()) << "a failed call is only information";
    EXPECT_TRUE(FolderExists(M::Call<"GetFilesDir">()));
    // Permissions are granted unless they are listed as denied: "storage" is not on the list,
    // "camera" is.
    EXPECT_TRUE(host.HasPermission("storage") && !host.HasPermission("camera"));
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(engine.ExitCode(), 0);
}

TEST_F(Desktop, SaysWhatItCannotDo) {
    host.settings.deniedPermissions = {"camera"};
    for (const char* call :
         {"installApp 'f.apk'", "InstallAPK 'f.apk'", "WriteSoFile('a', 'b')", "LoadSOFile 'a'", "KRVUpdateInit 'c'",
          "KRVInitCustom()", "KRVDownloadCustom('u', 'n')", "KRVGetCustomAPKPath 'u'", "CheckNeedUpdate()",
          "StartSaveUpdate(true)", "CheckPermissionsNeedObtain()"}) {
        // Comparing with true inside Lua turns false, nil and no result at all into false, so
        // calls with different result types fit one check.
        EXPECT_FALSE(RunLua<bool>(fmt::format("return MobileUtility.{} == true", call)));
        // The same text is expected once in each pass, so a claimed entry must not count again for
        // the next call.
        EXPECT_EQ(ClaimLogged("the desktop host cannot"), 1) << call;
    }
    host.OpenStorePage("42");
    EXPECT_LOGGED("cannot open the store page of the app 42");
    M::CallFunction("ReportEvent", R"({"step": 1})");
    EXPECT_THAT(LogEntriesWith("no service to report events to"), SizeIs(1));
}

// Requests to the host are answered by messages to the scene object named "SDKAndroid", one frame
// later. A local component stands there and records each message's name and text in the order of
// arrival.
TEST_F(Desktop, AnswersTheSdkInTheNextFrame) {
    struct Receiver : Component {};
    std::vector<std::string> heard;
    auto type = types.Component<Receiver>("Receiver");
    // The handlers outlive the loop and run in a later frame, so they copy the name and refer to
    // the list, which is declared before them.
    for (const char* name : {"onSDKInitSuccess", "onLoginSuccess", "onLoginError", "onLogout", "onPayError"})
        type.Message(
            name, [&heard, name](Receiver&, const std::string& text) { heard.push_back(name + text); }, "text");
    SceneObject::New("SDKAndroid").AddComponent<Receiver>();

    const HostValue bridge = std::make_shared<MethodTable>("bridge");
    M::CallFunction1("SDKInit", {&bridge, 1});
    for (const char* method : {"Login", "Logout", "Pay"}) M::CallFunction(method, "");
    // The earlier Login was made with the default account and succeeds as "player". With an empty
    // account the next one has to end in onLoginError, which shows that the account is taken at
    // the call and not when the answer is delivered.
    host.settings.account = "";
    M::CallFunction("Login", "");
    // Nothing may arrive inside the calls themselves; one Step then delivers all five answers in
    // the order of the requests.
    EXPECT_THAT(heard, IsEmpty());
    Step();
    EXPECT_THAT(heard, ElementsAre("onSDKInitSuccess0", R"(onLoginSuccess{"uid":"player"})", "onLogout{}",
                                   HasSubstr("onPayError"), HasSubstr("onLoginError")));
    EXPECT_LOGGED("cannot take a payment");
}

/// A host that has only what a test gives it.
class BareHost : public DesktopHost {
public:
    using DesktopHost::DesktopHost;

    HostRef Activity() override { return app; }
    DeviceFacts Facts() const override { return {.processorType = processor}; }
    int64_t UptimeMilliseconds() const override { return uptime; }
    // The count is raised before it is returned, so it is nonzero and reads as true.
    bool AttachThread() override { return ++attached; }
    void DetachThread() override { ++detached; }

    // Without an instance the class counts as absent and the lookup throws. With one, a fresh
    // static table offers it under both getter names, so the caller may use either. The getter
    // reads the field when it is called, not when the table is built.
    HostRef FindClass(std::string_view name) override {
        if (!instance) throw Error("no class {}", name);
        const auto statics = std::make_shared<MethodTable>("class");
        for (const char* getter : {"instance", "getInstance"})
            statics->Add(getter, [this] { return HostRef(instance); });
        return statics;
    }

    // The activity exists from the start but has no methods; the instance stays null until a test
    // makes one, and FindClass depends on that.
    std::shared_ptr<MethodTable> app = std::make_shared<MethodTable>("app"), instance;
    std::string processor;
    int64_t uptime = 0;
    int attached = 0, detached = 0;
};

// Puts a BareHost in the engine in place of its host. Script types are not registered here, so a
// test that runs scripts calls RegisterNetPlatformTypes first.
class AnyHost : public TestEngine {
protected:
    // The engine owns the host; the reference is kept to fill its tables and read its counters.
    // Provide hands back the base type, hence the cast.
    BareHost& host =
        static_cast<BareHost&>(engine.Provide<Host>(std::make_unique<BareHost>(folder.Path(), folder.Path())));
};

TEST_F(AnyHost, HasItsAnswersMapped) {
    int type = 0;
    host.app->Add("net", [&] { return type; });
    // The host's 1 and 2 change places, 0 stays, and a number outside that range, such as 7, is
    // treated like 2.
    for (const auto& [given, mapped] : {std::pair{0, 0}, {1, 2}, {2, 1}, {7, 1}}) {
        type = given;
        EXPECT_EQ(static_cast<int>(M::GetInternetReachability("net")), mapped);
    }
    for (const auto& [processor, abi] : Files{{"ARM64 FP", "arm64-v8a"}, {"x86-64", "x86"}, {"ARMv7", "armeabi-v7a"}}) {
        host.processor = processor;
        EXPECT_EQ(M::GetCpuInfo(), abi);
    }
    // Milliseconds are cut to 32 bits first and then divided by 1000, rounding toward zero. 1999
    // gives 1, while 2147483648 wraps to -2147483648 and gives -2147483; dividing first would give
    // 2147483.
    for (const auto& [uptime, seconds] : {std::pair<int64_t, int>{1999, 1}, {2000, 2}, {2147483648, -2147483}}) {
        host.uptime = uptime;
        EXPECT_EQ(M::GetEnvironmentTickCount(), seconds);
    }
}

// Script values keep their types on the way to the host. The string '1' fits the text parameter
// and the table {'x'} arrives as a list, but the number 1 is not turned into a text: that call is
// logged with the position of the argument and gives an empty string.
TEST_F(AnyHost, GetsAScriptsArgumentsAsTheyAre) {
    RegisterNetPlatformTypes(types);
    host.app->Add("Echo", [](const std::string& text, int number, bool flag, const std::vector<std::string>& list) {
        return fmt::format("{} {} {} {}", text, number, flag, list.at(0));
    });
    EXPECT_EQ(RunLua<std::string>("return MobileUtility.CallFunction1('Echo', {'1', 2, false, {'x'}})"), "1 2 false x");
    EXPECT_EQ(RunLua<std::string>("return MobileUtility.CallFunction1('Echo', {1, 2, false, {'x'}})"), "");
    EXPECT_LOGGED("app.Echo: argument 1");
}

// A failed lookup is not remembered. Both calls without an instance log the missing class, so the
// second one searched again, and once the instance exists the same queries reach it without a
// restart.
TEST_F(AnyHost, IsAskedAgainForWhatWasMissing) {
    EXPECT_EQ(M::Call<"GetAndroidSystemMemory">(), -1);
    EXPECT_EQ(M::GetChannel(), "");
    EXPECT_THAT(LogEntriesWith("GetApiInstance:  no class com.qd.utility.api"), SizeIs(2));
    // This query goes to the activity, and it has no fallback: the missing method is raised as an
    // error.
    EXPECT_FAILS(M::Call<"GetAPPVersion">(), "no method \"GetAPPVersion\"");

    int asked = 0;
    host.instance = std::make_shared<MethodTable>("utility");
    // The first answer is empty and is not kept, the second, "store", is. The third call gets
    // "store" without asking, so three calls make two requests.
    host.instance->Add("GetChannel", [&](const HostRef&) { return std::string(++asked == 1 ? "" : "store"); });
    for (const char* channel : {"", "store", "store"}) EXPECT_EQ(M::GetChannel(), channel);
    EXPECT_EQ(asked, 2);
    // Here the instance is found but lacks the method, which gives 0, whereas the missing class
    // gave -1 for the other memory query.
    EXPECT_EQ(M::Call<"GetMaxMemory">(), 0);
    EXPECT_LOGGED("GetMaxMemory:  ");
}

TEST_F(AnyHost, HearsTheEditionsRequestsByNameWithATextOnlyWhenThereIsOne) {
    std::vector<std::string> calls;
    // Each name gets two overloads, without and with a text, so the record tells which one was
    // chosen. Login's channel is not passed on, and an empty text for Pay or ReportEvent selects
    // the overload without one.
    for (const std::string name : {"Login", "Logout", "Pay", "ReportEvent"})
        host.app->Add(name, [&calls, name] { calls.push_back(name); })
            .Add(name, [&calls, name](const std::string& text) { calls.push_back(name + " " + text); });
    SDKRoot& sdk = SDKRoot::Instance();
    sdk.Login("channel");
    sdk.Logout();
    for (const char* text : {"", "6"}) sdk.PayCoin(text);
    for (const char* text : {"", "{}"}) sdk.ReportEventMessage(text);
    EXPECT_THAT(calls, ElementsAre("Login", "Logout", "Pay", "Pay 6", "ReportEvent", "ReportEvent {}"));
}

// The call on the test's own thread attaches nothing. The worker makes two calls and each attaches
// and detaches once, also the one whose resolver throws, so both counters end at 2. A missing
// detach on the error path would show as 1.
TEST_F(AnyHost, HasAWorkerAttachedOnlyWhileItResolves) {
    host.instance = std::make_shared<MethodTable>("resolver");
    host.instance->Add("getAddrByName",
                       [](const std::string& name) { return name.empty() ? throw Error("none") : name; });
    // The resolver returns its input here, so the result shows that the answer is cut at the first
    // semicolon.
    EXPECT_EQ(M::HttpDnsGetIP("1.1.1.1;2.2.2.2"), "1.1.1.1");
    std::jthread([] { EXPECT_EQ(M::HttpDnsGetIP("3.3.3.3") + M::HttpDnsGetIP(""), "3.3.3.3"); }).join();
    EXPECT_EQ(host.attached, 2);
    EXPECT_EQ(host.detached, 2);
    EXPECT_THAT(LogEntriesWith("HttpDnsGetIP: "), SizeIs(1));
}

/// A script's call of the row with a value of each argument's type.
template <class Row, class Result, class... Args>
std::string LuaCall(const Row& row, Result (Row::*)(Args...) const) {
    // Rows without arguments expand the pack to nothing and leave this unused. A type other than
    // these three makes the lambda return void, and the list below no longer compiles, so a row
    // with a new argument type needs a branch here.
    [[maybe_unused]] const auto value = []<class Arg>(std::type_identity<Arg>) {
        if constexpr (std::is_same_v<std::decay_t<Arg>, bool>) return "false";
        if constexpr (std::is_same_v<std::decay_t<Arg>, int>) return "0";
        if constexpr (std::is_same_v<std::decay_t<Arg>, std::string>) return "''";
    };
    // For a row that takes a string and an int the list is "''" and "0", and the call reads
    // MobileUtility.Name('', 0).
    const std::vector<std::string> args{value(std::type_identity<Args>())...};
    return fmt::format("MobileUtility.{}({})", row.name, fmt::join(args, ", "));
}

/// What Lua prints of a row's default.
template <class Value>
std::string Printed(const Value& value) {
    if constexpr (std::is_same_v<Value, std::monostate>)
        return "nil";
    else if constexpr (std::is_same_v<Value, bool>)
        return value ? "true" : "false";
    else
        return fmt::format("{}", value);
}

// Goes through the whole table of rows with an instance that has no methods, so that every forward
// to it fails. A row with a fallback must give it and log under its own label; a row without one
// must raise an error that names the method.
TEST_F(AnyHost, TellsOfEachFailedForwardUnderItsOwnNameAndGivesItsDefault) {
    RegisterNetPlatformTypes(types);
    host.instance = std::make_shared<MethodTable>("everything");
    host.app->Add("getAssets", [this] { return HostRef(host.app); });
    const auto check = [&]<class Row>(const Row& row) {
        const std::string call = LuaCall(row, &Row::operator());
        if constexpr (requires { row.fallback; }) {
            // The inner parentheses cut the call to exactly one value. Without them a call that
            // returns nothing would leave tostring without an argument, which is an error in Lua,
            // instead of printing "nil".
            EXPECT_EQ(RunLua<std::string>(fmt::format("return tostring(({}))", call)), Printed(row.fallback)) << call;
            EXPECT_THAT(LogEntriesWith(fmt::format("{}everything has no method \"{}\"", row.Label(), row.method)),
                        SizeIs(1))
                << call;
            // The comparison is 1 for a row of level Error and 0 for the others, so the count has
            // to match the row's level.
            EXPECT_EQ(ClaimLogged(row.Label()), row.level == LogLevel::Error) << call;
            // The record is emptied so that the next row counts from zero.
            ResetLogRecord();
        } else {
            EXPECT_FAILS(RunLua(call), fmt::format("no method \"{}\"", row.method));
        }
    };
    // The fold over the comma checks the rows one after another, in the order of the table.
    std::apply([&](const auto&... rows) { (check(rows), ...); }, M::kRows);
}

// The match is exact in both directions: a function that is added, dropped or spelled differently
// fails here. HttpDnsInit stands twice because it has two overloads, each registered as a function
// of its own.
TEST_F(AnyHost, OffersScriptsEveryHostCall) {
    RegisterNetPlatformTypes(types);
    std::vector<std::string> names;
    for (const auto& function : types.Find("MobileUtility")->functions) names.push_back(function->name);
    EXPECT_THAT(
        names,
        UnorderedElementsAre(
            "CallFunction", "CallFunction1", "GetInternetReachability", "VantorSDKRequestDynamicPermissions",
            "GetChannel", "HttpDnsGetIP", "GetIMEIOrIDFA", "GetCpuInfo", "GetMobileName", "GetsystemMemorySize",
            "GetOperatingSystem", "GetEnvironmentTickCount", "GetOAIDFromVexo", "GetPlatofrmID", "GetNotchScreenSize",
            "CopyLuaFile", "ReadByteFormStreampath", "UnZipFile", "UnLZMA", "InstallAPK", "installApp", "GetAPPVersion",
            "GetFilesDir", "RestartApp", "GetCNDHTTP", "WriteSoFile", "LoadSOFile", "GetMaxMemory",
            "InitCatchException", "SetAccount", "GetAndroidSystemMemory", "GetAndroidRemianMemory", "GetMobileCarrier",
            "GetNetworkType", "Quit", "CheckPermissionsNeedObtain", "GetDeviceBrand", "GetSafeInset", "HWGetNotchSize",
            "MiuiGetNotchSize", "MZGetNotchSize", "HWHaveNotchInScreen", "OppoHaveNotchInScreen",
            "VivoHaveNotchInScreen", "MiuiHaveNotchInScreen", "MZHaveNotchInScreen", "HttpDnsInit", "HttpDnsInit",
            "HttpDnsSetOpenID", "CopyFile", "KRVUpdateInit", "KRVUpdateDestroy", "KRVInitCustom", "KRVDownloadCustom",
            "KRVGetCustomAPKPath", "CheckNeedUpdate", "StartSaveUpdate"));
}

}  // namespace
}  // namespace tamrel
