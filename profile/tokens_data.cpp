/*
 * Looks up token amounts in the fixed tables and turns a points total into a season rank.
 * Tournament cost and prizes share one row choice, so a level's price and rewards come from the
 * same row; the overloads taking a context only supply the language flag. Plain indexed lookups
 * answer 0 outside their table.
 */
#include "profile/tokens_data.h"

#include "platform/app_context.h"

namespace zenarch {
namespace {

template <std::size_t N>
int EntryOr0(const std::array<int, N>& table, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? table[static_cast<std::size_t>(index)] : 0;
}

}  // namespace

std::size_t TokensData::TournamentRow(TournamentCompetition competition, bool isFrench) {
    // Outside French, national (2) becomes row 0 and costs 200, and international (3) becomes row
    // 1 and costs 500. Regional (1) gives -1, which is refused, so it keeps its own row 1.
    const int value = static_cast<int>(competition);
    const int row = isFrench ? value : value - 2;
    if (IsCompetitionValue(row)) return static_cast<std::size_t>(row);
    return IsCompetitionValue(value) ? static_cast<std::size_t>(value) : 0;
}

int TokensData::GetTournamentAccessCost(TournamentCompetition competition, bool isFrench) {
    return TOURNAMENT_ACCESS_COST[TournamentRow(competition, isFrench)];
}

std::array<int, 3> TokensData::GetTournamentPrizes(TournamentCompetition competition, bool isFrench) {
    return TOURNAMENT_PRIZES[TournamentRow(competition, isFrench)];
}

int TokensData::GetTournamentAccessCost(AppContext& context, TournamentCompetition competition) {
    return GetTournamentAccessCost(competition, context.Texts().IsFrench());
}

std::array<int, 3> TokensData::GetTournamentPrizes(AppContext& context, TournamentCompetition competition) {
    return GetTournamentPrizes(competition, context.Texts().IsFrench());
}

int TokensData::GetSinglePlayerTokenGain(int roundCount, bool isWinner) {
    // The round count must match exactly: a win over 10 rounds gives 220, while 7 rounds gives 0.
    for (const auto& gain : SINGLE_PLAYER_TOKEN_GAINS)
        if (gain.roundLimit == roundCount) return isWinner ? gain.winner : gain.other;
    return 0;
}

int TokensData::GetRankedGameRankLimit(int seasonRank) {
    return EntryOr0(RANKED_GAME_RANK_WIN_LIMIT, seasonRank);
}

TokensData::SeasonRank TokensData::WalkSeasonRanks(int points) {
    // With 350 points, rank 21 takes 100 and rank 20 takes 200; the 50 left are below rank 19's
    // 400, so the result is rank 19 with progress 50. Exactly 100 points gives rank 20 with
    // progress 0.
    int remaining = points;
    for (int rank = SEASON_MAX_RANK; rank >= 2; --rank) {
        const int limit = GetRankedGameRankLimit(rank);
        if (remaining < limit) return SeasonRank{rank, remaining};
        remaining -= limit;
    }
    return SeasonRank{1, remaining};
}

int TokensData::GetRankedGameFee(int level) { return EntryOr0(RANKED_GAME_FEES, level); }

int TokensData::GetRankedGamePrize(int level) { return EntryOr0(RANKED_GAME_PRIZES, level); }

// Results count from 1 and the table from 0, so result 1 reads the 50000 entry and result 0
// becomes index -1, which gives 0.
int TokensData::GetSeasonPrize(int resultIndex) { return EntryOr0(SEASON_PRIZES, resultIndex - 1); }

}  // namespace zenarch
