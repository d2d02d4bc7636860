#include "core/config/deployment.h"

#include <algorithm>

#include "core/config/app_config.h"
#include "core/config/settings_file.h"

namespace tamrel {
namespace {

Deployment current;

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
    Deployment read;
    std::vector<std::pair<std::string, std::string>> substitutions;
    SettingsFile()
        .Setting("appId", read.appId)
        .Setting("appKey", read.appKey)
        .Setting("salt", read.salt)
        .Setting("tripleDesIv", read.tripleDesIv)
        .Setting("serverListUrl", read.serverListUrl)
        .Setting("descrambler", substitutions)
        .Read(path);
    RequirePrintable(path, "salt", read.salt, 13);
    RequirePrintable(path, "tripleDesIv", read.tripleDesIv, 8);
    for (const auto& [group, replacement] : substitutions) read.descrambler.push_back({group, replacement});

    current = std::move(read);
    AppConfig::ServerUrl = current.serverListUrl;
}

}  // namespace tamrel
