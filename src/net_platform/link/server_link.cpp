/*
 * Carries frames and connection events from the socket's thread to the main thread. OnReceived
 * cuts the bytes, runs the handlers of claimed ids on the spot and queues the other frames, then
 * waits while the queue is full. TakeArrivals empties the queue and wakes it. The socket, the
 * handlers and the queue each have a mutex of their own.
 */
#include "net_platform/link/server_link.h"

#include <utility>

#include "base/clock.h"
#include "base/limits.h"
#include "base/log.h"

namespace tamrel {

NetPacket NetPacket::Of(const GameFrame& frame) {
    return {static_cast<int32_t>(frame.Length()), frame.msgid, frame.sequence, Bytes(frame.body)};
}

void ServerLink::Open(const Endpoint& endpoint) {
    // A script that reconnects whenever its connection ends would otherwise never come to rest.
    replacing = true;
    Close();
    // Close has joined the old thread by now, so none of its events can arrive after this.
    replacing = false;

    // No lock is needed, since the old thread is gone and the new one has not started. A new
    // cutter also forgets a frame that the old stream left half received.
    cutter.emplace(Limits::Current().gameFrameBytes);
    // Callbacks of the new socket need queueMutex to queue or to clear attemptStart, so they wait
    // until this method is done. Otherwise a quick connect could clear attemptStart before it is
    // set, and a timeout would follow a successful connect.
    const std::scoped_lock lock(socketMutex, queueMutex);
    closing = false;
    socket = std::make_unique<TcpConnection>(
        endpoint, TcpConnection::Handlers{[this, endpoint](SocketError code) { OnConnected(code, endpoint); },
                                          [this](ByteView bytes) { OnReceived(bytes); },
                                          [this](SocketError code) {
                                              Queue({Event::Kind::Ended, code});
                                          }});
    opened = true;
    attemptStart = Clock::Now();
}

void ServerLink::Close() {
    std::unique_ptr<TcpConnection> closed;
    {
        const std::lock_guard lock(socketMutex);
        closed = std::move(socket);
    }
    {
        const std::lock_guard lock(queueMutex);
        // This must come before the join: a thread waiting for room would otherwise wait for the
        // main thread, which is waiting for it.
        closing = true;
    }
    drained.notify_all();
    // This waits for the socket's thread, which may want any of the locks.
    closed.reset();
    const std::lock_guard lock(queueMutex);
    // The thread could still queue frames until it was joined, so they are dropped only now. The
    // events stay.
    readPackets.clear();
    queuedBytes = 0;
}

bool ServerLink::IsConnected() const {
    const std::lock_guard lock(socketMutex);
    return socket && socket->IsConnected();
}

void ServerLink::Send(const GameFrame& frame) {
    const Bytes bytes = WriteFrame(frame);
    const std::lock_guard lock(socketMutex);
    if (!opened) throw Error("nothing can be sent before the first Connect");
    if (socket) socket->Send(bytes);
}

void ServerLink::AddHandler(int32_t msgid, Handler handler) {
    const std::lock_guard lock(handlersMutex);
    handlers.emplace(msgid, std::move(handler));
}

bool ServerLink::HasHandler(int32_t msgid) const {
    const std::lock_guard lock(handlersMutex);
    return handlers.contains(msgid);
}

bool ServerLink::TakeTimeout(double seconds) {
    const std::lock_guard lock(queueMutex);
    if (!attemptStart || Clock::Now() - *attemptStart <= seconds) return false;
    // Clearing the start makes the timeout a single report. OnConnected clears it as well, whether
    // or not the attempt succeeded.
    attemptStart.reset();
    return true;
}

ServerLink::Arrivals ServerLink::TakeArrivals() {
    Arrivals arrivals;
    {
        const std::lock_guard lock(queueMutex);
        arrivals.frames = std::exchange(readPackets, {});
        queuedBytes = 0;
        // Further events wait for later calls, one for each.
        if (!events.empty()) {
            arrivals.event = std::move(events.front());
            events.pop_front();
        }
    }
    drained.notify_all();
    return arrivals;
}

void ServerLink::OnConnected(SocketError code, const Endpoint& endpoint) {
    {
        const std::lock_guard lock(queueMutex);
        attemptStart.reset();
    }
    Queue({code == SocketError::None ? Event::Kind::Connected : Event::Kind::ConnectFailed, code, endpoint.ToText()});
}

void ServerLink::OnReceived(ByteView bytes) {
    // After Abandon there is no cutter, and whatever else the stream brings is ignored.
    if (!cutter) return;
    Bytes run;
    run.reserve(bytes.size());
    try {
        Cut(bytes, run);
        Queue(std::move(run));
        WaitForRoom();
    } catch (const BadFrameLength& failure) {
        // The whole frames in front of the bad header still count, and they are queued before
        // Abandon queues its event.
        Queue(std::move(run));
        Abandon(failure, bytes.size());
    }
}

void ServerLink::Cut(ByteView bytes, Bytes& run) {
    // The lock is held while handlers run, so a handler must not call AddHandler or HasHandler on
    // this link.
    const std::lock_guard lock(handlersMutex);
    cutter->Feed(bytes, [&](const GameFrame& frame, ByteView asReceived) {
        const auto handler = handlers.find(frame.msgid);
        if (handler == handlers.end())
            run += asReceived;
        else
            Guarded([&] { handler->second(NetPacket::Of(frame)); });
    });
}

void ServerLink::Abandon(const BadFrameLength& failure, size_t receivedCount) {
    cutter.reset();
    if (failure.length < 0) {
        std::string header;
        for (const uint8_t byte : failure.header) header += fmt::format("{}     ", byte);
        LogInfo("0\n{}\n{}", receivedCount, header);
    }
    // Queued before the socket is closed, so that the reason comes ahead of any event that the
    // closing brings.
    Queue({Event::Kind::BadFrame, SocketError::None, failure.what()});
    const std::lock_guard lock(socketMutex);
    if (socket) socket->Close(SocketError::ConnectionReset);
}

void ServerLink::Queue(Bytes run) {
    const std::lock_guard lock(queueMutex);
    // A read may hold only part of a frame, or only frames that handlers took.
    if (run.empty()) return;
    queuedBytes += run.size();
    readPackets.push_back(std::move(run));
}

void ServerLink::WaitForRoom() {
    std::unique_lock lock(queueMutex);
    // The run is already queued when this is checked. With a limit of 100 and 90 bytes waiting, a
    // run of 50 goes in and the thread then waits at 140.
    drained.wait(lock, [&] { return closing || queuedBytes < Limits::Current().queuedFrameBytes; });
}

void ServerLink::Queue(Event event) {
    const std::lock_guard lock(queueMutex);
    if (!replacing) events.push_back(std::move(event));
}

}  // namespace tamrel
