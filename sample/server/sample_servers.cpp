/*
 * Sets up the two servers, puts a faulty link before each when there is a seed, and works out the
 * addresses that the client is to use. These go into the remote configuration on the content
 * server and into the app's `ConfigINI.ini`, which leads the client to the remote one. The
 * constructor's steps build on each other, so their order matters.
 */
#include "server/sample_servers.h"

#include <filesystem>

#include <fmt/core.h>

#include "base/file.h"
#include "formats/config_text.h"
#include "server/lists.h"

namespace tamrel {
namespace {

namespace fs = std::filesystem;

// The client must take every fault in its stride: fetch again, or offer to log in again.
constexpr FaultPlan kContentFaults{.name = "content link",
                                   .spoiled = 400,
                                   .stallPercent = 10,
                                   .cutPercent = 10,
                                   .resetPercent = 10,
                                   .longestCut = 4000};
// Only in the first logins, where the tour knows to try again. Cut in the middle of the first answer.
constexpr FaultPlan kGameFaults{
    .name = "game link", .spoiled = 2, .stallPercent = 50, .cutPercent = 50, .longestCut = 20};

// Takes the plan by value, so the shared constants stay as they are.
FaultPlan WithSeed(FaultPlan plan, uint32_t seed) {
    plan.seed = seed;
    return plan;
}

}  // namespace

SampleServers::SampleServers(const std::string& packed, std::optional<uint32_t> faultSeed)
    : content(packed + "/server"), packed(packed) {
    if (faultSeed) {
        contentLink = std::make_unique<FaultyLink>(content.Port(), WithSeed(kContentFaults, *faultSeed));
        gameLink = std::make_unique<FaultyLink>(game.Port(), WithSeed(kGameFaults, *faultSeed));
    }
    contentUrl = contentLink ? fmt::format("http://127.0.0.1:{}", contentLink->Port()) : content.Url();
    gamePort = gameLink ? gameLink->Port() : game.Port();
    // `RemoteConfig` reads both addresses and also adds the two lists, so it comes after the lines
    // that set them and before the server starts to answer.
    content.Add("/config.ini", RemoteConfig());
    content.Start();
}

void SampleServers::InstallApp(const std::string& app, const std::string& moreConfig) const {
    fs::remove_all(app);
    fs::create_directories(app);
    fs::copy(packed + "/app", app, fs::copy_options::recursive);
    // Written after the copy, so that this text stands even if the packed app brings a file of
    // that name.
    WriteFile(app + "/ConfigINI.ini", fmt::format("CONFIG_URL={}/config.ini\n{}", contentUrl, moreConfig));
}

std::string SampleServers::RemoteConfig() {
    const Bytes packedConfig = ReadFile(packed + "/server/config.ini");
    std::string config = fmt::format("ANDROID_CDN={}/\n", contentUrl);
    // The packed `ANDROID_CDN` is skipped because the first line already gives this run's address;
    // the other keys pass through unchanged.
    for (const auto& [key, value] : ReadConfigText(packedConfig))
        if (key != "ANDROID_CDN") config += fmt::format("{}={}\n", key, value);
    return config + AddLists(content, contentUrl, gamePort);
}

}  // namespace tamrel
