#include "resources/update/my_download.h"

#include <atomic>

#include "base/interrupt.h"
#include "base/path.h"
#include "core/config/config.h"
#include "engine/io/curl_easy.h"
#include "engine/scene/engine.h"

namespace tamrel {
namespace {

std::string TemporaryFolder() {
    return Config::PlatformFolder() + "/.incoming";
}

}  // namespace

void MyDownload::CurlGlobalInit() {
    InitCurl();
}

std::string MyDownload::Address(std::string_view base, std::string_view fileName, int64_t version) {
    std::string url(base);
    for (const char c : fileName) {
        const auto byte = static_cast<uint8_t>(c);
        if (byte <= ' ' || byte > '~' || c == '#' || c == '?' || c == '%')
            url += fmt::format("%{:02X}", byte);
        else
            url += c;
    }
    return url + std::to_string(version);
}

HttpRequest MyDownload::FileRequest(std::string url, FileOrder saveTo) {
    return {.url = std::move(url), .timeout = 10000, .stallTimeout = kStallTimeout, .saveTo = std::move(saveTo)};
}

bool MyDownload::AppIsRunning() {
    return !Interrupted() && !Engine::Current().ExitCode();
}

std::string MyDownload::NewTemporaryPath() {
    static std::atomic<uint64_t> count;
    return fmt::format("{}/{}{}", TemporaryFolder(), ++count, FileReplacement::kSuffix);
}

void MyDownload::RemoveTemporaries() {
    const std::string folder = TemporaryFolder();
    for (const std::string& name : ListFiles(folder)) RemoveFile(PathUnder(folder, name));
}

}  // namespace tamrel
