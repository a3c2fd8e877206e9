#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/round_score.h"

namespace zenarch {

class AppContext;
class GameManagerScript;

// A stored quick-play or tournament game: the finishing places of every round played, the
// player count, the dealer of the last round played and the round limit. Kept in the
// preferences store under a prefix ("QuickPlay", "Tournament") followed directly by each
// key. The quick-play game is saved after every round's scores and deleted when it ends,
// so a game left half-way can be continued at its next round.
class GameSave {
public:
    static constexpr const char* SCORES_KEY = "LastGameScores";
    static constexpr const char* PLAYERS_COUNT_KEY = "LastGamePlayersCount";
    static constexpr const char* DEALER_INDEX_KEY = "LastGameDealerIndex";
    static constexpr const char* ROUND_LIMIT_KEY = "LastGameRoundLimit";
    static constexpr const char* GAME_TYPE_KEY = "LastGameType";
    static constexpr const char* HUMAN_GAME_INDEX_KEY = "LastGameHumanGameIndex";
    // 1 when the computer players were experts; saves made before the level existed lack
    // it and continue at the standard level.
    static constexpr const char* EXPERT_COMPUTERS_KEY = "LastGameExpertComputers";
    static constexpr const char* TOURNAMENT_PREFIX = "Tournament";
    static constexpr const char* QUICKPLAY_PREFIX = "QuickPlay";

    // Absent in an empty save.
    std::optional<std::vector<RoundScore>> Scores;
    std::int32_t PlayersCount = 0;
    std::int32_t DealerIndex = 0;
    std::int32_t RoundLimit = 0;
    bool ExpertComputers = false;

    // The saves known to the app of `context`, absent until loaded or reset.
    static std::optional<GameSave>& LastQuickPlayGame(AppContext& context);
    static std::optional<GameSave>& LastTournamentGame(AppContext& context);

    // A save of a live table (stored in its app's preferences).
    static GameSave SetupAndSave(const GameManagerScript& table);
    static void SetupAndSaveQuickPlay(const GameManagerScript& table);
    static void SetupAndSaveTournament(const GameManagerScript& table);
    // Writes its keys and flushes the store; false when the store could not be written.
    static bool Save(AppContext& context, const GameSave& save, const std::string& prefix);
    // An empty save when nothing readable is stored under `prefix`.
    static GameSave Load(AppContext& context, const std::string& prefix);
    static void Load(AppContext& context);
    static void Reset(AppContext& context, const std::string& prefix);
    static void ResetQuickPlayGameSave(AppContext& context) { Reset(context, QUICKPLAY_PREFIX); }
    static void ResetTournamentGameSave(AppContext& context) { Reset(context, TOURNAMENT_PREFIX); }
    static bool QuickPlaySaveExists(AppContext& context);
    static bool TournamentSaveExists(AppContext& context);

    // The tables a save can come from: what the set-up screens and `zenarch --table` offer.
    static constexpr int MIN_PLAYERS = 3;
    static constexpr int MAX_ROUNDS = 100;

    // The stored game of `prefix` when a table of `playerCount` and `roundLimit` can resume
    // it: counts a table is made with, at least one round and fewer than the limit played,
    // every round a finishing order of that many players, a dealer at the table. The
    // "Continue the game" offer asks the same of the save's own counts, so that a save the
    // table would refuse is never offered.
    static std::optional<GameSave> LoadResumable(AppContext& context, const std::string& prefix,
                                                 int playerCount, int roundLimit);
    bool IsResumable(int playerCount, int roundLimit) const;
    int RoundsPlayed() const { return Scores ? static_cast<int>(Scores->size()) : 0; }
};

}  // namespace zenarch
