#pragma once

#include <functional>
#include <map>

#include <game.pb.h>

#include "formats/game_frame.h"

namespace tamrel {

/// The sample's rules: who is there, where they go and what they say. It takes every client at its word.
class GameWorld {
public:
    using Sender = std::function<void(int client, const Bytes& frame)>;
    using Closer = std::function<void(int client)>;

    explicit GameWorld(
        Sender send, Closer close = [](int) {});

    /// A number for a new client, which becomes the id of its player.
    int NewClient() { return ++lastId; }

    /// A frame that makes no sense is an error.
    void Receive(int client, const GameFrame& frame);
    void Leave(int client);

    /// Sends the next of the walkers on to the next stop of its round.
    void MoveWalker();

private:
    void AnswerPing(int client, int16_t sequence);
    void LogIn(int client, int16_t sequence, const game::Login& login);
    void Choose(int client, int16_t sequence, const game::Choose& choice);
    void Walk(game::Actor& actor, const game::Cell& to);
    void Say(int client, const std::string& text);

    game::Actor& PlayerOf(int client);
    game::Actor& AddActor(int id, const std::string& name, const char* model, const game::Cell& cell);
    void TellPlayers(const google::protobuf::Message& message, int except = 0);

    Sender send;
    Closer close;
    std::map<int, std::string> accounts;  ///< Of the clients who have logged in.
    std::map<int, game::Actor> actors;    ///< The walkers have the first ids.
    int lastId = 0;
    size_t walkerTurns = 0;
};

}  // namespace tamrel
