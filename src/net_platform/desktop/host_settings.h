#pragma once

#include <string>
#include <vector>

namespace tamrel {

/// What the desktop host answers where the machine has no answer of its own. The app folder's "host.json" sets it
/// under these names.
struct HostSettings {
    std::string appVersion = "1.0.0";
    std::string network = "wifi";  ///< "wifi", "mobile" or "none"
    std::string carrier;
    std::string channel = "desktop";
    std::string brand = "desktop";
    std::string deviceId;
    std::string cdnUrl;
    int notch = 0;  ///< Its depth in pixels; 0 for none.
    std::vector<std::string> deniedPermissions;
    std::string account = "player";  ///< Who logs in; with an empty one the login fails.

    /// Without the file the defaults hold. A mistake is an error that names the file and the setting.
    static HostSettings Read(const std::string& appFolder);
};

}  // namespace tamrel
