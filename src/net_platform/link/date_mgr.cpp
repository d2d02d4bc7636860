/*
 * Shares one GameClock between a pinging thread and a repeating call on the component. The thread
 * sends a ping when the clock gives it a turn, a handler on the socket client feeds the replies
 * back, and OneSecond passes the clock's report on to the script table.
 */
#include "net_platform/link/date_mgr.h"

#include <condition_variable>

#include <google/protobuf/wrappers.pb.h>

#include "base/log.h"
#include "core/lua/lua_table_extend.h"
#include "net_platform/link/socket_client.h"

namespace tamrel {
namespace {

// The thread asks for a turn this often, so a ping leaves roughly 10 ms late at most.
constexpr std::chrono::milliseconds kTick{10};

void Ping(GameClock& time, ServerLink& link) {
    time.NotePing();
    link.Send({DateMgr::kPing, 1});
}

// The mutex guards no data and is there only because the wait needs a lock. A stop request ends
// the wait at once, without the rest of the tick.
void KeepPinging(const std::stop_token& stop, GameClock& time, ServerLink& link) {
    std::mutex mutex;
    std::condition_variable_any stopped;
    std::unique_lock lock(mutex);
    while (!stopped.wait_for(lock, stop, kTick, [&] { return stop.stop_requested(); }))
        if (time.TakePingTurn()) Ping(time, link);
}

int64_t ReadServerTime(const Bytes& body) {
    google::protobuf::Int64Value time;
    if (!time.ParseFromString(body)) throw Error("message {} must hold an Int64Value", DateMgr::kReply);
    return time.value();
}

}  // namespace

void DateMgr::StartPingTime(SocketClient& newClient) {
    if (!client) {
        // The handler stays with the client and may outlive this component, so it holds the clock
        // weakly and ignores replies once the clock is gone.
        newClient.AddEvent(kReply, [weak = std::weak_ptr(time)](const NetPacket& reply) {
            if (const auto live = weak.lock()) live->NoteReply(ReadServerTime(reply.msgData));
        });
        // The wait for the first ping starts now, not when the component was made.
        time->SetSincePing(0);
    }
    // Assigning an empty jthread asks the old thread to stop and joins it, so two threads never
    // ping for one clock.
    timeThread = {};
    client = newClient;
    // The thread shares ownership of the clock and the link, and never touches the component
    // itself.
    timeThread = std::jthread([time = time, link = newClient.Link()](const std::stop_token& stop) {
        Guarded([&] { KeepPinging(stop, *time, *link); });
    });
    Ping(*time, *newClient.Link());
}

void DateMgr::SetLuaTable(LuaTable newTable) {
    table = std::move(newTable);
    CancelCalls("OneSecond");
    CallRepeating("OneSecond", 0, 1, [this] { OneSecond(); });
    OneSecond();
}

void DateMgr::OneSecond() {
    if (!table) return;
    const auto report = time->TakeReport(client && client->GetConnectState());
    if (!report) return;
    if (const auto& change = report->dayChange) {
        LogInfo("the next day begins at {}", change->nextMidnight);
        Guard([&] {
            LuaTableExtend::CallSelf(table, "TimePassDay", change->week, change->days, change->nextMidnight,
                                     report->gameTime);
        });
    }
    LuaTableExtend::CallSelf(table, "SetTime", report->gameTime, report->secondsPassed, report->pingTime);
}

}  // namespace tamrel
