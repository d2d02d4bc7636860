#pragma once

#include <memory>
#include <optional>
#include <string>

#include "server/content_server.h"
#include "server/faulty_link.h"
#include "server/game_server.h"

namespace tamrel {

/// The sample's content server and game server on free loopback ports, serving a packed sample ("sample/packed").
/// With a seed, the client reaches both through links that stall, cut and reset some connections.
class SampleServers {
public:
    explicit SampleServers(const std::string& packed, std::optional<uint32_t> faultSeed = std::nullopt);

    /// Fills `app` with the packed app folder and a configuration that points at these servers, with further lines.
    void InstallApp(const std::string& app, const std::string& moreConfig = "") const;

    ContentServer content;

private:
    /// The packed one, with this run's addresses.
    std::string RemoteConfig();

    const std::string packed;
    const GameServer game;
    std::unique_ptr<FaultyLink> contentLink, gameLink;
    std::string contentUrl;  ///< As the client reaches it.
    uint16_t gamePort = 0;   ///< Likewise.
};

}  // namespace tamrel
