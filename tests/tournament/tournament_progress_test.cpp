/*
 * Checks how a tournament is started, resumed and finished: the registration debit, the stored
 * record, and the prize, trophy and best result given on completion. The fixture tests set up or
 * play a tournament, force the human's final place by writing scores straight into the shared
 * record, then call TournamentProgress and compare the player profile and the key store. Restart
 * calls in between separate what was stored from what was only in memory. The last tests need no
 * fixture and feed plain values to the level, ranking-label and poster-date functions.
 */
#include <gtest/gtest.h>

#include "game/game_save.h"
#include "profile/tokens_data.h"
#include "tournament/localization_tools.h"
#include "tournament/tournament_progress.h"
#include "tournament_fixture.h"

namespace zenarch::testing {
namespace {

using TournamentProgressTest = TournamentTest;
using Competition = TournamentCompetition;

// Gives every entrant a distinct total so that the human finishes at 0-based `rank`: the
// others fill the other positions in competition-index order.
void PlaceHuman(int rank) {
    TournoiGameData& record = TournoiGameData::Current();
    int position = 0;
    for (std::size_t i = 0; i < record.RegisteredPlayers.size(); ++i) {
        TournoiMirloPlayer& entrant = record.RegisteredPlayers[i];
        // Leaves the human's position free. With the human at index 0 and rank 3, entrants 1 to 3
        // get 30, 29 and 28, the human has 27, and entrant 4 skips position 3 and gets 26.
        if (!entrant.IsHumanPlayer && position == rank) ++position;
        const int total = 30 - (entrant.IsHumanPlayer ? rank : position++);
        std::fill(entrant.Scores.begin(), entrant.Scores.end(), 0.0f);
        // A round is worth at most 15 points, so the total is spread over two rounds: 27 becomes
        // 15 and 12, 11 becomes 11 and 0. Each entrant must therefore have two score entries
        // already, which a fully played tournament provides.
        entrant.Scores[0] = static_cast<float>(std::min(total, 15));
        entrant.Scores[1] = static_cast<float>(total - std::min(total, 15));
    }
    // A failed assertion returns from this helper only; the calling test carries on with the
    // failure recorded.
    ASSERT_TRUE(TournoiGameData::Save());
    ASSERT_EQ(TournoiManagerScript::Instance().GetHumanPlayerRank(), rank);
}

// 15 points every round: no one else wins every deal of every round.
void GiveTheHumanTheBestTotal() {
    TournoiGameData& record = TournoiGameData::Current();
    auto& scores =
        record.RegisteredPlayers[static_cast<std::size_t>(record.HumanPlayerCompetitionIndex)].Scores;
    std::fill(scores.begin(), scores.end(), 15.0f);
    ASSERT_TRUE(TournoiGameData::Save());
}

TEST_F(TournamentProgressTest, WinningTheSameLevelAtTheSamePlaceTwiceGivesOneTrophyAndTwoPrizes) {
    const int before = KovoPlayer::TokensCount();
    for (int time = 0; time < 2; ++time) {
        PlayWholeTournament(Competition::DEPARTEMENTAL, "29");
        GiveTheHumanTheBestTotal();
        const auto result = TournamentProgress::Complete();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->humanRank, 0);
        EXPECT_EQ(result->prize, 800);
        EXPECT_EQ(result->trophyAdded, time == 0);
        EXPECT_EQ(result->podiumNames[0], "Camille");
    }
    // Reloading makes the checks below read what completion stored, not what it left in memory.
    Restart();
    ASSERT_TRUE(KovoPlayer::Current().WonTrophies);
    EXPECT_EQ(*KovoPlayer::Current().WonTrophies,
              std::vector<TournamentTrophy>{
                  TournamentTrophy(TournamentTrophy::CLASS::GOLD, Competition::DEPARTEMENTAL, "29")});
    // Two wins at 800 each. A count below zero is treated as an empty balance.
    EXPECT_EQ(KovoPlayer::TokensCount(), std::max(before, 0) + 1600);
    // Best results are 1-based places, so humanRank 0 is kept as 1.
    EXPECT_EQ(KovoPlayer::Current().BestCompetitionResults[0], 1);
    for (const char* key : TournoiGameData::KEYS) EXPECT_FALSE(Store().HasKey(key)) << key;
    EXPECT_FALSE(TournoiGameData::SaveExists());
}

TEST_F(TournamentProgressTest, AFourthPlaceGivesTheBestResultOnlyAndABetterOneReplacesIt) {
    struct Case {
        int rank;
        int bestBefore;
        int bestAfter;
        int prize;
    };
    // The stored best changes only when it is 0 (no result yet) or the new place is better. Rank 3
    // is fourth place, so 0 becomes 4; rank 9 leaves the 4; rank 2 improves it to 3 and pays 1000;
    // rank 5 leaves the 3.
    const Case cases[] = {{3, 0, 4, 0}, {9, 4, 4, 0}, {2, 4, 3, 1000}, {5, 3, 3, 0}};
    for (const Case& c : cases) {
        KovoPlayer::Current().BestCompetitionResults[1] = c.bestBefore;
        KovoPlayer::Save();
        PlayWholeTournament(Competition::REGIONAL, "11");
        PlaceHuman(c.rank);
        const int tokens = std::max(KovoPlayer::TokensCount(), 0);
        // A reference to the profile's own list, so it also shows the state after completion; the
        // old size has to be copied before that call.
        const auto& won = KovoPlayer::Current().WonTrophies;
        const std::size_t trophies = won ? won->size() : 0;
        const auto result = TournamentProgress::Complete();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->prize, c.prize) << c.rank;
        EXPECT_EQ(std::max(KovoPlayer::TokensCount(), 0), tokens + c.prize) << c.rank;
        EXPECT_EQ(KovoPlayer::Current().BestCompetitionResults[1], c.bestAfter) << c.rank;
        EXPECT_EQ(won ? won->size() : 0, trophies + (c.rank < 3 ? 1 : 0)) << c.rank;
    }
}

TEST_F(TournamentProgressTest, AFinishedRecordFoundAfterARestartCompletesOnce) {
    PlayWholeTournament(Competition::NATIONAL, "");
    GiveTheHumanTheBestTotal();
    Restart();
    EXPECT_FALSE(TournoiGameData::SaveExists()) << "a finished tournament is not continued";
    EXPECT_TRUE(TournoiGameData::FinishedSaveExists());
    const auto result = TournamentProgress::Complete();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->prize, TokensData::GetTournamentPrizes(Competition::NATIONAL)[0]);
    EXPECT_EQ(result->placeId, "");
    Restart();
    EXPECT_FALSE(TournoiGameData::FinishedSaveExists());
    // Completion used up the finished record, so a second call returns empty and the prize cannot
    // be paid again after a restart.
    EXPECT_FALSE(TournamentProgress::Complete());
    ASSERT_TRUE(KovoPlayer::Current().WonTrophies);
    EXPECT_EQ(KovoPlayer::Current().WonTrophies->size(), 1u);
}

TEST_F(TournamentProgressTest, RegistrationStoresTheRecordWithTheDebitOrNothingAtAll) {
    // Brings the balance to one token under the price whatever it was before, so the single token
    // added later makes it exact and the debit ends at 0.
    KovoPlayer::AddTokens(TokensData::GetTournamentAccessCost(Competition::NATIONAL) -
                          std::max(KovoPlayer::TokensCount(), 0) - 1);
    TournamentProgress::StartNew(Competition::NATIONAL);
    EXPECT_EQ(TournamentProgress::Register(), TournamentProgress::Registration::NotEnoughTokens);
    Restart();
    EXPECT_FALSE(Store().HasKey(TournoiGameData::PLAYERS_KEY));
    KovoPlayer::AddTokens(1);
    // The refused registration stored nothing, so the tournament is set up again before the second
    // attempt.
    TournamentProgress::StartNew(Competition::NATIONAL);
    EXPECT_EQ(TournamentProgress::Register(), TournamentProgress::Registration::Registered);
    Restart();  // no further flush after the debit
    EXPECT_TRUE(TournoiGameData::SaveExists());
    EXPECT_EQ(KovoPlayer::TokensCount(), 0);
}

TEST_F(TournamentProgressTest, StartingANewTournamentDropsTheStoredOneAndTheSavedTable) {
    PlayWholeTournament(Competition::DEPARTEMENTAL);
    // Stands for a table left in the middle of a game; it belongs to the old tournament and has to
    // go with it.
    Store().SetString(std::string(GameSave::TOURNAMENT_PREFIX) + "LastGameScores", "0,1,2,3,;");
    TournamentProgress::StartNew(Competition::INTERNATIONAL);
    EXPECT_EQ(Record().RegisteredPlayers.size(), 40u);
    EXPECT_EQ(Record().CurrentRoundIndex, 0);
    EXPECT_FALSE(Store().HasKey(TournoiGameData::PLAYERS_KEY));
    EXPECT_FALSE(Store().HasKey(std::string(GameSave::TOURNAMENT_PREFIX) + "LastGameScores"));
}

TEST_F(TournamentProgressTest, ContinuingDropsARoundLeftHalfSimulatedInMemory) {
    Manager().Init(Competition::DEPARTEMENTAL);
    ASSERT_TRUE(Manager().SaveData());
    // These two results are never saved, so only the record stored above, without scores, can
    // survive Continue.
    Manager().ProcessTableResult(0, {Deal({0, 1, 2, 3})});  // the table scene went during the next step
    Manager().ProcessTableResult(1, {Deal({0, 1, 2, 3})});
    TournamentProgress::Continue();
    for (const auto& entrant : Record().RegisteredPlayers) EXPECT_TRUE(entrant.Scores.empty());
    EXPECT_EQ(Manager().TableCount, 5);
    EXPECT_TRUE(TournoiGameData::SaveExists());
}

TEST(TournamentLevels, ALevelOpensWithAPodiumInTheOneBelow) {
    using Results = std::array<std::int32_t, 4>;
    const auto french = TournamentProgress::LevelList(true);
    const auto other = TournamentProgress::LevelList(false);
    ASSERT_EQ(french.size(), 4u);
    ASSERT_EQ(other.size(), 2u);
    EXPECT_EQ(other[0], Competition::NATIONAL);
    struct Case {
        Results best;
        std::array<bool, 4> frenchOpen;
        std::array<bool, 2> otherOpen;
    };
    // Only the level directly below counts, and only places 1 to 3 open the next. In the last row
    // a national second place opens the international level although the regional one stays shut.
    // `best` is indexed by competition, not by list position, so the two-level list reads the same
    // national entry.
    const Case cases[] = {
        {{0, 0, 0, 0}, {true, false, false, false}, {true, false}},
        {{3, 0, 0, 0}, {true, true, false, false}, {true, false}},
        {{4, 0, 0, 0}, {true, false, false, false}, {true, false}},
        {{1, 2, 1, 0}, {true, true, true, true}, {true, true}},
        {{0, 0, 2, 0}, {true, false, false, true}, {true, true}},
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(TournamentProgress::IsLevelOpen(french, i, c.best), c.frenchOpen[i]) << i;
        for (std::size_t i = 0; i < 2; ++i)
            EXPECT_EQ(TournamentProgress::IsLevelOpen(other, i, c.best), c.otherOpen[i]) << i;
    }
}

TEST(TournamentTexts, RankingLabelsFollowTheLanguage) {
    // The last digit picks the English suffix, except that numbers ending in 11, 12 or 13 take the
    // general one: 21 goes with 1, but 111 does not.
    const std::pair<int, const char*> english[] = {
        {1, "RankPosition0"},  {2, "RankPosition1"},   {3, "RankPosition2"},  {4, "RankPosition3"},
        {11, "RankPosition3"}, {12, "RankPosition3"},  {13, "RankPosition3"}, {21, "RankPosition0"},
        {22, "RankPosition1"}, {111, "RankPosition3"}, {40, "RankPosition3"}};
    for (const auto& [rank, key] : english)
        EXPECT_STREQ(LocalizationTools::RankingLabelKey(rank, false), key) << rank;
    // French sets only first place apart; 21 shares its label with 2.
    EXPECT_STREQ(LocalizationTools::RankingLabelKey(1, true), "RankPosition0");
    for (const int rank : {2, 3, 11, 21})
        EXPECT_STREQ(LocalizationTools::RankingLabelKey(rank, true), "RankPosition1");
}

TEST(TournamentTexts, PosterDatesUseTheGamesOwnNames) {
    using namespace std::chrono;
    // French gives weekday, day and month in lower case, English gives month and day without the
    // weekday. Both pad the day to two digits.
    EXPECT_EQ(LocalizationTools::FormatPosterDate(2026y / December / 25d, true), "vendredi 25 décembre");
    EXPECT_EQ(LocalizationTools::FormatPosterDate(2026y / December / 25d, false), "December 25");
    EXPECT_EQ(LocalizationTools::FormatPosterDate(2027y / August / 1d, true), "dimanche 01 août");
    EXPECT_EQ(LocalizationTools::FormatPosterDate(2027y / February / 3d, false), "February 03");
}

}  // namespace
}  // namespace zenarch::testing
