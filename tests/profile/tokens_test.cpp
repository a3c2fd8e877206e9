/*
 * Checks a player's currency balances and the fixed price and prize tables. The balance tests go
 * through KovoPlayer and KovoTokenManager and then read the key-value store, so both the value the
 * calls report and the saved one are covered. The store keeps the currency names in one list and
 * each balance under a key of its own. The two can disagree, which is what the loading tests set
 * up. The table tests compare TokensData lookups with literal values.
 */
#include <gtest/gtest.h>

#include "platform/app_context.h"
#include "profile/kovo_player.h"
#include "profile/kovo_token_manager.h"
#include "profile/tokens_data.h"
#include "profile_fixture.h"

namespace zenarch {
namespace {

using testing::ProfileTest;
using TokensTest = ProfileTest;

TEST_F(TokensTest, TryUseTokensTakesExactlyTheBalanceButNotOneMore) {
    // Asking for 301 out of 300 must fail as a whole, without taking the 300 that are there.
    // Spending all of them leaves a stored 0, not the -1 that means no such currency.
    KovoPlayer::AddTokens(AppContext::Active(), 300);
    EXPECT_FALSE(KovoPlayer::TryUseTokens(AppContext::Active(), 301));
    EXPECT_EQ(KovoPlayer::TokensCount(AppContext::Active()), 300);
    EXPECT_TRUE(KovoPlayer::TryUseTokens(AppContext::Active(), 300));
    EXPECT_EQ(KovoPlayer::TokensCount(AppContext::Active()), 0);
    EXPECT_EQ(Store().GetInt("CurrTokens"), 0);
}

TEST_F(TokensTest, NoCurrencyMeansMinusOneAndNothingToSpend) {
    EXPECT_EQ(KovoPlayer::TokensCount(AppContext::Active()), -1);
    EXPECT_FALSE(KovoPlayer::TryUseTokens(AppContext::Active(), 0));
    EXPECT_FALSE(Store().HasKey("CurrTokens"));
}

TEST_F(TokensTest, FirstAdditionStartsAtTheAmountAndIsStoredUnderTheListedName) {
    KovoPlayer::AddTokens(AppContext::Active(), 1000);
    EXPECT_EQ(KovoPlayer::TokensCount(AppContext::Active()), 1000);
    // Each name in the list ends with a semicolon, the last one too. The balance key is the name
    // with Curr before it.
    EXPECT_EQ(Store().GetString("KovoCurrencies"), "Tokens;");
    EXPECT_EQ(Store().GetInt("CurrTokens"), 1000);
}

TEST_F(TokensTest, SaveOfAnEmptyMapWritesNothing) {
    EXPECT_TRUE(KovoTokenManager::Save(AppContext::Active()));
    EXPECT_TRUE(Store().Entries().empty());
    EXPECT_TRUE(std::filesystem::is_empty(Folder()));
}

TEST_F(TokensTest, NegativeUseIsRefusedRatherThanAddingTokens) {
    KovoPlayer::AddTokens(AppContext::Active(), 10);
    EXPECT_FALSE(KovoPlayer::TryUseTokens(AppContext::Active(), -500));
    EXPECT_EQ(KovoPlayer::TokensCount(AppContext::Active()), 10);
}

TEST_F(TokensTest, BalanceStopsAtTheIntegerLimitInsteadOfWrapping) {
    // The balance is 5 short of 2147483647, so adding 100 would pass it by 95 and overflow in
    // plain 32-bit arithmetic. The sum is held at the maximum.
    KovoPlayer::AddTokens(AppContext::Active(), std::numeric_limits<std::int32_t>::max() - 5);
    KovoPlayer::AddTokens(AppContext::Active(), 100);
    EXPECT_EQ(KovoPlayer::TokensCount(AppContext::Active()), std::numeric_limits<std::int32_t>::max());
}

TEST_F(TokensTest, ListedCurrencyWithoutBalanceKeyIsNotLoaded) {
    Store().SetString("KovoCurrencies", "Tokens;Stars;");
    Store().SetInt("CurrTokens", 40);
    KovoTokenManager::Load(AppContext::Active());
    EXPECT_EQ(KovoTokenManager::GetCurrencyBalance(AppContext::Active(), "Tokens"), 40);
    // Stars is listed but has no CurrStars key, so it counts as absent (-1) and not as a balance
    // of 0.
    EXPECT_EQ(KovoTokenManager::GetCurrencyBalance(AppContext::Active(), "Stars"), -1);
}

// A damaged list must not cost the player his balance at the next addition.
TEST_F(TokensTest, BalanceWhoseNameFellOutOfTheListIsRecovered) {
    // Only the balance key is set, with no list at all. If loading went by the list alone, adding
    // 30 would start afresh and overwrite 2500 with 30; instead it gives 2530 and the name returns
    // to the list.
    Store().SetInt("CurrTokens", 2500);
    KovoTokenManager::Load(AppContext::Active());
    EXPECT_EQ(KovoPlayer::TokensCount(AppContext::Active()), 2500);
    KovoPlayer::AddTokens(AppContext::Active(), 30);
    EXPECT_EQ(Store().GetInt("CurrTokens"), 2530);
    EXPECT_EQ(Store().GetString("KovoCurrencies"), "Tokens;");
}

TEST_F(TokensTest, UnreadableBalanceIsKeptInTheStoreAndListed) {
    Store().SetString("KovoCurrencies", "Tokens;Stars;");
    Store().SetString("CurrTokens", "garbage");
    Store().SetInt("CurrStars", 3);
    KovoTokenManager::Load(AppContext::Active());
    EXPECT_EQ(KovoPlayer::TokensCount(AppContext::Active()), -1);
    // Adding to Stars saves the currencies again. The unreadable Tokens text has to survive that
    // save, and its name now comes after the loaded one, which turns the order round.
    KovoTokenManager::AddTokens(AppContext::Active(), "Stars", 1);
    EXPECT_EQ(Store().GetString("CurrTokens"), "garbage");
    EXPECT_EQ(Store().GetString("KovoCurrencies"), "Stars;Tokens;");
    EXPECT_TRUE(LogMentions("CurrTokens"));
}

TEST_F(TokensTest, NoFormerBalanceChangesNothingAndIsLookedForAgain) {
    EXPECT_EQ(KovoPlayer::LegacyTokensCount(), -1);
    KovoPlayer::TakeOverLegacyTokens(AppContext::Active());
    // The flag stays false when there was nothing to take over, so a later call can still find a
    // former balance.
    EXPECT_FALSE(KovoPlayer::Current(AppContext::Active()).WasV1UpgradeHandled);
    EXPECT_EQ(KovoPlayer::TokensCount(AppContext::Active()), -1);
    EXPECT_TRUE(Store().Entries().empty());
}

struct TournamentRowCase {
    TournamentCompetition competition;
    bool french;
    int cost;
    // In each row the prizes are 4, 3 and 2 times the cost: 200 gives 800, 600 and 400.
    std::array<int, 3> prizes;
};

class TournamentRows : public ::testing::TestWithParam<TournamentRowCase> {};

TEST_P(TournamentRows, CostAndPrizesFollowTheLanguage) {
    const auto& c = GetParam();
    EXPECT_EQ(TokensData::GetTournamentAccessCost(c.competition, c.french), c.cost);
    auto prizes = TokensData::GetTournamentPrizes(c.competition, c.french);
    EXPECT_EQ(prizes, c.prizes);
    prizes[0] = 0;  // a caller's copy: the next reading is unchanged
    EXPECT_EQ(TokensData::GetTournamentPrizes(c.competition, c.french), c.prizes);
}

// Outside French, NATIONAL costs the 200 that DEPARTEMENTAL costs in French, and INTERNATIONAL the
// 500 of REGIONAL.
INSTANTIATE_TEST_SUITE_P(
    Rows, TournamentRows,
    ::testing::Values(TournamentRowCase{TournamentCompetition::DEPARTEMENTAL, true, 200, {800, 600, 400}},
                      TournamentRowCase{TournamentCompetition::REGIONAL, true, 500, {2000, 1500, 1000}},
                      TournamentRowCase{TournamentCompetition::NATIONAL, true, 1000, {4000, 3000, 2000}},
                      TournamentRowCase{
                          TournamentCompetition::INTERNATIONAL, true, 4000, {16000, 12000, 8000}},
                      TournamentRowCase{TournamentCompetition::NATIONAL, false, 200, {800, 600, 400}},
                      TournamentRowCase{TournamentCompetition::INTERNATIONAL, false, 500, {2000, 1500, 1000}},
                      // Never offered outside French: their own rows, never past the table.
                      TournamentRowCase{TournamentCompetition::DEPARTEMENTAL, false, 200, {800, 600, 400}},
                      TournamentRowCase{TournamentCompetition::REGIONAL, false, 500, {2000, 1500, 1000}}));

TEST_F(TokensTest, TournamentRowsReadTheCurrentLanguage) {
    App().Texts().SetCurrentLanguage("English");
    EXPECT_EQ(TokensData::GetTournamentAccessCost(AppContext::Active(), TournamentCompetition::NATIONAL),
              200);
    App().Texts().SetCurrentLanguage("French");
    EXPECT_EQ(TokensData::GetTournamentAccessCost(AppContext::Active(), TournamentCompetition::NATIONAL),
              1000);
}

TEST(TokensData, SinglePlayerGainsByRoundLimit) {
    struct Case {
        int rounds;
        bool winner;
        int gain;
    };
    // 7 is not one of the known round limits, so even the winner gains 0.
    for (const auto& c : {Case{5, true, 110}, Case{5, false, 30}, Case{10, true, 220}, Case{10, false, 50},
                          Case{20, true, 500}, Case{20, false, 90}, Case{7, true, 0}})
        EXPECT_EQ(TokensData::GetSinglePlayerTokenGain(c.rounds, c.winner), c.gain)
            << c.rounds << " " << c.winner;
}

TEST(TokensData, LookupsOutsideTheirTablesGiveZero) {
    // Season prizes count from 1, so 0 is outside just as 4 is. For the ranked game fee, 2 is a
    // valid index and 3 is not.
    EXPECT_EQ(TokensData::GetSeasonPrize(1), 50000);
    EXPECT_EQ(TokensData::GetSeasonPrize(3), 10000);
    EXPECT_EQ(TokensData::GetSeasonPrize(0), 0);
    EXPECT_EQ(TokensData::GetSeasonPrize(4), 0);
    EXPECT_EQ(TokensData::GetRankedGameFee(2), 5000);
    EXPECT_EQ(TokensData::GetRankedGameFee(3), 0);
    EXPECT_EQ(TokensData::GetRankedGamePrize(-1), 0);
    EXPECT_EQ(TokensData::GetRankedGameRankLimit(22), 0);
}

}  // namespace
}  // namespace zenarch
