#pragma once

#include <string>

#include "server/content_server.h"
#include "server/game_server.h"

namespace tamrel {

/// The sample's content server and game server on free loopback ports, serving a packed sample ("sample/packed").
class SampleServers {
public:
    explicit SampleServers(const std::string& packed);

    /// Fills `app` with the packed app folder and a configuration that points at these servers, with further lines.
    void InstallApp(const std::string& app, const std::string& moreConfig = "") const;

private:
    /// The packed one, with this run's addresses.
    std::string RemoteConfig();

    const std::string packed;
    ContentServer content;
    const GameServer game;
};

}  // namespace tamrel
