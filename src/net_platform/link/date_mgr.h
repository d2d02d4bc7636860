#pragma once

#include <thread>

#include "engine/scene/component.h"
#include "engine/script/lua_value.h"
#include "net_platform/link/game_clock.h"

namespace tamrel {

class SocketClient;

/// Keeps the server's time, and tells a table the time, the ping and every change of day. It pings from a thread of its
/// own, so the server goes on hearing from a client whose frames have stalled.
class DateMgr : public Component {
public:
    static constexpr int32_t kPing = 1009, kReply = 1010;

    std::string timeShow;  ///< Kept for the scripts.

    /// Pings now and every three seconds. Replies are heard from this client unless an earlier one is still alive.
    void StartPingTime(SocketClient& newClient);

    /// Reports now and every second, once a reply has come.
    void SetLuaTable(LuaTable newTable);

    GameClock& Time() const { return *time; }

private:
    void OnDestroy() override { timeThread = {}; }
    void OneSecond();

    std::shared_ptr<GameClock> time = std::make_shared<GameClock>();
    Ref<SocketClient> client;
    LuaTable table;
    std::jthread timeThread;
};

}  // namespace tamrel
