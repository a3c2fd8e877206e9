#pragma once

#include <cstdint>

#include "platform/diagnostic_log.h"

namespace zenarch {

// What game the menus asked for: the table's controller reads it when the table is made.
// One per app context (`context.Get<GameConfiguration>()`), created empty (no players, no
// rounds, OFFLINE) on first access.
class GameConfiguration {
public:
    enum GAME_TYPE : std::int32_t {
        OFFLINE = 0,
        ONLINE_CASUAL = 1,
        ONLINE_RANKED = 2,
        TOURNAMENT = 3,
        DAILY_DEAL = 4,
    };

    std::int32_t NbPlayers = 0;
    // Rounds after which the game ends.
    std::int32_t GameLimit = 0;
    GAME_TYPE GameType = OFFLINE;
    // The computer players of this game play at the expert level (offline quick play: the
    // options' choice when the game starts, the saved game's when it is continued).
    bool ExpertComputers = false;

    // Each set-up reports a usage event to `log` with the player count, the round limit and
    // the type.
    void Setup(std::int32_t nbPlayers, std::int32_t roundNumber, DiagnosticLog& log);
    // The counts of a record the set-up menus filled in; the game is always an offline one.
    void Setup(const GameConfiguration& config, DiagnosticLog& log);
    void SetupOnline(GAME_TYPE type, DiagnosticLog& log);
    void SetupTournament(DiagnosticLog& log);
    void SetupDailyDeal(DiagnosticLog& log);

    static const char* TypeName(GAME_TYPE type);

private:
    void Apply(std::int32_t nbPlayers, std::int32_t gameLimit, GAME_TYPE type, DiagnosticLog& log);
};

}  // namespace zenarch
