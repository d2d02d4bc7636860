#include "core/config/app_config.h"

#include "base/file.h"
#include "base/log.h"
#include "base/path.h"
#include "core/config/config.h"
#include "core/config/deployment.h"
#include "engine/io/http.h"
#include "formats/config_text.h"

namespace tamrel {

std::string AppConfig::ServerUrl = Deployment().serverListUrl;

void AppConfig::GetConfigINI(std::string_view path) {
    if (const std::optional<Bytes> text = ReadPackagedFile(path))
        Within(path, [&] { ReadConfigByString(*text); });
    else
        LogError("{}: the configuration file is missing or cannot be read", path);
}

void AppConfig::ReadConfigByString(ByteView dataList) {
    for (const auto& [key, value] : ReadConfigText(dataList))
        if (!configs.emplace(key, value).second) throw RepeatedConfigKey(key);
}

void AppConfig::ReadConfig() {
    const std::string local = PathUnder(Config::persistentDataPath, configFileName);
    GetConfigINI(FileExists(local) ? local : PathUnder(Config::streamingAssetsPath, configFileName));
}

std::string AppConfig::GetConfigByKey(std::string_view key) {
    const auto found = configs.find(key);
    return found == configs.end() ? "" : found->second;
}

}  // namespace tamrel
