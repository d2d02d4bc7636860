#include "server/faulty_link.h"

#include <random>
#include <thread>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include "base/log.h"

namespace tamrel {
namespace {

using asio::ip::tcp;

struct Fault {
    enum Kind { None, Stall, Cut, Reset } kind = None;
    std::chrono::milliseconds stall{0};
    size_t cutAfter = 0;  ///< Bytes of the answer.
};

/// The two sockets of one connection, and how far its answer has come.
struct Connection {
    Connection(tcp::socket client, Fault fault)
        : client(std::move(client)),
          server(this->client.get_executor()),
          timer(this->client.get_executor()),
          fault(fault) {}

    void Close() {
        asio::error_code error;
        client.close(error);
        server.close(error);
    }

    tcp::socket client, server;
    asio::steady_timer timer;
    Fault fault;
    size_t answered = 0;
    std::array<char, 8192> toServer, toClient;
};

using Shared = std::shared_ptr<Connection>;

/// Carries what the client says on to the server, unharmed.
void Ask(const Shared& connection) {
    connection->client.async_read_some(asio::buffer(connection->toServer), [=](asio::error_code error, size_t count) {
        if (error) return connection->Close();
        asio::async_write(connection->server, asio::buffer(connection->toServer, count),
                          [=](asio::error_code written, size_t) { written ? connection->Close() : Ask(connection); });
    });
}

void Answer(const Shared& connection);

void Pass(const Shared& connection, size_t count) {
    Fault& fault = connection->fault;
    const bool cut = fault.kind == Fault::Cut && connection->answered + count >= fault.cutAfter;
    if (cut) count = fault.cutAfter - connection->answered;
    connection->answered += count;
    asio::async_write(connection->client, asio::buffer(connection->toClient, count),
                      [=](asio::error_code error, size_t) { error || cut ? connection->Close() : Answer(connection); });
}

/// Carries what the server says back to the client, as the fault would have it.
void Answer(const Shared& connection) {
    connection->server.async_read_some(asio::buffer(connection->toClient), [=](asio::error_code error, size_t count) {
        if (error) return connection->Close();
        Fault& fault = connection->fault;
        if (fault.kind != Fault::Stall) return Pass(connection, count);
        fault.kind = Fault::None;
        connection->timer.expires_after(fault.stall);
        connection->timer.async_wait([=](asio::error_code) { Pass(connection, count); });
    });
}

}  // namespace

class FaultyLink::Loop {
public:
    Loop(uint16_t target, const FaultPlan& plan) : target(target), plan(plan), random(plan.seed) {
        Accept();
        thread = std::jthread([this] { context.run(); });
    }

    ~Loop() { context.stop(); }

    uint16_t Port() const { return port; }

private:
    void Accept() {
        acceptor.async_accept([this](asio::error_code error, tcp::socket client) {
            Accept();
            if (!error) Open(std::move(client), NextFault());
        });
    }

    Fault NextFault() {
        if (++connections > plan.spoiled) return {};
        const int roll = std::uniform_int_distribution(0, 99)(random);
        const auto stall = std::chrono::milliseconds(std::uniform_int_distribution(100, 1500)(random));
        const size_t cutAfter = std::uniform_int_distribution<size_t>(1, plan.longestCut)(random);
        if (roll < plan.stallPercent) {
            LogInfo("the {} stalls connection {} for {} ms", plan.name, connections, stall.count());
            return {Fault::Stall, stall};
        }
        if (roll < plan.stallPercent + plan.cutPercent) {
            LogInfo("the {} cuts connection {} after {} bytes", plan.name, connections, cutAfter);
            return {Fault::Cut, {}, cutAfter};
        }
        if (roll < plan.stallPercent + plan.cutPercent + plan.resetPercent) {
            LogInfo("the {} resets connection {}", plan.name, connections);
            return {Fault::Reset};
        }
        return {};
    }

    void Open(tcp::socket client, Fault fault) {
        asio::error_code error;
        if (fault.kind == Fault::Reset) {
            client.set_option(asio::socket_base::linger(true, 0), error);
            client.close(error);
            return;
        }
        auto connection = std::make_shared<Connection>(std::move(client), fault);
        connection->server.async_connect({asio::ip::address_v4::loopback(), target}, [=](asio::error_code failed) {
            if (failed) return connection->Close();
            Ask(connection);
            Answer(connection);
        });
    }

    asio::io_context context;
    tcp::acceptor acceptor{context, {asio::ip::address_v4::loopback(), 0}};
    const uint16_t port = acceptor.local_endpoint().port();
    const uint16_t target;
    const FaultPlan plan;
    std::mt19937 random;
    int connections = 0;
    std::jthread thread;
};

FaultyLink::FaultyLink(uint16_t target, const FaultPlan& plan) : loop(std::make_unique<Loop>(target, plan)) {}

FaultyLink::~FaultyLink() = default;

uint16_t FaultyLink::Port() const {
    return loop->Port();
}

}  // namespace tamrel
