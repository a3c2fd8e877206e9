#pragma once

namespace zenarch {

// The phases of a table, one at a time, changed only through
// GameManagerScript::SetGameState. The numbers are those the online peers and the
// debugging switches speak.
enum class GameState {
    NONE = 0,
    INIT_OFFLINE = 1,
    JOINING_GAME = 2,
    INIT_MASTER = 3,
    INIT_CLIENT = 4,
    LOBBY = 5,
    SYNC_DATA = 6,
    DEAL = 7,
    GAME = 8,
    CARDS_EXCHANGE = 9,
    END_ROUND = 10,
    END_PLI = 11,
    SCORE = 12,
    END_GAME = 13,
    RESTART_GAME = 14,
    DISCONNECTED = 15,
};

// "GAME", "END_PLI"…: the name written after "Set game state: ".
const char* GameStateName(GameState state);

}  // namespace zenarch
