/*
 * Registers the link's types under the names that scripts use. These strings are the scripts'
 * interface and differ in places from the C++ names, so changing one breaks the scripts that use
 * it.
 */
#include "net_platform/link/types.h"

#include "engine/object/type_builder.h"
#include "net_platform/link/date_mgr.h"
#include "net_platform/link/socket_client.h"

namespace tamrel {

void RegisterLinkTypes(Registry& types) {
    types.Record<NetPacket>("NetPacket")
        .Property("length", &NetPacket::length)
        .Property("msgid", &NetPacket::msgid)
        .Property("sequence", &NetPacket::sequence)
        .Property("msgData", &NetPacket::msgData);

    // The scripts' AddEvent is AddScriptEvent, which keeps Lua handlers on the main thread. The
    // C++ AddEvent is not offered, because its handlers run on the socket's thread.
    types.Component<SocketClient>("SocketClient")
        .StaticProperty("SOCKET_EXCEPTION_EVENTID", &SocketClient::SOCKET_EXCEPTION_EVENTID)
        .Property("DebugMessageData", &SocketClient::DebugMessageData)
        .Property("MissMessageFunc", &SocketClient::MissMessageFunc)
        .Function("New", &SocketClient::New, "table")
        .Method("Connect", &SocketClient::Connect, "serverNodeId", "host", "port")
        .Method("ReConnect", &SocketClient::ReConnect)
        .Method("Close", &SocketClient::Close)
        .Method("SendByLua", &SocketClient::SendByLua, "msgid", "seq", "body")
        .Method("AddEvent", &SocketClient::AddScriptEvent, "msgid", "handler");

    // TimeP and mim live in the GameClock, where each access locks and catches up first. Setting
    // TimeP to 0 therefore reads back as 1.
    types.Component<DateMgr>("DateMgr")
        .Setting(
            "TimeP", [](DateMgr& date) { return date.Time().Speed(); },
            [](DateMgr& date, float speed) { date.Time().SetSpeed(speed); }, Scripts::ReadWrite)
        .Property(
            "mim", [](DateMgr& date) { return date.Time().SincePing(); },
            [](DateMgr& date, double seconds) { date.Time().SetSincePing(seconds); })
        .Property("timeShow", &DateMgr::timeShow)
        .Method("StartPingTime", &DateMgr::StartPingTime, "client")
        .Method("SetLuaTable", &DateMgr::SetLuaTable, "table");
}

}  // namespace tamrel
