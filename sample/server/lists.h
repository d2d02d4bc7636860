#pragma once

#include <cstdint>
#include <string>

namespace tamrel {

class ContentServer;

/// Serves the notices and the server list, and gives the lines of the remote configuration that name them.
std::string AddLists(ContentServer& content, uint16_t gamePort);

}  // namespace tamrel
