/*
 * Checks the text form of a game's rounds in both directions. Format ends every place with a
 * semicolon and every round with a slash; Parse is looser about separators but strict about
 * numbers, and returns no value at all when one piece cannot be read.
 */
#include <gtest/gtest.h>

#include "game/game_save_text.h"

namespace zenarch {
namespace {

using GameSaveText::Rounds;

TEST(GameSaveText, WritesEveryPlaceThenASlashPerRound) {
    EXPECT_EQ(GameSaveText::Format({{0, 2, 1}, {1, 0, 2}}), "0;2;1;/1;0;2;/");
    EXPECT_EQ(GameSaveText::Format({}), "");
}

struct ParseCase {
    const char* text;
    Rounds expected;
};

class GameSaveTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(GameSaveTextParse, ReadsTheSameRoundsWhateverTheEmptyPieces) {
    const auto parsed = GameSaveText::Parse(GetParam().text);
    ASSERT_TRUE(parsed.has_value()) << GetParam().text;
    EXPECT_EQ(*parsed, GetParam().expected) << GetParam().text;
}

// Empty pieces are skipped, so three slashes give no rounds, while a piece of semicolons alone
// still counts as a round.
INSTANTIATE_TEST_SUITE_P(
    Separators, GameSaveTextParse,
    ::testing::Values(ParseCase{"0;2;1;/1;0;2;/", {{0, 2, 1}, {1, 0, 2}}},
                      ParseCase{"0;2;1;/1;0;2;", {{0, 2, 1}, {1, 0, 2}}},      // no trailing slash
                      ParseCase{"0;2;1/1;0;2", {{0, 2, 1}, {1, 0, 2}}},        // no trailing semicolons
                      ParseCase{"0;;2;1;//1;0;;2;/", {{0, 2, 1}, {1, 0, 2}}},  // doubled separators
                      ParseCase{"//0;1;2;3;", {{0, 1, 2, 3}}}, ParseCase{"", {}}, ParseCase{"///", {}},
                      ParseCase{";;/0;1;2;/", {{}, {0, 1, 2}}}));  // a round of no places stays a round

TEST(GameSaveText, RoundTripsWhatItWrites) {
    const Rounds rounds{{3, 1, 0, 2, 4}, {0, 1, 2, 3, 4}, {4, 3, 2, 1, 0}};
    EXPECT_EQ(GameSaveText::Parse(GameSaveText::Format(rounds)), rounds);
}

// Besides letters, this covers a number too large for a place, a fraction, a lone minus sign and a
// leading space.
TEST(GameSaveText, ATextWithANonDecimalPieceIsNotRead) {
    for (const char* text : {"0;x;1;/", "0;2;1;/1;0;2a;/", "99999999999999999999;/", "1.5;/", "-;/", " 1;/"})
        EXPECT_FALSE(GameSaveText::Parse(text).has_value()) << text;
}

}  // namespace
}  // namespace zenarch
