/*
 * Tests the sample game server in two ways: over real TCP connections, with Visitor as the client,
 * and by calling GameWorld directly with a function in place of the network. A Visitor files
 * incoming messages by their id as they arrive, and the test thread waits until a fitting one is
 * there. Tests that play must log in and choose a role first, for which LogIn does the whole
 * exchange.
 */
#include "server/game_server.h"

#include <mutex>
#include <set>

#include "engine/io/tcp_connection.h"
#include "server/game_world.h"
#include "support/expect.h"
#include "support/wait.h"

namespace tamrel {
namespace {

/// A client that keeps every message that it gets.
class Visitor {
public:
    explicit Visitor(const GameServer& server)
        : connection({"127.0.0.1", server.Port()}, {.received = [this](ByteView bytes) { Keep(bytes); }}) {
        WaitUntil([&] { return connection.IsConnected(); });
    }

    void Send(game::Id::Value id, const google::protobuf::Message& message) {
        connection.Send(WriteFrame({id, 0, message.SerializeAsString()}));
    }

    // Messages are never taken out, so one that came before the call counts as well, and a second
    // call with the same arguments returns the same message again. To get a later one, pass
    // `wanted`. Each try parses into `message`, and the search stops at the first match, so the
    // match is what is returned.
    template <class Message>
    Message Await(game::Id::Value id, std::function<bool(const Message&)> wanted = nullptr) {
        Message message;
        WaitUntil([&] {
            const std::lock_guard lock(mutex);
            return std::ranges::any_of(bodies[id], [&](const Bytes& body) {
                return message.ParseFromString(body) && (!wanted || wanted(message));
            });
        });
        return message;
    }

    // The order is fixed: the roles come in answer to the login, and the welcome in answer to the
    // choice.
    game::Welcome LogIn(const char* account, int role = 0) {
        game::Login login;
        login.set_account(account);
        Send(game::Id::Login, login);
        EXPECT_EQ(Await<game::Roles>(game::Id::Roles).roles_size(), 2);
        game::Choose choice;
        choice.set_role(role);
        Send(game::Id::Choose, choice);
        return Await<game::Welcome>(game::Id::Welcome);
    }

    void Close() { connection.Close(); }
    bool IsConnected() const { return connection.IsConnected(); }

private:
    void Keep(ByteView bytes) {
        // Bytes may arrive while the test thread searches in Await, so both sides hold the mutex.
        // The cutter keeps its state between calls, since a frame can be spread over several
        // reads.
        const std::lock_guard lock(mutex);
        cutter.Feed(bytes, [&](const GameFrame& frame, ByteView) { bodies[frame.msgid].emplace_back(frame.body); });
    }

    std::mutex mutex;
    FrameCutter cutter;
    std::map<int, std::vector<Bytes>> bodies;

    // Declared last, so that the mutex, the cutter and the map exist before the first bytes can
    // come, and outlive the connection.
    TcpConnection connection;
};

TEST(SampleGameServer, SharesArrivalsWalksWordsAndDepartures) {
    const GameServer server;
    Visitor first(server), second(server);
    // The world may have actors of its own, so the test compares with this number instead of
    // expecting zero; the second player sees one more, the first.
    const int othersAtFirst = first.LogIn("first").others_size();
    const game::Welcome welcome = second.LogIn("second", 1);
    const int id = welcome.player().id();
    EXPECT_EQ(welcome.others_size(), othersAtFirst + 1);
    EXPECT_EQ(welcome.player().model(), "role/herbalist");
    EXPECT_EQ(first.Await<game::Entered>(game::Id::Entered).actor().name(), "second");

    game::Walk walk;
    walk.mutable_to()->set_x(7);
    second.Send(game::Id::Walk, walk);
    // Others may walk as well, so the message is picked by the second player's id.
    EXPECT_EQ(first.Await<game::Walked>(game::Id::Walked, [&](auto& walked) { return walked.id() == id; }).to().x(), 7);

    game::Say say;
    say.set_text("你好");
    second.Send(game::Id::Say, say);
    // The speaker hears the words too, not just the other player.
    for (Visitor* hearer : {&first, &second}) EXPECT_EQ(hearer->Await<game::Said>(game::Id::Said).text(), "你好");

    second.Close();
    EXPECT_EQ(first.Await<game::Left>(game::Id::Left).id(), id);
}

TEST(SampleGameServer, ClosesTheLinkOfAPlayerWhoAsksForIt) {
    const GameServer server;
    Visitor stayer(server), leaver(server);
    stayer.LogIn("stayer");
    const int id = leaver.LogIn("leaver").player().id();
    game::Say say;
    // The server takes this text as a request to close the speaker's link, which the other player
    // sees as a departure.
    say.set_text("/drop");
    leaver.Send(game::Id::Say, say);
    WaitUntil([&] { return !leaver.IsConnected(); });
    EXPECT_EQ(stayer.Await<game::Left>(game::Id::Left).id(), id);
}

TEST(SampleGameServer, TurnsAwayWhoeverHasNotLoggedInOrChosenARole) {
    const struct {
        game::Id::Value id;
        const char* logged;
    } cases[] = {{game::Id::Say, "has not logged in"}, {game::Id::Choose, "has no role to choose"}};
    for (const auto& each : cases) {
        const GameServer server;
        Visitor visitor(server);
        visitor.Send(game::Id::Login, game::Login());
        // A login without an account is refused with a reason, but the link stays open; it is the
        // next message that closes it.
        EXPECT_NE(visitor.Await<game::Refused>(game::Id::Refused).reason(), "");
        // An empty message has an empty body, so it can also stand for a choice of role.
        visitor.Send(each.id, game::Say());
        WaitUntil([&] { return !visitor.IsConnected(); });
        EXPECT_LOGGED(each.logged);
    }
}

TEST(SampleGameServer, SendsItsWalkersFromStopToStop) {
    std::set<std::string> walks;
    // The world hands over finished frames, so they are taken apart again to find the walks.
    GameWorld world([&](int, ByteView bytes) {
        const GameFrame frame = TakeFrame(bytes).value();
        if (frame.msgid == game::Id::Walked) walks.emplace(frame.body);
    });
    const int client = world.NewClient();
    // The escape \x01 ends before the "p", which is no hexadecimal digit.
    world.Receive(client, {game::Id::Login, 0, "\x0A\x01p"});
    world.Receive(client, {game::Id::Choose, 0, ""});
    for (int turn = 0; turn < 8; ++turn) world.MoveWalker();
    // A set drops equal bodies, so 8 means that each of the 8 turns sent a walk that differs from
    // the others.
    EXPECT_EQ(walks.size(), 8U);
}

}  // namespace
}  // namespace tamrel
