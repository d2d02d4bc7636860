#pragma once

#include "engine/scene/component.h"
#include "engine/script/lua_value.h"
#include "net_platform/link/server_link.h"

namespace tamrel {

/// The scripts' connection to the game server. Every frame it hands their table all messages that have arrived, and
/// then at most one connection event.
class SocketClient : public Component {
public:
    static constexpr double kConnectTimeout = 60;
    static constexpr int kUnresolvedHost = 123456;

    /// What `Messager` broadcasts, with the error code, after the table's "OnServerDic".
    static inline int SOCKET_EXCEPTION_EVENTID = 10000;

    /// Makes a client on a new object "Net". The table's functions are looked up now, once.
    static SocketClient& New(const LuaTable& table);

    // Kept for the scripts.
    bool DebugMessageData = false, MissMessageFunc = false;
    std::string serverNodeId;

    /// When the host or the port is no good, the table hears of it at once, and then the caller does.
    void Connect(std::string nodeId, const std::string& host, int port);
    void ReConnect();
    void Close();
    bool GetConnectState() const { return link->IsConnected(); }

    void SendByLua(int32_t msgid, int16_t seq, ByteView body) { link->Send({msgid, seq, body}); }

    /// Takes a message id away from "OnMessage". An id keeps its first handler. This one runs on the socket's thread.
    void AddEvent(int32_t msgid, ServerLink::Handler handler);

    /// As `AddEvent`, but the handler runs on the main thread, in order with the other messages.
    void AddScriptEvent(int32_t msgid, const LuaFunction& handler);

    /// For those who send from another thread. It is closed when the client is destroyed.
    const std::shared_ptr<ServerLink>& Link() const { return link; }

private:
    struct Hook {
        const char* name;
        LuaFunction function;
    };

    struct Script {
        LuaTable table;
        Hook onMessage{"OnMessage"}, onConnectSuccess{"OnConnectSuccess"}, onConnectFaild{"OnConnectFaild"};
        Hook onConnectTimeout{"OnConnectTimeout"}, onServerDic{"OnServerDic"}, onTick{"OnTick"};
        std::map<int32_t, LuaFunction> handlers;
    };

    void Tick(const Frame& frame) override;
    void OnDestroy() override;

    void Init(const LuaTable& table);
    bool ClaimId(int32_t msgid) const;
    void Deliver(const std::vector<Bytes>& runs);
    void Deliver(const GameFrame& frame) const;
    void Report(const ServerLink::Event& event) const;

    template <class... Args>
    void CallRequired(const Hook& hook, const Args&... args) const;

    std::shared_ptr<ServerLink> link = std::make_shared<ServerLink>();
    std::optional<Endpoint> iPEndPoint;
    Script script;
    int closings = 0;  ///< Tells a delivery that a script has dropped the frames that it still holds.
};

}  // namespace tamrel
