#pragma once

#include "core/card_list.h"
#include "game/game_state.h"
#include "players/gorlak_player.h"

namespace zenarch {

class GameManagerScript;
class GorlakPlayerScript;

// Where an online table leaves the offline flow. The controller runs the same steps for
// every kind of game; at each point below an online table hands over to its multiplayer
// state machine, which the online part of the game installs with
// GameManagerScript::SetOnlineSeam. Without one an online table cannot start: the
// controller says so in the log and goes back to the menus rather than play alone.
class OnlineTableSeam {
public:
    virtual ~OnlineTableSeam() = default;
    // The online set-up when the table starts: joining, lobby, master or client.
    virtual void StartTable(GameManagerScript& table) = 0;
    // The entry action of `state` at an online table (the states whose online entry differs).
    virtual void EnterState(GameManagerScript& table, GameState state) = 0;
    // After every state change: the chat button.
    virtual void AfterStateChange(GameManagerScript& table, GameState state) = 0;
    // A round is set up (after InitRound) and dealt (after EndDeal of the first round).
    virtual void OnRoundInitialised(GameManagerScript& table) = 0;
    virtual void OnFirstRoundDealt(GameManagerScript& table) = 0;
    // The exchange: the choices are shared before the swap; its validation starts the round.
    virtual void OnRemoveExchangedCards(GameManagerScript& table) = 0;
    virtual void OnExchangeValidated(GameManagerScript& table) = 0;
    // A play or pass of this peer is sent to all peers instead of applied; false when the
    // controller is replaying a remote action and must apply it.
    virtual bool SendPlay(GameManagerScript& table, const CardList& cards) = 0;
    virtual bool SendPass(GameManagerScript& table) = 0;
    // A computer turn of a seat this peer does not play: wait for its peer. True when the
    // turn is left to another peer.
    virtual bool WaitForRemoteTurn(GameManagerScript& table, GorlakPlayerScript& seat) = 0;
    // The local human's turn (the turn timer) and the end of every turn.
    virtual void OnLocalHumanTurn(GameManagerScript& table) = 0;
    virtual void OnTurnEnded(GameManagerScript& table) = 0;
    // The scores of a round are shown; the next round follows the score timer.
    virtual void OnScoresShown(GameManagerScript& table, bool isGameOver) = 0;
    virtual void OnStartNextRound(GameManagerScript& table) = 0;
    // The table is left: leave the room.
    virtual void OnLeaveTable(GameManagerScript& table) = 0;
};

// Where a tournament table leaves the quick-play flow: its players, its scoring and the
// simulation of the other tables belong to the tournament, installed with
// GameManagerScript::SetTournamentSeam. Without one a tournament table cannot start.
class TournamentTableSeam {
public:
    virtual ~TournamentTableSeam() = default;
    // The human's index at his tournament table; negative when he has none, and then the
    // table does not start.
    virtual int LocalPlayerTournamentGameIndex() = 0;
    // The player of `tournamentGameIndex` at the human's table.
    virtual GorlakPlayer PlayerRecord(int tournamentGameIndex, bool isHuman) = 0;
    // After every round's scores (the tournament save) and at the end of the game.
    virtual void OnRoundScored(GameManagerScript& table) = 0;
    virtual void OnGameOver(GameManagerScript& table) = 0;
    // The table scene of a tournament started in simulation mode.
    virtual void StartBackgroundSimulation(GameManagerScript& table) = 0;
    // The end-of-game panel's next step: the table's result, then the other tables.
    virtual void NextStep(GameManagerScript& table) = 0;
};

}  // namespace zenarch
