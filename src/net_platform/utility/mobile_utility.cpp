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

}  // namespace

HostValue CallAppMethod(std::string_view method, std::span<const HostValue> arguments) {
    HostLinks::Current().Get(AssetManager);
    HostLinks::Current().Get(Utility);
    return RequireActivity()->Invoke(method, arguments);
}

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

std::string MobileUtility::GetChannel() {
    std::string& channel = HostLinks::Current().channel;
    if (channel.empty()) channel = HostCall<std::string>{"GetChannel: "}(Utility, "GetChannel", Activity);
    return channel;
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
