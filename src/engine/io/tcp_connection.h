#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/bytes.h"

namespace tamrel {

/// Scripts compare these, so they have the Windows Sockets numbers on every platform.
enum class SocketError : int32_t {
    None = 0,
    Other = -1,
    Aborted = 995,
    AccessDenied = 10013,
    InvalidArgument = 10022,
    TooManySockets = 10024,
    FamilyNotSupported = 10047,
    AddressNotAvailable = 10049,
    NetworkDown = 10050,
    NetworkUnreachable = 10051,
    NetworkReset = 10052,
    ConnectionAborted = 10053,
    ConnectionReset = 10054,
    NoBufferSpace = 10055,
    NotConnected = 10057,
    TimedOut = 10060,
    ConnectionRefused = 10061,
    HostDown = 10064,
    HostUnreachable = 10065,
};

struct Endpoint {
    std::string address;  ///< IPv4 or IPv6, in numbers.
    uint16_t port = 0;

    /// The first address of a host given by name or in numbers. Waits for the answer; fails when there is none, or
    /// when the port is out of range.
    static Endpoint Resolve(const std::string& host, int port);

    /// "10.0.0.1:80" or "[::1]:80".
    std::string ToText() const;
};

/// One TCP connection, without Nagle's delay, and the thread that serves it. Any thread may use it.
class TcpConnection {
public:
    /// They run on the connection's thread, one at a time, and may send and close. A failure in one is logged.
    struct Handlers {
        /// Once. Nothing follows an error.
        std::function<void(SocketError)> connected;
        std::function<void(ByteView)> received;
        /// Once, and last: `None` when the peer closed in good order, otherwise what broke or closed the connection.
        std::function<void(SocketError)> ended;
    };

    /// A peer that leaves more than this unread has broken the connection.
    static constexpr size_t kMaxBacklog = size_t{32} << 20;

    /// Starts to connect.
    TcpConnection(const Endpoint& endpoint, Handlers handlers);

    /// Closes, and waits for the last handler: so not from a handler, nor under a lock that one takes.
    ~TcpConnection();

    bool IsConnected() const;

    /// Never waits. The bytes leave whole and in the order of the calls, or else the connection ends.
    /// Gives false when they were dropped because it is not connected.
    bool Send(ByteView bytes);

    /// Never waits. The handler that is still due, `connected` or `ended`, gets `reason`.
    void Close(SocketError reason = SocketError::Aborted);

private:
    class Link;
    std::unique_ptr<Link> link;
};

}  // namespace tamrel
