#pragma once

#include <cstdint>
#include <string>

namespace tamrel {

class ContentServer;

/// Serves the notices and the server list, and gives the lines of the remote configuration that name them. The
/// client reaches the servers by the address and the port given.
std::string AddLists(ContentServer& content, const std::string& contentUrl, uint16_t gamePort);

}  // namespace tamrel
