#include "net_platform/desktop/host_settings.h"

#include "base/error.h"
#include "core/config/settings_file.h"

namespace tamrel {

HostSettings HostSettings::Read(const std::string& appFolder) {
    const std::string path = appFolder + "/host.json";
    HostSettings read;
    SettingsFile()
        .Setting("appVersion", read.appVersion)
        .Setting("network", read.network)
        .Setting("carrier", read.carrier)
        .Setting("channel", read.channel)
        .Setting("brand", read.brand)
        .Setting("deviceId", read.deviceId)
        .Setting("cdnUrl", read.cdnUrl)
        .Setting("notch", read.notch)
        .Setting("deniedPermissions", read.deniedPermissions)
        .Setting("account", read.account)
        .Read(path);
    if (read.network != "wifi" && read.network != "mobile" && read.network != "none")
        throw Error(R"({}: setting "network" must be "wifi", "mobile" or "none", got "{}")", path, read.network);
    return read;
}

}  // namespace tamrel
