/*
 * Runs a TCP connection on a thread of its own, using asynchronous operations on an asio context.
 * After the connect succeeds, `Receive` keeps one read pending at a time and passes on what
 * arrives. Senders write directly from their own threads, and only what the system does not take
 * at once waits in a backlog. The first failure is recorded, and the handler that is still due
 * reports it when the pending operation ends.
 */
#include "engine/io/tcp_connection.h"

#include <array>
#include <mutex>
#include <thread>
#include <utility>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "base/error.h"
#include "base/log.h"

namespace tamrel {
namespace {

using asio::ip::tcp;

// Turns system error numbers into the numbers that scripts see: ECONNREFUSED becomes 10061. The
// end of the stream counts as `None`, because it means that the peer closed in good order.
SocketError Translate(const asio::error_code& error) {
    using enum SocketError;
    if (!error || error == asio::error::eof) return None;
    switch (error.value()) {
        case ECANCELED: return Aborted;
        case EPERM:
        case EACCES: return AccessDenied;
        case EINVAL: return InvalidArgument;
        case EMFILE: return TooManySockets;
        case EAFNOSUPPORT: return FamilyNotSupported;
        case EADDRNOTAVAIL: return AddressNotAvailable;
        case ENETDOWN: return NetworkDown;
        case ENETUNREACH: return NetworkUnreachable;
        case ENETRESET: return NetworkReset;
        case ECONNABORTED: return ConnectionAborted;
        case EPIPE:
        case ECONNRESET: return ConnectionReset;
        case ENOBUFS: return NoBufferSpace;
        case ENOTCONN: return NotConnected;
        case ETIMEDOUT: return TimedOut;
        case ECONNREFUSED: return ConnectionRefused;
        case EHOSTDOWN: return HostDown;
        case EHOSTUNREACH: return HostUnreachable;
        default: return Other;
    }
}

template <class Argument>
void Notify(const std::function<void(Argument)>& handler, Argument argument) {
    if (handler) Guarded([&] { handler(argument); });
}

}  // namespace

Endpoint Endpoint::Resolve(const std::string& host, int port) {
    // Checked before the cast below, which would quietly turn 70000 into 4464.
    if (!std::in_range<uint16_t>(port)) throw Error("the port must be between 0 and 65535, got {}", port);
    // A zero byte would cut the name short in the system's resolver, which takes C strings.
    if (host.empty() || host.find('\0') != std::string::npos) throw Error("\"{}\" is not a host name", host);
    asio::io_context context;
    asio::error_code error;
    const auto results = tcp::resolver(context).resolve(host, "", tcp::resolver::flags(), error);
    if (results.empty()) throw Error("cannot resolve {}: {}", host, error.message());
    return {results.begin()->endpoint().address().to_string(), static_cast<uint16_t>(port)};
}

std::string Endpoint::ToText() const {
    if (address.find(':') != std::string::npos) return fmt::format("[{}]:{}", address, port);
    return fmt::format("{}:{}", address, port);
}

/// The socket is touched only under the mutex, and no handler runs under it. The thread ends by itself once no
/// operation is outstanding.
class TcpConnection::Link {
public:
    // Only queues the connect; nothing runs until `Start`. The owner can thus store its `link`
    // before a handler uses the connection. An address that is not in numbers throws here, before
    // there is a thread.
    Link(const Endpoint& endpoint, Handlers handlers) : handlers(std::move(handlers)) {
        socket.async_connect({asio::ip::make_address(endpoint.address), endpoint.port},
                             [this](const asio::error_code& error) { OnConnected(error); });
    }

    void Start() {
        thread = std::jthread([this] { context.run(); });
    }

    void Join() { thread.join(); }
    bool IsConnected() const { return connected; }

    bool Send(ByteView bytes) {
        const std::lock_guard lock(mutex);
        if (!connected) return false;
        // New bytes may go straight to the socket only while nothing is kept, or they would
        // overtake the backlog. With 30 MiB kept, another 3 MiB would pass the limit of 32 MiB and
        // break the connection.
        if (backlog.empty()) {
            WriteOrKeep(bytes);
        } else if (backlog.size() + bytes.size() > kMaxBacklog) {
            Break(SocketError::NoBufferSpace);
        } else {
            backlog += bytes;
        }
        return connected;
    }

    /// Gives the first thing that went wrong with the connection, which may be `reason`.
    SocketError Close(SocketError reason) {
        const std::lock_guard lock(mutex);
        Break(reason);
        asio::error_code ignored;
        // Closing cancels the pending operations, whose callbacks then come here again with an
        // error of their own. They get back the failure recorded first, so the handler sees the
        // original reason.
        socket.close(ignored);
        return failure;
    }

private:
    void OnConnected(const asio::error_code& error) {
        // A `Close` can come after the connect succeeded but before this callback runs.
        // `Establish` then finds the socket closed, and the recorded reason is reported instead of
        // success.
        if (error || !Establish()) return Notify(handlers.connected, Close(Translate(error)));
        Notify(handlers.connected, SocketError::None);
        Receive();
    }

    bool Establish() {
        const std::lock_guard lock(mutex);
        asio::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        // Makes `write_some` return `would_block` when the system's buffer is full, where it would
        // otherwise wait with the mutex held.
        socket.non_blocking(true, ignored);
        return connected = socket.is_open();
    }

    // The next read starts only after the handler returns, since both use the same buffer; a
    // handler must copy any bytes that it wants to keep. The callback runs without the mutex, so
    // the handler may send or close.
    void Receive() {
        const std::lock_guard lock(mutex);
        socket.async_read_some(asio::buffer(buffer), [this](const asio::error_code& error, size_t count) {
            if (error) return Notify(handlers.ended, Close(Translate(error)));
            Notify(handlers.received, ByteView(buffer.data(), count));
            Receive();
        });
    }

    /// Writes on the caller's thread what the system takes at once, so that a `Close` right after loses nothing.
    void WriteOrKeep(ByteView bytes) {
        asio::error_code error;
        // If the system takes 60 of 100 bytes, the view shrinks to the other 40, which are kept
        // until the socket is writable again. The caller must hold the mutex.
        bytes.remove_prefix(socket.write_some(asio::buffer(bytes.data(), bytes.size()), error));
        if (error && error != asio::error::would_block) return Break(Translate(error));
        if (bytes.empty()) return;
        backlog = bytes;
        socket.async_wait(tcp::socket::wait_write, [this](const asio::error_code&) {
            const std::lock_guard lock(mutex);
            // The exchange empties the backlog first, so `bytes` views a temporary that outlives
            // the call and not the string being assigned. A connection that broke in the meantime
            // writes nothing more.
            if (connected) WriteOrKeep(std::exchange(backlog, {}));
        });
    }

    /// What has already arrived is still received; then the receive ends, and reports the failure.
    void Break(SocketError reason) {
        connected = false;
        // Later reasons are mostly consequences of the first, so they do not replace it.
        if (failure == SocketError::None) failure = reason;
        asio::error_code ignored;
        socket.shutdown(tcp::socket::shutdown_both, ignored);
    }

    const Handlers handlers;
    asio::io_context context;
    std::mutex mutex;
    tcp::socket socket{context};
    // Changed under the mutex, but atomic so that `IsConnected` can read it without waiting.
    std::atomic<bool> connected = false;
    SocketError failure = SocketError::None;
    Bytes backlog;
    std::array<char, 64 << 10> buffer;
    // Declared last, so it would be joined before the socket and the context that it uses are
    // destroyed.
    std::jthread thread;
};

TcpConnection::TcpConnection(const Endpoint& endpoint, Handlers handlers)
    : link(std::make_unique<Link>(endpoint, std::move(handlers))) {
    link->Start();
}

TcpConnection::~TcpConnection() {
    // Ends the pending operations, without which the context would keep running and the join would
    // not return.
    Close();
    link->Join();
}

bool TcpConnection::IsConnected() const {
    return link->IsConnected();
}

bool TcpConnection::Send(ByteView bytes) {
    return link->Send(bytes);
}

void TcpConnection::Close(SocketError reason) {
    link->Close(reason);
}

}  // namespace tamrel
