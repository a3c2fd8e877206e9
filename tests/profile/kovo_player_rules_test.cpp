/*
 * Checks the rules of KovoPlayer that need no stored profile: the season rank reached by a total
 * progress, the form of a username, and the built-in name and chat tables. Ranks and usernames are
 * tables of inputs with their expected results. Random names are drawn repeatedly after a language
 * is set, because the language decides which lists are used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "platform/app_context.h"
#include "profile/kovo_player.h"
#include "profile/tokens_data.h"
#include "profile_fixture.h"

namespace zenarch {
namespace {

// The total at which rank 1 is reached, summed from the limits themselves so that the cases at the
// top follow the table.
int SumOfRankLimits() {
    return std::accumulate(TokensData::RANKED_GAME_RANK_WIN_LIMIT.begin(),
                           TokensData::RANKED_GAME_RANK_WIN_LIMIT.end(), 0);
}

struct SeasonCase {
    int total;
    int rank;
    int progress;
};

class SeasonRanks : public ::testing::TestWithParam<SeasonCase> {};

TEST_P(SeasonRanks, TotalProgressWalksDownTheRankLimits) {
    const auto& c = GetParam();
    EXPECT_EQ(KovoPlayer::GetSeasonRankAndRankProgressFromTotalProgress(c.total),
              std::make_pair(c.rank, c.progress));
    // The static conversions and the player's getters must agree on the same total, so a change to
    // the rank calculation has to hold for all of them.
    EXPECT_EQ(TokensData::GetSeasonRankFromGains(c.total), c.rank);
    KovoPlayer player;
    player.SeasonTotalProgress = c.total;
    EXPECT_EQ(player.GetSeasonRank(), c.rank);
    EXPECT_EQ(player.GetSeasonRankProgress(), c.progress);
}

// Ranks run from 21 down to 1, and progress restarts at each: 299 uses up the 100 of rank 21 and
// leaves 199 of the 200 in rank 20. Rank 1 has no such step above it, so 42 past the sum stays as
// progress 42.
INSTANTIATE_TEST_SUITE_P(Limits, SeasonRanks,
                         ::testing::Values(SeasonCase{0, 21, 0}, SeasonCase{99, 21, 99},
                                           SeasonCase{100, 20, 0}, SeasonCase{299, 20, 199},
                                           SeasonCase{300, 19, 0}, SeasonCase{SumOfRankLimits(), 1, 0},
                                           SeasonCase{SumOfRankLimits() - 1, 2, 80000 - 1},
                                           SeasonCase{SumOfRankLimits() + 42, 1, 42}));

struct NameCase {
    const char* name;
    bool valid;
};

class Usernames : public ::testing::TestWithParam<NameCase> {};

TEST_P(Usernames, LengthInCharactersAndTheAllowedSet) {
    EXPECT_EQ(KovoPlayer::IsUsername(GetParam().name), GetParam().valid) << GetParam().name;
}

// A name has 3 to 12 characters: "Éé" is four bytes but two characters and fails, while twelve é
// are 24 bytes and pass. The last three cases hold a lead byte without its continuation byte, or
// an overlong form.
INSTANTIATE_TEST_SUITE_P(
    Names, Usernames,
    ::testing::Values(NameCase{"Jo", false}, NameCase{"Joe", true}, NameCase{"Abcdefghijkl", true},
                      NameCase{"Abcdefghijklm", false}, NameCase{"Jo e", false}, NameCase{"Jo-e", false},
                      NameCase{"", false},
                      // Accented letters are one character each, though two bytes.
                      NameCase{"Rémi", true}, NameCase{"Éé", false}, NameCase{"éééééééééééé", true},
                      NameCase{"ééééééééééééé", false}, NameCase{"Zoë", true},
                      // Outside the set, and text that is not UTF-8 at all.
                      NameCase{"Jo_e", false}, NameCase{"Łukasz", false}, NameCase{"Jo\xC3", false},
                      NameCase{"Jo\xC3\x28", false}, NameCase{"\xC0\xA1\x41\x42", false}));

using KovoPlayerNames = testing::ProfileTest;

TEST_F(KovoPlayerNames, RandomNamesComeFromTheListsOfTheCurrentLanguage) {
    const auto inList = [](const std::vector<std::string_view>& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    App().Texts().SetCurrentLanguage("French");
    // Repeated draws give both lists a chance to appear; with no sex given, a name from either is
    // accepted.
    for (int i = 0; i < 60; ++i) {
        const std::string name = KovoPlayer::GetRandomName(AppContext::Active());
        EXPECT_TRUE(inList(KovoPlayer::DEFAULT_PLAYERS_MALE_NAMES_FR, name) ||
                    inList(KovoPlayer::DEFAULT_PLAYERS_FEMALE_NAMES_FR, name))
            << name;
        EXPECT_TRUE(inList(KovoPlayer::DEFAULT_PLAYERS_FEMALE_NAMES_FR,
                           KovoPlayer::GetRandomName(AppContext::Active(), KovoPlayer::PlayerSex::Female)));
    }
    App().Texts().SetCurrentLanguage("English");
    for (int i = 0; i < 60; ++i)
        EXPECT_TRUE(inList(KovoPlayer::DEFAULT_PLAYERS_MALE_NAMES_EN,
                           KovoPlayer::GetRandomName(AppContext::Active(), KovoPlayer::PlayerSex::Male)));
}

TEST(KovoPlayerTables, ListsHaveTheirSizes) {
    EXPECT_EQ(KovoPlayer::DEFAULT_PLAYERS_MALE_NAMES_EN.size(), 11u);
    EXPECT_EQ(KovoPlayer::DEFAULT_PLAYERS_FEMALE_NAMES_EN.size(), 11u);
    EXPECT_EQ(KovoPlayer::DEFAULT_PLAYERS_MALE_NAMES_FR.size(), 30u);
    EXPECT_EQ(KovoPlayer::DEFAULT_PLAYERS_FEMALE_NAMES_FR.size(), 28u);
    // Pins two positions, so that inserting or reordering sentences before them is noticed.
    EXPECT_EQ(KovoPlayer::ChatSentences[16], "M’enfin");
    EXPECT_EQ(KovoPlayer::ChatSentences[23], "Jamais");
}

}  // namespace
}  // namespace zenarch
