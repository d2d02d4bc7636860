#include "server/sample_servers.h"

#include <filesystem>

#include <fmt/core.h>

#include "base/file.h"
#include "formats/config_text.h"
#include "server/lists.h"

namespace tamrel {

namespace fs = std::filesystem;

SampleServers::SampleServers(const std::string& packed) : packed(packed), content(packed + "/server") {
    content.Add("/config.ini", RemoteConfig());
    content.Start();
}

void SampleServers::InstallApp(const std::string& app, const std::string& moreConfig) const {
    fs::remove_all(app);
    fs::create_directories(app);
    fs::copy(packed + "/app", app, fs::copy_options::recursive);
    WriteFile(app + "/ConfigINI.ini", fmt::format("CONFIG_URL={}/config.ini\n{}", content.Url(), moreConfig));
}

std::string SampleServers::RemoteConfig() {
    const Bytes packedConfig = ReadFile(packed + "/server/config.ini");
    std::string config = fmt::format("ANDROID_CDN={}/\n", content.Url());
    for (const auto& [key, value] : ReadConfigText(packedConfig))
        if (key != "ANDROID_CDN") config += fmt::format("{}={}\n", key, value);
    return config + AddLists(content, game.Port());
}

}  // namespace tamrel
