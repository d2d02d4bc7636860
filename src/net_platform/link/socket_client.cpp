/*
 * Ties a script table to a ServerLink. Each Tick looks for a timeout, calls the table's OnTick,
 * then takes the link's arrivals and delivers the frames before the event. A frame goes to the
 * script handler of its id, or else to OnMessage. Connecting and closing raise a counter that a
 * running delivery watches.
 */
#include "net_platform/link/socket_client.h"

#include "base/log.h"
#include "core/messager.h"
#include "engine/scene/scene_object.h"

namespace tamrel {

template <class... Args>
void SocketClient::CallRequired(const Hook& hook, const Args&... args) const {
    // A missing function is an error only while there is a table. OnDestroy clears both, and then
    // this check lets the call through.
    if (!hook.function && script.table) throw ScriptError("the socket's table has no function \"{}\"", hook.name);
    hook.function.Call(script.table, args...);
}

SocketClient& SocketClient::New(const LuaTable& table) {
    if (!table) throw Error("a socket client needs a table");
    auto& client = SceneObject::New("Net").AddComponent<SocketClient>();
    client.Init(table);
    return client;
}

void SocketClient::Init(const LuaTable& table) {
    script.table = table;
    for (Hook* hook : {&script.onMessage, &script.onConnectSuccess, &script.onConnectFaild, &script.onConnectTimeout,
                       &script.onServerDic, &script.onTick})
        hook->function = table.Get<LuaFunction>(hook->name);
}

void SocketClient::Connect(std::string nodeId, const std::string& host, int port) {
    serverNodeId = std::move(nodeId);
    try {
        // If this throws, iPEndPoint keeps the server of an earlier Connect, and the present
        // connection is left as it is.
        iPEndPoint = Endpoint::Resolve(host, port);
    } catch (const Error&) {
        CallRequired(script.onConnectFaild, kUnresolvedHost);
        throw;
    }
    ReConnect();
}

void SocketClient::ReConnect() {
    if (!iPEndPoint) throw Error("there is no server to go back to before the first Connect");
    ++closings;
    link->Open(*iPEndPoint);
}

void SocketClient::Close() {
    ++closings;
    link->Close();
}

void SocketClient::AddEvent(int32_t msgid, ServerLink::Handler handler) {
    if (ClaimId(msgid)) link->AddHandler(msgid, std::move(handler));
}

void SocketClient::AddScriptEvent(int32_t msgid, const LuaFunction& handler) {
    if (!handler) throw Error("the handler of message {} must be a function", msgid);
    if (ClaimId(msgid)) script.handlers.emplace(msgid, handler);
}

bool SocketClient::ClaimId(int32_t msgid) const {
    // Both places are searched, because the link takes its own ids out of the stream before a
    // script handler could see them.
    const bool taken = script.handlers.contains(msgid) || link->HasHandler(msgid);
    if (taken) LogError("重复添加  事件");
    return !taken;
}

void SocketClient::Tick(const Frame&) {
    if (link->TakeTimeout(kConnectTimeout)) Guard([&] { script.onConnectTimeout.function.Call(script.table); });
    // OnTick runs before the arrivals are taken, so frames still waiting when it calls Close are
    // never delivered.
    Guard([&] { script.onTick.function.Call(script.table); });
    const ServerLink::Arrivals arrivals = link->TakeArrivals();
    Deliver(arrivals.frames);
    if (arrivals.event) Report(*arrivals.event);
}

void SocketClient::Deliver(const std::vector<Bytes>& runs) {
    // A script may call Close or ReConnect while it handles a frame. If the count goes from 3 to
    // 4, the remaining frames belong to a connection that was given up, and they are dropped.
    const int closingsBefore = closings;
    for (ByteView run : runs) {
        while (const auto frame = TakeFrame(run)) {
            Guard([&] { Deliver(*frame); });
            if (closings != closingsBefore) return;
        }
    }
}

void SocketClient::Deliver(const GameFrame& frame) const {
    // The function is copied for the call, so it stays valid if the handler destroys the client
    // and OnDestroy empties the map. Such a handler gets one NetPacket, whereas OnMessage gets the
    // id, the sequence and the body.
    const auto handler = script.handlers.find(frame.msgid);
    if (handler == script.handlers.end())
        CallRequired(script.onMessage, frame.msgid, frame.sequence, frame.body);
    else
        LuaFunction(handler->second).Call(NetPacket::Of(frame));
}

void SocketClient::Report(const ServerLink::Event& event) const {
    using enum ServerLink::Event::Kind;
    const int code = static_cast<int>(event.code);
    switch (event.kind) {
        case Connected: return CallRequired(script.onConnectSuccess);
        case ConnectFailed:
            LogInfo("网络事件 {}    {}", code, event.text);
            return CallRequired(script.onConnectFaild, code);
        case BadFrame: return Log(LogLevel::Error, event.text);
        case Ended:
            // This hook is optional, unlike those that go through CallRequired. Without it the
            // broadcast is left out as well.
            if (!script.onServerDic.function) return;
            script.onServerDic.function.Call(script.table, code, 0);
            return Messager::BroadcastInt(SOCKET_EXCEPTION_EVENTID, code);
    }
}

void SocketClient::OnDestroy() {
    // Others may still share the link, so it is closed here and not left to its destructor.
    Close();
    script = {};
}

}  // namespace tamrel
