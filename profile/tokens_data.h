#pragma once

#include <array>

#include "profile/tournament_competition.h"

namespace zenarch {

class AppContext;

// The amounts of the token economy, in tokens. Fixed tables: callers read copies.
class TokensData {
public:
    static constexpr int INITIAL_TOKEN_AMOUNT = 1000;
    static constexpr int CHAT_SENTENCE_PRICE = 1500;
    static constexpr int REWARDED_ADS_TOKEN_AMOUNT = 50;
    static constexpr int DailyBonus = 220;

    // By table row (see GetTournamentAccessCost for how a competition picks its row).
    static constexpr std::array<int, 4> TOURNAMENT_ACCESS_COST = {200, 500, 1000, 4000};
    static constexpr std::array<std::array<int, 3>, 4> TOURNAMENT_PRIZES = {{
        {800, 600, 400},
        {2000, 1500, 1000},
        {4000, 3000, 2000},
        {16000, 12000, 8000},
    }};

    struct SinglePlayerGain {
        int roundLimit;
        int winner;
        int other;
    };
    static constexpr std::array<SinglePlayerGain, 3> SINGLE_PLAYER_TOKEN_GAINS = {{
        {5, 110, 30},
        {10, 220, 50},
        {20, 500, 90},
    }};

    // Indexed by season rank: the points to gain at that rank before reaching the next
    // better one. Ranks 0 and 1 have no limit.
    static constexpr std::array<int, 22> RANKED_GAME_RANK_WIN_LIMIT = {
        0,    0,    80000, 60000, 45000, 35000, 28000, 22000, 17000, 13000, 10000,
        8000, 6200, 4700,  3500,  2500,  1600,  1100,  700,   400,   200,   100};
    static constexpr std::array<int, 3> RANKED_GAME_FEES = {200, 1000, 5000};
    static constexpr std::array<int, 3> RANKED_GAME_PRIZES = {500, 3000, 15000};
    static constexpr std::array<int, 3> SEASON_PRIZES = {50000, 30000, 10000};

    static constexpr int SEASON_MAX_RANK = 21;
    struct SeasonRank {
        int rank;
        int progress;
        bool operator==(const SeasonRank&) const = default;
    };

    // Outside French only the national and international levels are offered, and they take
    // the departmental and regional rows: the row is the competition's value minus 2. A
    // level whose row would fall outside the table (departmental or regional outside
    // French, never offered there) takes its own row rather than reading past the table.
    static int GetTournamentAccessCost(AppContext& context, TournamentCompetition competition);
    static std::array<int, 3> GetTournamentPrizes(AppContext& context, TournamentCompetition competition);
    static int GetTournamentAccessCost(TournamentCompetition competition, bool isFrench);
    static std::array<int, 3> GetTournamentPrizes(TournamentCompetition competition, bool isFrench);

    // 0 for a round limit the offline game does not offer.
    static int GetSinglePlayerTokenGain(int roundCount, bool isWinner);
    // 0 for a rank outside 0 to 21.
    static int GetRankedGameRankLimit(int seasonRank);
    static int GetSeasonRankFromGains(int gains) { return WalkSeasonRanks(gains).rank; }
    // From rank 21 down to 2: stop at the first rank whose limit exceeds what remains,
    // else take the limit off; rank 1 once rank 2 is passed.
    static SeasonRank WalkSeasonRanks(int points);
    // 0 for a level outside 0 to 2.
    static int GetRankedGameFee(int level);
    static int GetRankedGamePrize(int level);
    // The prize of final season result 1, 2 or 3; 0 for any other.
    static int GetSeasonPrize(int resultIndex);

private:
    static std::size_t TournamentRow(TournamentCompetition competition, bool isFrench);
};

}  // namespace zenarch
