#pragma once

#include "engine/host/host_object.h"

namespace tamrel {

/// Without trailing slashes.
struct HostFolders {
    std::string data;             ///< The installed app.
    std::string streamingAssets;  ///< What is packaged with it; read only.
    std::string persistentData;   ///< Writable, and kept between runs.
};

struct DeviceFacts {
    std::string model;
    std::string operatingSystem;
    std::string processorType;
    int memoryMegabytes = 0;
};

/// The platform that the client runs on. The program provides one to the engine as the service `Host`; a port to
/// another platform is another implementation of this class.
class Host {
public:
    virtual ~Host() = default;

    virtual HostFolders Folders() const = 0;
    virtual DeviceFacts Facts() const = 0;
    virtual int64_t UptimeMilliseconds() const = 0;

    /// The object that stands for the running app; null when there is none.
    virtual HostRef Activity() = 0;

    /// The class with this full name, whose methods are the static ones. Like the next two, it fails when there is
    /// no such class.
    virtual HostRef FindClass(std::string_view className) = 0;
    virtual HostRef NewObject(std::string_view className, std::span<const HostValue> arguments) = 0;
    virtual HostValue StaticField(std::string_view className, std::string_view field) = 0;

    /// A thread other than the main one may call host objects only between these two.
    virtual bool AttachThread() { return true; }
    virtual void DetachThread() {}

    virtual bool HasPermission(std::string_view permission) const = 0;

    /// Asks the user; the outcome is not reported.
    virtual void RequestPermission(std::string_view permission) = 0;

    virtual void OpenStorePage(std::string_view appId) = 0;
};

}  // namespace tamrel
