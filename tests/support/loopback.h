#pragma once

#include <cstdint>
#include <memory>

#include "base/bytes.h"

struct ssl_st;

namespace tamrel {

/// The server's end of a connection, with plain blocking calls. Destroying it closes in good order.
class LoopbackPeer {
public:
    explicit LoopbackPeer(int descriptor) : descriptor(descriptor) {}
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;
    ~LoopbackPeer();

    /// Shakes hands with a self-signed certificate. Tells whether the client went along.
    bool StartTls();

    /// Waits for the next bytes. Empty when the connection is over.
    Bytes Receive();

    /// Waits for exactly so many bytes, or for the end.
    Bytes Receive(size_t count);

    bool Send(ByteView bytes);

    /// Makes the coming close a reset.
    void ResetOnClose();

    /// Ends a `Receive` or `Send` in which another thread waits.
    void Interrupt();

private:
    Bytes ReceiveUpTo(size_t count);

    int descriptor;
    ssl_st* tls = nullptr;
};

/// Listens on a free port of 127.0.0.1.
class LoopbackListener {
public:
    LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;
    ~LoopbackListener();

    uint16_t Port() const { return port; }

    /// Waits for a client. Gives null when the listener stops.
    std::unique_ptr<LoopbackPeer> Accept();

    /// While stopped, connections are refused and the port stays ours.
    void Stop();
    void Listen();

private:
    uint16_t port = 0;
    int reservation;
    int descriptor;
};

}  // namespace tamrel
