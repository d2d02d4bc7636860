#pragma once

#include "base/callback.h"
#include "base/text.h"
#include "engine/host/host.h"
#include "engine/io/job_pool.h"
#include "net_platform/desktop/host_settings.h"

namespace tamrel {

class MethodTable;

/// Stands in for a phone. It answers from the real machine where that has a meaning, and from its settings otherwise.
/// What it cannot do (install a package, load a library, pay, reach a store) it logs as a warning, and never reports
/// as done.
class DesktopHost : public Host {
public:
    /// Reads the app folder's "host.json".
    DesktopHost(const std::string& appFolder, const std::string& dataFolder);

    /// A change counts from the next call on.
    HostSettings settings;

    /// What "RestartApp" does. As made, it quits after this frame and starts the process again.
    Action restart;

    HostFolders Folders() const override { return folders; }
    DeviceFacts Facts() const override;
    int64_t UptimeMilliseconds() const override;

    HostRef Activity() override { return activity; }
    HostRef FindClass(std::string_view className) override;
    HostRef NewObject(std::string_view className, std::span<const HostValue> arguments) override;
    HostValue StaticField(std::string_view className, std::string_view field) override;

    bool HasPermission(std::string_view permission) const override;
    void RequestPermission(std::string_view permission) override;
    void OpenStorePage(std::string_view appId) override;

private:
    using Text = const std::string&;
    using Object = const HostRef&;

    static void Cannot(std::string_view what);

    MethodTable& AddClass(std::string_view className);

    /// Adds a class whose static method `getter` gives its one instance, and gives that instance.
    MethodTable& AddSingleton(std::string_view className, const char* getter);

    void AddAppMethods(MethodTable& methods);
    void AddSdkMethods(MethodTable& methods);
    void AddDeviceMethods(MethodTable& methods);
    void AddFileMethods(MethodTable& methods);
    void AddStoreMethods(MethodTable& methods);
    void AddNotchMethods(MethodTable& methods);
    void AddResolverMethods(MethodTable& methods);
    void AddScreenClasses();

    HostFolders folders;
    HostRef activity;
    TextMap<HostRef> classes;
    std::unique_ptr<JobPool> copier;  ///< Made on first need.
};

}  // namespace tamrel
