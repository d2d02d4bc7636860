/*
 * Drives a TCP connection against a loopback listener. The handlers report through promises and a
 * byte buffer; a test waits for the end before it looks at what was received. The later tests
 * cover concurrent senders, a peer that does not read, and many short connections.
 */
#include "engine/io/tcp_connection.h"

#include <future>
#include <thread>

#include "support/expect.h"
#include "support/loopback.h"

namespace tamrel {
namespace {

class Tcp : public testing::Test {
protected:
    SocketError Connect() {
        connection.emplace(endpoint, TcpConnection::Handlers{[this](SocketError code) { connected.set_value(code); },
                                                             [this](ByteView bytes) { received += bytes; },
                                                             [this](SocketError code) { ended.set_value(code); }});
        peer = listener.Accept();
        return connected.get_future().get();
    }

    SocketError End() { return ended.get_future().get(); }

    LoopbackListener listener;
    const Endpoint endpoint = Endpoint::Resolve("127.0.0.1", listener.Port());
    std::unique_ptr<LoopbackPeer> peer;
    // A promise throws when set twice, so a second report of the same event would not pass
    // unnoticed.
    std::promise<SocketError> connected, ended;
    Bytes received;
    // Declared last and so destroyed first, while the promises and buffer that its handlers use
    // still exist.
    std::optional<TcpConnection> connection;
};

TEST_F(Tcp, DeliversEverythingBeforeAnOrderlyClose) {
    ASSERT_EQ(Connect(), SocketError::None);
    EXPECT_TRUE(connection->IsConnected());
    const Bytes stream(300'000, 'x');
    peer->Send(stream);
    peer.reset();
    EXPECT_EQ(End(), SocketError::None);
    EXPECT_EQ(received, stream);
    EXPECT_FALSE(connection->Send("late"));
}

TEST_F(Tcp, ReportsARefusal) {
    listener.Stop();
    EXPECT_EQ(Connect(), SocketError::ConnectionRefused);
    EXPECT_FALSE(connection->IsConnected());
}

TEST_F(Tcp, ReportsAResetAlsoWhenASendMeetsItFirst) {
    Connect();
    // The peer's close now resets the connection. The loop sends until a send fails, and the end
    // must still be reported as a reset.
    peer->ResetOnClose();
    peer.reset();
    while (connection->Send("more")) continue;
    EXPECT_EQ(End(), SocketError::ConnectionReset);
}

TEST_F(Tcp, ClosingKeepsWhatWasSentAndAbortsTheReceive) {
    Connect();
    connection->Send("good");
    connection->Send("bye");
    connection->Close();
    EXPECT_EQ(End(), SocketError::Aborted);
    EXPECT_EQ(peer->Receive(100), "goodbye");
}

TEST_F(Tcp, SendsFromSeveralThreadsStayWholeWhileThePeerLags) {
    constexpr size_t kSize = 1 << 20;
    Connect();
    {
        std::vector<std::jthread> senders;
        for (char letter = 'a'; letter < 'e'; ++letter)
            senders.emplace_back([&, letter] {
                for (int i = 0; i < 4; ++i) connection->Send(Bytes(kSize, letter));
            });
    }
    // The senders have been joined by now, so all 16 messages of 1 MiB were accepted before the
    // peer read any. A message with mixed letters would mean that two sends had interleaved.
    for (int i = 0; i < 16; ++i) {
        const Bytes message = peer->Receive(kSize);
        ASSERT_TRUE(message == Bytes(kSize, message.at(0))) << i;
    }
}

TEST_F(Tcp, APeerThatNeverReadsBreaksTheConnection) {
    Connect();
    // Nobody reads, so unsent data piles up until `Send` refuses, which ends the connection.
    const Bytes block(1 << 20, 'x');
    while (connection->Send(block)) continue;
    EXPECT_EQ(End(), SocketError::NoBufferSpace);
}

TEST_F(Tcp, EveryAttemptOfAReconnectStormEndsExactlyOnce) {
    int endings = 0;
    for (int i = 0; i < 200; ++i) {
        // An attempt counts once, either as a failed connect or as an ended connection. The plain
        // counter relies on the destructor letting no handler run after it.
        TcpConnection attempt(endpoint, {.connected = [&](SocketError code) { endings += code != SocketError::None; },
                                         .ended = [&](SocketError) { ++endings; }});
        if (i % 2) listener.Accept()->Send("hello");
        attempt.Send("hello");
    }
    EXPECT_EQ(endings, 200);
}

TEST(Endpoints, AreResolvedOrRefused) {
    EXPECT_THAT(Endpoint::Resolve("localhost", 80).ToText(), testing::AnyOf("127.0.0.1:80", "[::1]:80"));
    EXPECT_EQ(Endpoint::Resolve("::1", 80).ToText(), "[::1]:80");
    EXPECT_FAILS(Endpoint::Resolve("127.0.0.1", 65536), "port");
    EXPECT_FAILS(Endpoint::Resolve("", 80), "not a host name");
    EXPECT_FAILS(Endpoint::Resolve("a..b", 80), "cannot resolve");
}

}  // namespace
}  // namespace tamrel
