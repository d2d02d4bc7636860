/*
 * Turns each client frame into a change of the shared state and into frames for the clients
 * concerned. A client logs in, gets the roles, chooses one and thereby becomes an actor that can
 * walk and speak; a ping is answered at any stage. Replies carry the sequence of their request,
 * while news for the players goes out with sequence 0. Walkers share the actor map with the
 * players and are told apart by their ids alone.
 */
#include "server/game_world.h"

#include <google/protobuf/wrappers.pb.h>

#include "base/clock.h"

namespace tamrel {
namespace {

constexpr int32_t kPing = 1009, kTime = 1010;

struct Place {
    int x, y;

    operator game::Cell() const {
        game::Cell cell;
        cell.set_x(x);
        cell.set_y(y);
        return cell;
    }
};

struct Walker {
    const char *name, *model;
    std::array<Place, 4> round;
};

constexpr Place kEntrance{32, 25};
constexpr std::array<std::pair<const char*, const char*>, 2> kRoles{
    {{"剑客", "role/hero"}, {"药师", "role/herbalist"}}};
// A walker's position here, plus one, is its actor id. Its first stop is where it stands at the
// start, and the first stop also follows the fourth.
constexpr std::array kWalkers{
    Walker{"巡城卫兵", "role/guard", {{{37, 24}, {47, 23}, {35, 23}, {32, 16}}}},
    Walker{"货郎", "role/pedlar", {{{29, 24}, {21, 25}, {25, 21}, {30, 26}}}},
    Walker{"采药人", "role/herbalist", {{{31, 29}, {36, 31}, {39, 26}, {34, 27}}}},
};

// The name of the message's type picks the id: a `game::Walked` goes out under the value `Walked`
// of `game::Id`. A new kind of message therefore needs an entry of the same name there, or its id
// stays 0.
Bytes FrameOf(const google::protobuf::Message& message, int16_t sequence = 0) {
    game::Id::Value id{};
    game::Id::Value_Parse(message.GetDescriptor()->name(), &id);
    return WriteFrame({id, sequence, message.SerializeAsString()});
}

template <class Message>
Message Read(const GameFrame& frame) {
    Message message;
    if (!message.ParseFromString(Bytes(frame.body))) throw Error("message {} does not decode", frame.msgid);
    return message;
}

}  // namespace

// The walkers come before any client, so they take the ids 1 to 3 and clients begin at 4.
// `MoveWalker` and `TellPlayers` rely on this.
GameWorld::GameWorld(Sender send, Closer close) : send(std::move(send)), close(std::move(close)) {
    for (const Walker& walker : kWalkers) AddActor(++lastId, walker.name, walker.model, walker.round[0]);
}

// An error thrown here or in a handler goes back through the frame cutter to `GameServer`, which
// then drops the client.
void GameWorld::Receive(int client, const GameFrame& frame) {
    switch (frame.msgid) {
        case kPing: return AnswerPing(client, frame.sequence);
        case game::Id::Login: return LogIn(client, frame.sequence, Read<game::Login>(frame));
        case game::Id::Choose: return Choose(client, frame.sequence, Read<game::Choose>(frame));
        case game::Id::Walk: return Walk(PlayerOf(client), Read<game::Walk>(frame).to());
        case game::Id::Say: return Say(client, Read<game::Say>(frame).text());
        default: throw Error("message {} is unknown", frame.msgid);
    }
}

// A client that never chose a role has no actor, and its going is not announced. Otherwise the
// actor is erased before the news goes out, because the server has already forgotten this client
// and could not send to it.
void GameWorld::Leave(int client) {
    accounts.erase(client);
    if (!actors.erase(client)) return;
    game::Left left;
    left.set_id(client);
    TellPlayers(left);
}

void GameWorld::MoveWalker() {
    // The walkers take turns. Turns 0, 1 and 2 send each of the three to stop 1, since they stand
    // at stop 0 already; turn 3 sends the first to stop 2, and turn 9 gives it stop 4, which the
    // remainder by four brings back to 0.
    const size_t index = walkerTurns % kWalkers.size(), stop = walkerTurns / kWalkers.size() + 1;
    const auto& round = kWalkers[index].round;
    Walk(actors.at(static_cast<int>(index) + 1), round[stop % round.size()]);
    ++walkerTurns;
}

void GameWorld::AnswerPing(int client, int16_t sequence) {
    google::protobuf::Int64Value now;
    now.set_value(Clock::UnixMilliseconds());
    // Does not use `FrameOf`, since the id is the fixed `kTime` and not the name of the message's
    // type.
    send(client, WriteFrame({kTime, sequence, now.SerializeAsString()}));
}

// Accounts are kept by client, so two clients may use the same name at once; only a second login
// on one connection is refused. A refusal leaves the connection open.
void GameWorld::LogIn(int client, int16_t sequence, const game::Login& login) {
    if (login.account().empty() || accounts.contains(client)) {
        game::Refused refused;
        refused.set_reason(login.account().empty() ? "账号不能为空" : "已经登录");
        return send(client, FrameOf(refused, sequence));
    }
    accounts[client] = login.account();
    game::Roles roles;
    for (const auto& [title, model] : kRoles) {
        game::Role& role = *roles.add_roles();
        role.set_title(title);
        role.set_model(model);
    }
    send(client, FrameOf(roles, sequence));
}

void GameWorld::Choose(int client, int16_t sequence, const game::Choose& choice) {
    // An actor under this id means that the role has been chosen already, so a second choice fails
    // just like one before the login.
    if (!accounts.contains(client) || actors.contains(client)) throw Error("the client has no role to choose");
    if (choice.role() < 0 || size_t(choice.role()) >= kRoles.size()) throw Error("there is no role {}", choice.role());
    game::Welcome welcome;
    // Collected before the new actor is added, so the welcome lists the walkers and the other
    // players but not the newcomer itself.
    for (const auto& [id, actor] : actors) *welcome.add_others() = actor;
    *welcome.mutable_player() = AddActor(client, accounts.at(client), kRoles[choice.role()].second, kEntrance);
    send(client, FrameOf(welcome, sequence));

    game::Entered entered;
    *entered.mutable_actor() = welcome.player();
    // The newcomer is left out, having its own actor from the welcome.
    TellPlayers(entered, client);
}

// The target becomes the actor's cell at once, so whoever enters during the walk is shown its end.
// The mover is not told; for a walker's id no player is left out.
void GameWorld::Walk(game::Actor& actor, const game::Cell& to) {
    game::Walked walked;
    walked.set_id(actor.id());
    *walked.mutable_to() = *actor.mutable_cell() = to;
    TellPlayers(walked, actor.id());
}

void GameWorld::Say(int client, const std::string& text) {
    const game::Actor& actor = PlayerOf(client);
    // Only a client with an actor gets this far. The command closes its own connection and is not
    // passed on as speech.
    if (text == "/drop") return close(client);
    game::Said said;
    said.set_id(actor.id());
    said.set_name(actor.name());
    said.set_text(text);
    TellPlayers(said);
}

game::Actor& GameWorld::PlayerOf(int client) {
    if (!actors.contains(client)) throw Error("the client has not logged in");
    return actors.at(client);
}

// The reference stays valid while other actors are added or erased, as `std::map` does not move
// its nodes.
game::Actor& GameWorld::AddActor(int id, const std::string& name, const char* model, const game::Cell& cell) {
    game::Actor& actor = actors[id];
    actor.set_id(id);
    actor.set_name(name);
    actor.set_model(model);
    *actor.mutable_cell() = cell;
    return actor;
}

// The frame is built once for all receivers. Ids begin at 1, so the default `except` of 0 leaves
// nobody out.
void GameWorld::TellPlayers(const google::protobuf::Message& message, int except) {
    const Bytes frame = FrameOf(message);
    for (const auto& [id, actor] : actors)
        if (id > std::ssize(kWalkers) && id != except) send(id, frame);
}

}  // namespace tamrel
