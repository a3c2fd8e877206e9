/*
 * Checks which title a finishing position earns at each table size, how titles are worded and that
 * a new score starts without ranks. ByPlayerCountTitles holds one list per player count, and
 * TitleOf is checked against the same expected lists, so the two must agree. TitleOf answers with
 * an optional, empty when the position or the table size has no title.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/core_test_fixture.h"
#include "core/round_score.h"
#include "platform/app_context.h"

namespace zenarch {
namespace {

using T = RoundScore::TITLE;

class RoundScoreTest : public CoreTest {};

struct TitleCase {
    int players;
    std::vector<T> titles;
};

// The first and last titles stay fixed while the middle fills up: three players have no vice
// titles, four have both, and SECRETAIRE returns from five on.
const TitleCase TITLE_CASES[] = {
    {3, {T::ZENARCH, T::SECRETAIRE, T::GORLAK}},
    {4, {T::ZENARCH, T::VICE_ZENARCH, T::VICE_GORLAK, T::GORLAK}},
    {5, {T::ZENARCH, T::VICE_ZENARCH, T::SECRETAIRE, T::VICE_GORLAK, T::GORLAK}},
    {6, {T::ZENARCH, T::VICE_ZENARCH, T::SECRETAIRE, T::CONCIERGE, T::VICE_GORLAK, T::GORLAK}},
    {7, {T::ZENARCH, T::VICE_ZENARCH, T::MINISTRE, T::SECRETAIRE, T::CONCIERGE, T::VICE_GORLAK, T::GORLAK}},
};

TEST_F(RoundScoreTest, TitlesByFinishingPositionForEveryTableSize) {
    for (const TitleCase& c : TITLE_CASES) {
        // The index is the player count itself, not the count minus 3, so entries 0 to 2 exist and
        // are empty.
        const auto list = RoundScore::ByPlayerCountTitles[static_cast<std::size_t>(c.players)];
        EXPECT_EQ(std::vector<T>(list.begin(), list.end()), c.titles) << c.players << " players";
        for (int p = 0; p < c.players; ++p)
            EXPECT_EQ(RoundScore::TitleOf(p, c.players), c.titles[static_cast<std::size_t>(p)]);
        // Positions count from 0, so the player count is the first position past the last.
        EXPECT_FALSE(RoundScore::TitleOf(c.players, c.players).has_value());
        EXPECT_FALSE(RoundScore::TitleOf(-1, c.players).has_value());
    }
}

TEST_F(RoundScoreTest, NoTitlesForTablesTooSmallOrTooLarge) {
    for (int n : {0, 1, 2}) EXPECT_TRUE(RoundScore::ByPlayerCountTitles[static_cast<std::size_t>(n)].empty());
    // Position 0 is valid at a real table, so here it is the player count alone that rules the
    // title out.
    EXPECT_FALSE(RoundScore::TitleOf(0, 2).has_value());
    EXPECT_FALSE(RoundScore::TitleOf(0, 8).has_value());
    EXPECT_FALSE(RoundScore::TitleOf(0, -1).has_value());
}

TEST_F(RoundScoreTest, TitleLabelsAreLocalisedAndEmptyForOtherNumbers) {
    // A number that is no title gives an empty text, not an error or a bare key.
    EXPECT_EQ(RoundScore::GetTitleLabel(-1, AppContext::Active().Texts()), "");
    EXPECT_EQ(RoundScore::GetTitleLabel(7, AppContext::Active().Texts()), "");
    EXPECT_EQ(RoundScore::GetTitleLabel(T::ZENARCH, AppContext::Active().Texts()), "Zenarch");
    EXPECT_EQ(RoundScore::GetTitleLabel(T::SECRETAIRE, AppContext::Active().Texts()), "Secretary");
    // The language is read when the label is asked for, so the switch shows in the next call.
    context.Texts().SetCurrentLanguage(Localization::FRENCH);
    EXPECT_EQ(RoundScore::GetTitleLabel(T::SECRETAIRE, AppContext::Active().Texts()), "Secrétaire");
    EXPECT_EQ(RoundScore::GetTitleLabel(T::VICE_GORLAK, AppContext::Active().Texts()), "Vice-Gorlak");
}

TEST_F(RoundScoreTest, ANewScoreHasNoRanks) {
    // Both ways of making a score, with a name and without, have to leave the ranks empty.
    EXPECT_TRUE(RoundScore().Ranks.empty());
    EXPECT_TRUE(RoundScore("Round 1").Ranks.empty());
}

}  // namespace
}  // namespace zenarch
