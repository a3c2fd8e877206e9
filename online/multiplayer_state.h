#pragma once

#include <cstdint>

namespace zenarch {

// Where the local peer of an online table stands beside the game state: who may act now and
// which calls of the other peers it waits for. Values are streamed by the seats, so they
// never change.
enum class MultiPlayerState : std::int32_t {
    None = 0,              // not in an online flow (also after the switch to offline)
    Lobby = 1,             // in the lobby
    SyncRoundData = 2,     // a round is being prepared: waiting for the master's deck
    LocalExchange = 3,     // the local human chooses the cards to give
    SyncExchange = 4,      // the local choice is sent: waiting for every seat's gift
    ValidateExchange = 5,  // every gift is known: the exchange is carried out
    StartRound = 6,        // waiting until every person is ready to play the round
    StartPli = 7,          // the round's play begins
    LocalAction = 8,       // the local human's turn
    RemoteAction = 9,      // waiting for an action to come back from the server
    Animation = 10,        // a received action is shown; the play delay moves the turn on
    AITurn = 11,           // the computer player chooses for the current seat
    NextRound = 12,        // the scores are shown: waiting until every person is ready
    EndGame = 13,          // the end of the game (not entered by the flow)
};

// "Lobby", "RemoteAction"…; "?" for a value that is no state.
const char* MultiPlayerStateName(MultiPlayerState state);

}  // namespace zenarch
