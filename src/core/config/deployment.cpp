/*
 * Holds the deployment values in force and replaces them from the app folder's settings. `Load`
 * fills local copies, checks them, and only then publishes them to `current`, the limits and
 * `AppConfig`, so an error on the way leaves all three as they were.
 */
#include "core/config/deployment.h"

#include <algorithm>

#include "base/limits.h"
#include "core/config/app_config.h"
#include "core/config/settings_file.h"

namespace tamrel {
namespace {

Deployment current;

// Space to '~' is the whole printable ASCII range, so bytes and characters count the same.
void RequirePrintable(std::string_view path, std::string_view setting, std::string_view text, size_t length) {
    if (text.size() != length || !std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; }))
        throw Error("{}: setting \"{}\" must be {} printable ASCII characters", path, setting, length);
}

}  // namespace

const Deployment& Deployment::Current() {
    return current;
}

void Deployment::Load(const std::string& appFolder) {
    const std::string path = appFolder + "/settings.json";
    // Starts from the defaults, not from `current`: a setting that the file leaves out goes back
    // to its default, even on a second load.
    Deployment read;
    std::vector<std::pair<std::string, std::string>> substitutions;
    Limits limits;
    SettingsFile()
        .Setting("appId", read.appId)
        .Setting("appKey", read.appKey)
        .Setting("salt", read.salt)
        .Setting("tripleDesIv", read.tripleDesIv)
        .Setting("serverListUrl", read.serverListUrl)
        .Setting("descrambler", substitutions)
        .Setting("unpackedBytes", limits.unpackedBytes)
        .Setting("gameFrameBytes", limits.gameFrameBytes)
        .Setting("queuedFrameBytes", limits.queuedFrameBytes)
        .Setting("responseBytes", limits.responseBytes)
        .Setting("pictureSide", limits.pictureSide)
        .Setting("stallSeconds", limits.stallSeconds)
        .Read(path);
    RequirePrintable(path, "salt", read.salt, 13);
    RequirePrintable(path, "tripleDesIv", read.tripleDesIv, 8);
    // The pair ["abcd", "x"] becomes the group "abcd" with the replacement "x"; the file's order
    // is kept.
    for (const auto& [group, replacement] : substitutions) read.descrambler.push_back({group, replacement});

    if (limits.pictureSide <= 0 || limits.stallSeconds <= 0)
        throw Error("{}: settings \"pictureSide\" and \"stallSeconds\" must be above 0", path);

    current = std::move(read);
    Limits::Set(limits);
    // Runs without a settings file too, and then gives the default address.
    AppConfig::ServerUrl = current.serverListUrl;
}

}  // namespace tamrel
