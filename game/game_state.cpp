/*
 * Maps each table phase to a fixed string literal, so callers may keep the pointer and must not
 * free it. The switch has no default, which lets a compiler that checks enum switches warn when a
 * new phase has no name here.
 */
#include "game/game_state.h"

namespace zenarch {

const char* GameStateName(GameState state) {
    switch (state) {
        case GameState::NONE:
            return "NONE";
        case GameState::INIT_OFFLINE:
            return "INIT_OFFLINE";
        case GameState::JOINING_GAME:
            return "JOINING_GAME";
        case GameState::INIT_MASTER:
            return "INIT_MASTER";
        case GameState::INIT_CLIENT:
            return "INIT_CLIENT";
        case GameState::LOBBY:
            return "LOBBY";
        case GameState::SYNC_DATA:
            return "SYNC_DATA";
        case GameState::DEAL:
            return "DEAL";
        case GameState::GAME:
            return "GAME";
        case GameState::CARDS_EXCHANGE:
            return "CARDS_EXCHANGE";
        case GameState::END_ROUND:
            return "END_ROUND";
        case GameState::END_PLI:
            return "END_PLI";
        case GameState::SCORE:
            return "SCORE";
        case GameState::END_GAME:
            return "END_GAME";
        case GameState::RESTART_GAME:
            return "RESTART_GAME";
        case GameState::DISCONNECTED:
            return "DISCONNECTED";
    }
    // Reached only by a number outside the enumerators, such as 16 cast to GameState; each listed
    // phase has already returned.
    return "UNKNOWN";
}

}  // namespace zenarch
