#include <fmt/format.h>

#include "base/path.h"
#include "engine/host/crash_reporter.h"
#include "engine/host/method_table.h"
#include "engine/scene/engine.h"
#include "net_platform/desktop/desktop_host.h"
#include "net_platform/desktop/machine.h"
#include "net_platform/desktop/unpack.h"
#include "net_platform/utility/host_classes.h"

namespace tamrel {

void DesktopHost::AddDeviceMethods(MethodTable& methods) {
    // Memory is in megabytes, and a desktop process may use all of it. Crashes are caught from the start.
    methods.Add("GetMaxMemory", [](Object) { return machine::TotalMegabytes(); })
        .Add("GetAndroidSystemMemory", [](Object) { return machine::TotalMegabytes(); })
        .Add("GetAndroidRemianMemory", [](Object) { return machine::AvailableMegabytes(); })
        .Add("InitCatchException", [](Object) {})
        .Add("SetAccount", [](Text account) { CrashReporter::SetUserId(account); })
        .Add("GetMobileCarrier", [this](Object) { return settings.carrier; })
        .Add("GetNetworkType", [this](Object) { return settings.network; })
        .Add("GetChannel", [this](Object) { return settings.channel; })
        .Add("CheckPermissionsNeedObtain", [this](Object) { activity->Call("VantorSDKRequestDynamicPermissions"); })
        .Add("MobileQuit", [] { Engine::Current().Quit(0); });
}

void DesktopHost::AddFileMethods(MethodTable& methods) {
    const auto fromPackage = [this](auto write) {
        return [this, write](Object, Text name, Text destination, bool replace) {
            write(PathUnder(folders.streamingAssets, name), destination, replace);
            return true;
        };
    };
    const auto copyInBackground = [this](Text source, Text destination, bool replace) {
        if (!copier) copier = std::make_unique<JobPool>(1);
        copier->Post([=] { CopyWholeFile(source, destination, replace); });
    };

    methods.Add("CopyFile", fromPackage(CopyWholeFile))
        .Add("CopyFileThread", fromPackage(copyInBackground))
        .Add("UnZipFile", fromPackage(UnpackZip))
        .Add("UnLZMA", fromPackage(UnpackLzma));
}

void DesktopHost::AddStoreMethods(MethodTable& methods) {
    const auto noStore = [] { Cannot("reach an app store"); };
    const auto download = [=](Text, Text) {
        noStore();
        return false;
    };

    methods.Add("InstallAPK", [this](Object, Text path) { activity->Call("installApp", path); })
        .Add("initSelfUpdateSDK", [=](Object, Text) { noStore(); })
        .Add("initCustomDownLoader", [=](Object) { noStore(); })
        .Add("startDownload", download)
        .Add("GetApkPath", [=](Text) { noStore(); })
        .Add("CheckNeedUpdate", noStore)
        .Add("StartSaveUpdate", [=](bool) { noStore(); })
        .Add("DestroyUpdate", [] {});
}

void DesktopHost::AddNotchMethods(MethodTable& methods) {
    // The safe inset is left, top, right and bottom, in pixels.
    methods.Add("GetDeviceBrand", [this] { return settings.brand; }).Add("GetSafeInset", [this](Object) {
        return fmt::format("{},0,0,0", settings.notch);
    });
    for (const std::string maker : {"HW", "Miui", "MZ"})
        methods.Add(maker + "GetNotchSize", [this](Object) { return settings.notch; });
    for (const std::string maker : {"HW", "Oppo", "Vivo", "Miui", "MZ"})
        methods.Add(maker + "HaveNotchInScreen", [this](Object) { return settings.notch > 0; });
}

void DesktopHost::AddResolverMethods(MethodTable& methods) {
    // The system's resolver needs no set-up, and has no use for the player's id.
    methods.Add("init", [](Object, Text, bool, int) {})
        .Add("init", [](Object, Text, int, Text, bool, int) {})
        .Add("JXSetDnsOpenId", [](Text) { return false; })
        .Add("getAddrByName", [](Text name) { return fmt::format("{}", fmt::join(machine::Resolve(name), ";")); });
}

void DesktopHost::AddScreenClasses() {
    const auto brightness = std::make_shared<MethodTable>(std::string(host_classes::kBrightness));
    brightness->Add("setAppScreenBrightness",
                    [](int level) { Cannot(fmt::format("set the screen's brightness to {}", level)); });
    AddClass(host_classes::kBrightness).Add("getInstance", [brightness](Text) { return HostRef(brightness); });

    // A desktop has no gallery to tell, so the log says where the pictures are.
    const auto scanFile = [](Object, const std::vector<std::string>& paths, std::monostate, std::monostate) {
        for (Text path : paths) LogInfo("a picture has been saved as {}", path);
    };
    AddClass(host_classes::kMediaScanner).Add("scanFile", scanFile);
}

}  // namespace tamrel
