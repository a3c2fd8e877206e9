#pragma once

#include <cstdint>

namespace zenarch {

// What game the menus asked for: the table's controller reads it when the table is made.
// One per app context, created empty (no players, no rounds, OFFLINE) on first access.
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

    static GameConfiguration& Current();
    static bool WasInitialized();

    // Each set-up reports a usage event with the player count, the round limit and the type.
    static void Setup(std::int32_t nbPlayers, std::int32_t roundNumber);
    // The counts of a record the set-up menus filled in; the game is always an offline one.
    static void Setup(const GameConfiguration& config);
    static void SetupOnline(GAME_TYPE type);
    static void SetupTournament();
    static void SetupDailyDeal();

    static const char* TypeName(GAME_TYPE type);

private:
    static void Apply(std::int32_t nbPlayers, std::int32_t gameLimit, GAME_TYPE type);
};

}  // namespace zenarch
