#include "net_platform/desktop/desktop_host.h"

#include <filesystem>

#include "engine/host/method_table.h"
#include "engine/host/process.h"
#include "engine/scene/engine.h"
#include "net_platform/desktop/machine.h"
#include "net_platform/utility/host_classes.h"

namespace tamrel {
namespace {

std::string FullPath(const std::string& folder) {
    return (std::filesystem::absolute(folder) / "").lexically_normal().parent_path().string();
}

void QuitAndStartAgain() {
    LogInfo("the app restarts");
    RestartProcessOnExit();
    Engine::Current().Quit(0);
}

}  // namespace

DesktopHost::DesktopHost(const std::string& appFolder, const std::string& dataFolder)
    : settings(HostSettings::Read(appFolder)),
      restart(&QuitAndStartAgain),
      folders{FullPath(appFolder), FullPath(appFolder), FullPath(dataFolder)} {
    const auto app = std::make_shared<MethodTable>("the activity");
    AddAppMethods(*app);
    AddSdkMethods(*app);
    activity = app;

    MethodTable& utility = AddSingleton(host_classes::kUtility, "instance");
    AddDeviceMethods(utility);
    AddFileMethods(utility);
    AddStoreMethods(utility);
    AddNotchMethods(AddSingleton(host_classes::kHelper, "instance"));
    AddResolverMethods(AddSingleton(host_classes::kResolver, "getInstance"));
    AddScreenClasses();
}

MethodTable& DesktopHost::AddClass(std::string_view className) {
    const auto statics = std::make_shared<MethodTable>(std::string(className));
    classes.emplace(className, statics);
    return *statics;
}

MethodTable& DesktopHost::AddSingleton(std::string_view className, const char* getter) {
    const auto instance = std::make_shared<MethodTable>(std::string(className));
    AddClass(className).Add(getter, [instance] { return HostRef(instance); });
    return *instance;
}

void DesktopHost::Cannot(std::string_view what) {
    LogWarning("the desktop host cannot {}", what);
}

DeviceFacts DesktopHost::Facts() const {
    return machine::Facts();
}

int64_t DesktopHost::UptimeMilliseconds() const {
    return machine::UptimeMilliseconds();
}

HostRef DesktopHost::FindClass(std::string_view className) {
    const auto found = classes.find(className);
    if (found == classes.end()) throw Error("the desktop host has no class \"{}\"", className);
    return found->second;
}

HostRef DesktopHost::NewObject(std::string_view className, std::span<const HostValue>) {
    // No class here has state of its own in an instance, so the class serves as one.
    return FindClass(className);
}

HostValue DesktopHost::StaticField(std::string_view className, std::string_view field) {
    if (className == host_classes::kContext && field == "TELEPHONY_SERVICE") return std::string("phone");
    throw Error("the desktop host has no field \"{}\" in \"{}\"", field, className);
}

bool DesktopHost::HasPermission(std::string_view permission) const {
    return std::ranges::count(settings.deniedPermissions, permission) == 0;
}

void DesktopHost::RequestPermission(std::string_view permission) {
    if (!HasPermission(permission)) Cannot(fmt::format("ask for {}: host.json denies it", permission));
}

void DesktopHost::OpenStorePage(std::string_view appId) {
    Cannot(fmt::format("open the store page of the app {}", appId));
}

}  // namespace tamrel
