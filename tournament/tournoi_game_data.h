#pragma once

#include <array>
#include <string>
#include <vector>

#include "profile/tournament_competition.h"
#include "tournament/tournoi_mirlo_player.h"

namespace zenarch {

class PreferencesStore;

// The one current tournament of an app: its entrants (a competition index is a position in
// RegisteredPlayers and never changes), the tables of the round being played, the human's
// index, the round, the level and the place. Kept in the preferences store under six keys.
class TournoiGameData {
public:
    static constexpr const char* PLAYERS_KEY = "TournamentPlayers";
    static constexpr const char* TABLES_CONFIG_KEY = "TournamentTables";
    static constexpr const char* HUMAN_INDEX_KEY = "TournamentHumanIndex";
    static constexpr const char* ROUND_INDEX_KEY = "TournamentRoundIndex";
    static constexpr const char* TYPE_KEY = "TournamentType";
    static constexpr const char* PLACE_ID_KEY = "TournamentPlaceIdIndex";
    static constexpr std::array<const char*, 6> KEYS = {PLAYERS_KEY,     TABLES_CONFIG_KEY, HUMAN_INDEX_KEY,
                                                        ROUND_INDEX_KEY, TYPE_KEY,          PLACE_ID_KEY};
    // A damaged record's values are kept under its keys with this ending.
    static constexpr const char* DAMAGED_SUFFIX = "Damaged";
    static constexpr int SEATS = 4;
    // The most a game of five deals gives an entrant.
    static constexpr int MAX_ROUND_POINTS = 15;

    using Table = std::array<int, SEATS>;

    std::vector<TournoiMirloPlayer> RegisteredPlayers;
    std::vector<Table> Tables;
    int HumanPlayerCompetitionIndex = 0;
    int CurrentRoundIndex = 0;
    TournamentCompetition TournamentType = TournamentCompetition::DEPARTEMENTAL;
    std::string TournamentPlaceId;

    int TotalRounds() const { return static_cast<int>(RegisteredPlayers.size()) / SEATS; }
    // The first table seating the human; 0 when none does (a record that passed Load's
    // checks always seats him).
    int HumanPlayerTableIndex() const;
    std::string TournamentName() const;
    bool IsFinished() const { return !RegisteredPlayers.empty() && CurrentRoundIndex >= TotalRounds(); }

    static TournoiGameData& Current();
    static bool HasCurrent();
    // Writes the six keys and flushes. False when the store could not be written.
    static bool Save();
    // Writes the six keys without flushing: the registration's debit flushes both at once.
    static void Write(PreferencesStore& store);
    // Reads the stored record when there is one. A record that fails any check is not
    // continued: its values are kept aside, the player is told, the keys are removed.
    static void Load();
    // An empty record; the keys are deleted (reaching the disc with the next flush).
    static void Clear();
    // A tournament to continue: stored, with entrants, and not every round played.
    static bool SaveExists();
    // A stored tournament whose every round was played but whose final result was not shown.
    static bool FinishedSaveExists();
};

}  // namespace zenarch
