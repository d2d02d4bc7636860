#include "net_platform/utility/mobile_utility.h"

#include "base/scope_exit.h"
#include "engine/host/host.h"
#include "engine/scene/engine.h"
#include "net_platform/utility/host_classes.h"
#include "net_platform/utility/host_links.h"

namespace tamrel {
namespace {

using enum HostPart;

HostRef RequireActivity() {
    HostRef activity = MobileUtility::GetCurrentActivity();
    if (!activity) throw Error("the host has no activity");
    return activity;
}

template <class Result = void, class... Args>
Result CallApp(std::string_view method, const Args&... args) {
    HostLinks::Current().Get(AssetManager);
    HostLinks::Current().Get(Utility);
    return RequireActivity()->Call<Result>(method, args...);
}

template <class Result>
Result AskAboutNotch(std::string_view query) {
    return HostCall<Result>{fmt::format("{}: ", query)}(Helper, query, Activity);
}

}  // namespace

HostRef MobileUtility::GetCurrentActivity() {
    return HostLinks::Current().Get(Activity);
}

std::string MobileUtility::CallFunction(Text functionName, Text json) {
    const HostValue argument = json;
    return CallFunction1(functionName, {&argument, json.empty() ? 0U : 1U});
}

std::string MobileUtility::CallFunction1(Text functionName, std::span<const HostValue> args) {
    return HostCall<std::string>{"", LogLevel::Error}.Run(
        [&] { return HostObject::ResultAs<std::string>(functionName, RequireActivity()->Invoke(functionName, args)); });
}

NetworkReachability MobileUtility::GetInternetReachability(Text functionName) {
    const int type = HostCall<int>{"", LogLevel::Error}.Run([&] { return RequireActivity()->Call<int>(functionName); });
    if (type == 0) return NetworkReachability::NotReachable;
    return type == 1 ? NetworkReachability::LocalNetwork : NetworkReachability::CarrierNetwork;
}

void MobileUtility::VantorSDKRequestDynamicPermissions() {
    if (const HostRef activity = GetCurrentActivity()) activity->Call("VantorSDKRequestDynamicPermissions");
}

void MobileUtility::installApp(Text path) {
    CallApp("installApp", path);
}

std::string MobileUtility::GetAPPVersion() {
    return CallApp<std::string>("GetAPPVersion");
}

std::string MobileUtility::GetFilesDir() {
    return CallApp<std::string>("GetFilesDir");
}

void MobileUtility::RestartApp() {
    CallApp("RestartApp");
}

std::string MobileUtility::GetCNDHTTP() {
    return CallApp<std::string>("GetCNDHTTP");
}

void MobileUtility::WriteSoFile(Text path, Text fileName) {
    CallApp("WriteSoFile", path, fileName);
}

void MobileUtility::LoadSOFile(Text path) {
    CallApp("LoadSoFile", path);
}

int MobileUtility::GetMaxMemory() {
    return HostCall<int>{"GetMaxMemory:  ", LogLevel::Error}(Utility, "GetMaxMemory", Activity);
}

void MobileUtility::InitCatchException() {
    HostCall<>{"InitCatchException:  "}(Utility, "InitCatchException", Activity);
}

void MobileUtility::SetAccount(Text account) {
    HostCall<>{"SetAccount:  "}(Utility, "SetAccount", account);
}

int MobileUtility::GetAndroidSystemMemory() {
    return HostCall<int>{"GetAndroidSystemMemory: ", LogLevel::Info, -1}(Utility, "GetAndroidSystemMemory", Activity);
}

int MobileUtility::GetAndroidRemianMemory() {
    return HostCall<int>{"GetAndroidRemianMemory: ", LogLevel::Info, -1}(Utility, "GetAndroidRemianMemory", Activity);
}

std::string MobileUtility::GetMobileCarrier() {
    return HostCall<std::string>{"GetMobileCarrier: "}(Utility, "GetMobileCarrier", Activity);
}

std::string MobileUtility::GetNetworkType() {
    return HostCall<std::string>{"GetNetworkType: "}(Utility, "GetNetworkType", Activity);
}

void MobileUtility::Quit() {
    HostCall<>{"Quit: "}(Utility, "MobileQuit");
}

void MobileUtility::CheckPermissionsNeedObtain() {
    HostCall<>{"CheckPermissionsNeedObtain: "}(Utility, "CheckPermissionsNeedObtain", Activity);
}

std::string MobileUtility::GetChannel() {
    std::string& channel = HostLinks::Current().channel;
    if (channel.empty()) channel = HostCall<std::string>{"GetChannel: "}(Utility, "GetChannel", Activity);
    return channel;
}

std::string MobileUtility::GetDeviceBrand() {
    return HostCall<std::string>{"GetDeviceBrand: "}(Helper, "GetDeviceBrand");
}

// clang-format off
std::string MobileUtility::GetSafeInset() { return AskAboutNotch<std::string>("GetSafeInset"); }
int MobileUtility::HWGetNotchSize() { return AskAboutNotch<int>("HWGetNotchSize"); }
int MobileUtility::MiuiGetNotchSize() { return AskAboutNotch<int>("MiuiGetNotchSize"); }
int MobileUtility::MZGetNotchSize() { return AskAboutNotch<int>("MZGetNotchSize"); }
bool MobileUtility::HWHaveNotchInScreen() { return AskAboutNotch<bool>("HWHaveNotchInScreen"); }
bool MobileUtility::OppoHaveNotchInScreen() { return AskAboutNotch<bool>("OppoHaveNotchInScreen"); }
bool MobileUtility::VivoHaveNotchInScreen() { return AskAboutNotch<bool>("VivoHaveNotchInScreen"); }
bool MobileUtility::MiuiHaveNotchInScreen() { return AskAboutNotch<bool>("MiuiHaveNotchInScreen"); }
bool MobileUtility::MZHaveNotchInScreen() { return AskAboutNotch<bool>("MZHaveNotchInScreen"); }
// clang-format on

void MobileUtility::HttpDnsInit(Text appID, bool debug, int timeout) {
    HostCall<>{"HttpDnsInit: "}(Resolver, "init", Activity, appID, debug, timeout);
}

void MobileUtility::HttpDnsInit(Text appID, int dnsid, Text dnskey, bool debug, int timeout) {
    HostCall<>{"HttpDnsInit: "}(Resolver, "init", Activity, appID, dnsid, dnskey, debug, timeout);
}

bool MobileUtility::HttpDnsSetOpenID(Text openID) {
    return HostCall<bool>{"HttpDnsSetOpenID: "}(Resolver, "JXSetDnsOpenId", openID);
}

std::string MobileUtility::HttpDnsGetIP(Text domain) {
    Host* guestOf = HostLinks::Current().OnMainThread() ? nullptr : &Service<Host>();
    if (guestOf && !guestOf->AttachThread()) return "";
    const ScopeExit detach([&] {
        if (guestOf) guestOf->DetachThread();
    });
    const std::string addresses = HostCall<std::string>{"HttpDnsGetIP: "}(Resolver, "getAddrByName", domain);
    return addresses.substr(0, addresses.find(';'));
}

std::string MobileUtility::GetIMEIOrIDFA() {
    return HostCall<std::string>{"GetIMEIOrIDFA:  "}.Run([]() -> std::string {
        const HostValue field = Service<Host>().StaticField(host_classes::kContext, "TELEPHONY_SERVICE");
        const auto serviceName = HostObject::ResultAs<std::string>("TELEPHONY_SERVICE", field);
        const HostRef activity = GetCurrentActivity();
        if (!activity || serviceName.empty()) return "";
        const auto telephony = activity->Call<HostRef>("getSystemService", serviceName);
        if (!telephony) throw Error("the host has no service \"{}\"", serviceName);
        return telephony->Call<std::string>("getDeviceId");
    });
}

std::string MobileUtility::GetCpuInfo() {
    const std::string type =
        HostCall<std::string>{"GetCpuInfo:  "}.Run([] { return ToLower(Service<Host>().Facts().processorType); });
    if (type.find("arm64") != type.npos) return "arm64-v8a";
    return type.find("x86") != type.npos ? "x86" : "armeabi-v7a";
}

std::string MobileUtility::GetMobileName() {
    return Service<Host>().Facts().model;
}

int MobileUtility::GetsystemMemorySize() {
    return Service<Host>().Facts().memoryMegabytes;
}

std::string MobileUtility::GetOperatingSystem() {
    return Service<Host>().Facts().operatingSystem;
}

int MobileUtility::GetEnvironmentTickCount() {
    return static_cast<int32_t>(Service<Host>().UptimeMilliseconds()) / 1000;
}

}  // namespace tamrel
