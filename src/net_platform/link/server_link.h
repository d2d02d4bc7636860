#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/io/tcp_connection.h"
#include "formats/game_frame.h"

namespace tamrel {

/// A received frame that a handler may keep.
struct NetPacket {
    static NetPacket Of(const GameFrame& frame);

    int32_t length = 0;  ///< With the header.
    int32_t msgid = 0;
    int16_t sequence = 0;
    Bytes msgData;
};

/// The side of a `SocketClient` that other threads see: the socket, and what waits for the main thread. Any thread may
/// send and ask for the state; the rest is for the main thread. No lock is held while a script runs.
///
/// It holds at most `Limits::queuedFrameBytes` of frames for the main thread, and a little more: when they reach it,
/// the socket's thread stops reading until the main thread takes them, so that the server's sends wait in its place.
/// A frame longer than `Limits::gameFrameBytes` ends the connection as soon as its header is in.
class ServerLink {
public:
    using Handler = std::function<void(const NetPacket&)>;

    struct Event {
        enum class Kind { Connected, ConnectFailed, Ended, BadFrame };

        Kind kind;
        SocketError code = SocketError::None;
        std::string text;  ///< The endpoint that failed, or what is wrong with the frame.
    };

    struct Arrivals {
        std::vector<Bytes> frames;  ///< Runs of whole frames as they were on the wire, so a frame costs no allocation.
        std::optional<Event> event;
    };

    ~ServerLink() { Close(); }

    /// An earlier socket that is still open is closed without an event.
    void Open(const Endpoint& endpoint);

    /// Drops the waiting frames. When it returns, the event of an aborted receive or connect has been queued.
    void Close();

    bool IsConnected() const;

    /// Drops the frame while there is no connection. Before the first `Open` it is an error.
    void Send(const GameFrame& frame);

    /// Frames with this id go to the handler, on the socket's thread, in place of the queue.
    void AddHandler(int32_t msgid, Handler handler);
    bool HasHandler(int32_t msgid) const;

    /// True once for a connect attempt that has lasted longer than this. The attempt goes on.
    bool TakeTimeout(double seconds);

    /// All waiting frames and the oldest event, in one step, so that no event overtakes a frame.
    Arrivals TakeArrivals();

private:
    void OnConnected(SocketError code, const Endpoint& endpoint);
    void OnReceived(ByteView bytes);
    void Cut(ByteView bytes, Bytes& run);
    void Abandon(const BadFrameLength& failure, size_t receivedCount);
    void Queue(Bytes run);
    void Queue(Event event);
    void WaitForRoom();

    mutable std::mutex socketMutex;
    std::unique_ptr<TcpConnection> socket;
    bool opened = false;

    /// Absent once the stream cannot be cut. One socket's thread is joined before the next one gets it.
    std::optional<FrameCutter> cutter;
    std::atomic<bool> replacing = false;

    mutable std::mutex handlersMutex;
    std::map<int32_t, Handler> handlers;

    std::mutex queueMutex;
    std::condition_variable drained;
    std::vector<Bytes> readPackets;
    size_t queuedBytes = 0;
    bool closing = false;  ///< The socket's thread must not wait for room, since it is about to be joined.
    std::deque<Event> events;
    std::optional<double> attemptStart;
};

}  // namespace tamrel
