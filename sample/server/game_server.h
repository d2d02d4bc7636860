#pragma once

#include <cstdint>
#include <memory>

namespace tamrel {

/// Serves a `GameWorld` on a free loopback port, from a thread of its own, for as long as it lives.
class GameServer {
public:
    GameServer();
    ~GameServer();

    uint16_t Port() const;

private:
    class Loop;
    std::unique_ptr<Loop> loop;
};

}  // namespace tamrel
