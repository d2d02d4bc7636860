/*
 * Runs one asio event loop on a background thread and ties its TCP clients to a `GameWorld`. Bytes
 * read from a socket go through that client's cutter into the world, which answers through two
 * callbacks that write to or close the socket of a given id. Once the thread runs, the sockets,
 * the client map and the world are used from it alone, so they need no lock. A failed read or a
 * frame the world rejects takes the client out of both the map and the world.
 */
#include "server/game_server.h"

#include <thread>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include "base/log.h"
#include "server/game_world.h"

namespace tamrel {

using asio::ip::tcp;

class GameServer::Loop {
public:
    // The first accept and the first timer wait are queued before the thread starts, because `run`
    // returns as soon as it has no work left.
    Loop() {
        Accept();
        MoveWalkers();
        thread = std::jthread([this] { context.run(); });
    }

    // `thread` is the last member, so it is destroyed, and thereby joined, before the world, the
    // clients and the context that it uses.
    ~Loop() { context.stop(); }

    uint16_t Port() const { return port; }

private:
    static constexpr std::chrono::seconds kWalkerTurn{2};

    struct Client {
        tcp::socket socket;
        FrameCutter cutter;
        std::array<char, 8192> buffer;
    };

    void Accept() {
        acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
            Accept();
            if (error) return;
            socket.set_option(tcp::no_delay(true), error);
            socket.non_blocking(true, error);
            const int id = world.NewClient();
            // A `std::map` keeps its nodes in place, so this reference and the buffer in it stay
            // valid for the pending read while other clients come and go.
            Receive(id, clients.emplace(id, Client{std::move(socket)}).first->second);
        });
    }

    void Receive(int id, Client& client) {
        client.socket.async_read_some(asio::buffer(client.buffer), [=, this, &client](auto error, size_t count) {
            const auto take = [&](const GameFrame& frame, ByteView) { world.Receive(id, frame); };
            if (!error && Guarded([&] { client.cutter.Feed({client.buffer.data(), count}, take); }))
                return Receive(id, client);
            clients.erase(id);
            world.Leave(id);
        });
    }

    /// A client that has stopped reading is cut off, so that it holds up nobody else.
    void Send(int id, const Bytes& frame) {
        // The socket is non-blocking, so a full send buffer gives an error here instead of a wait.
        // Only the socket is closed then: the world may be in the middle of its actors, and the
        // entry is erased later, by the read that fails.
        tcp::socket& socket = clients.at(id).socket;
        asio::error_code error;
        asio::write(socket, asio::buffer(frame), error);
        if (error) socket.close(error);
    }

    /// Its reading then ends, which takes it out of the world.
    void Close(int id) {
        asio::error_code error;
        clients.at(id).socket.close(error);
    }

    void MoveWalkers() {
        timer.expires_after(kWalkerTurn);
        timer.async_wait([this](const asio::error_code&) {
            world.MoveWalker();
            MoveWalkers();
        });
    }

    asio::io_context context;
    tcp::acceptor acceptor{context, {asio::ip::address_v4::loopback(), 0}};
    const uint16_t port = acceptor.local_endpoint().port();
    asio::steady_timer timer{context};
    std::map<int, Client> clients;
    GameWorld world{[this](int id, const Bytes& frame) { Send(id, frame); }, [this](int id) { Close(id); }};
    std::jthread thread;
};

GameServer::GameServer() : loop(std::make_unique<Loop>()) {}

// Defined here, where `Loop` is complete, as `unique_ptr` needs in order to delete it.
GameServer::~GameServer() = default;

uint16_t GameServer::Port() const {
    return loop->Port();
}

}  // namespace tamrel
