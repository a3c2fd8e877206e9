#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/round_score.h"
#include "tournament/tournoi_game_data.h"

namespace zenarch {

class AppContext;

// The rules of the current tournament: forming it, its tables, the scoring of a table's
// game, the ranking, the rotation between rounds. Works on the app's TournoiGameData.
class TournoiManagerScript {
public:
    using COMPETITION = TournamentCompetition;
    static constexpr int PLAYER_SOUTH_INDEX = 0;
    static constexpr int PLAYER_EAST_INDEX = 1;
    static constexpr int PLAYER_NORTH_INDEX = 2;
    static constexpr int PLAYER_WEST_INDEX = 3;
    // Entrants by level.
    static constexpr std::array<int, TOURNAMENT_COMPETITION_COUNT> PlayersCount = {20, 20, 32, 40};

    struct City {
        std::string_view fr;
        std::string_view en;
    };
    static const std::array<City, 20> WorldCupCities;
    static const std::array<std::string_view, 16> FranceCupCities;

    explicit TournoiManagerScript(AppContext& context) : m_context(context) {}
    static TournoiManagerScript& Instance();

    int TableCount = 0;

    // A new tournament of `type` in the current record, which the caller cleared first.
    void Init(COMPETITION type);
    // Continues the stored record.
    void Init(const TournoiGameData& existing);

    std::vector<TournoiMirloPlayer> GetTablePlayers(int tableIndex) const;
    std::vector<std::string> GetTableNames(int tableIndex) const;
    // Each seat's points of the current round (0 for a seat not scored yet).
    std::vector<float> GetTableRoundScores(int tableIndex) const;
    int HumanPlayerTableIndex() const { return Record().HumanPlayerTableIndex(); }
    // The human's seat at his table; -1 when no table seats him.
    int GetHumanPlayerIndexInTable() const;
    // Adds each seat's points of a table's game: 3 − place for every deal. Only deals that
    // are finishing orders of the four seats count; any other is logged and left out.
    void ProcessTableResult(int tableIndex, const std::vector<RoundScore>& tableScores);
    // Every competition index by decreasing total; equal totals keep the lower index first.
    std::vector<int> PlayerCompetitionIndexByRank() const;
    std::vector<TournoiMirloPlayer> GetWinners() const;
    // 0-based; the entrant count when the human is absent.
    int GetHumanPlayerRank() const;
    // Rows of [position from 1, name, total, "1" for the human else "0"].
    std::vector<std::array<std::string, 4>> GetTournamentScores() const;
    // The next round: the rotation, then the record is stored. False when it could not be.
    bool NextRound();

    int CurrentRound() const { return Record().CurrentRoundIndex; }
    int TotalRounds() const { return Record().TotalRounds(); }
    COMPETITION CompetitionType() const { return Record().TournamentType; }
    const std::string& PlaceId() const { return Record().TournamentPlaceId; }
    void SetTournamentPlaceId(std::string id) { Record().TournamentPlaceId = std::move(id); }
    bool SaveData() { return TournoiGameData::Save(); }

    static std::string GetWorldCupCity();
    // The tables of the next round: seat 0 moves one table up, seat 1 two up, seat 2 stays,
    // seat 3 two down, so every entrant keeps its seat number.
    static std::vector<TournoiGameData::Table> RotatedTables(
        const std::vector<TournoiGameData::Table>& tables);

private:
    TournoiGameData& Record() const { return TournoiGameData::Current(); }
    bool IsTable(int tableIndex) const;

    AppContext& m_context;
};

}  // namespace zenarch
