#include "online/elo_calculator.h"

#include <gtest/gtest.h>

#include <vector>

namespace zenarch {
namespace {

using Result = EloCalculator::MatchResult;

TEST(EloOneOpponent, FollowsTheTable) {
    struct Case {
        const char* what;
        int old, opponent;
        Result result;
        int played;
        int expected;
    };
    const std::vector<Case> cases = {
        {"even win, beginner", 1000, 1000, Result::Win, 10, 1020},
        {"even loss, beginner", 1000, 1000, Result::Lose, 10, 980},
        {"even tie", 1000, 1000, Result::Tie, 10, 1000},
        {"30 games is still a beginner", 1000, 1000, Result::Win, 30, 1020},
        {"31 games: intermediate", 1000, 1000, Result::Win, 31, 1010},
        // 800 ahead counts as 400: 20 x (1 - 1/1.1) = 1.82, the fraction dropped.
        {"lead capped at 400", 1800, 1000, Result::Win, 40, 1801},
        {"loss when far ahead", 1800, 1000, Result::Lose, 40, 1781},
        // Far behind is not capped: 1000 against 1800 expects almost nothing.
        {"deficit not capped", 1000, 1800, Result::Win, 40, 1019},
        {"2400 is intermediate", 2400, 2400, Result::Win, 100, 2410},
        {"2401 is expert", 2401, 2401, Result::Win, 100, 2406},
        {"0 is a new player of 1000", 0, 1000, Result::Win, 10, 1020},
        {"0 counts as 1000 for the coefficient too", 0, 1000, Result::Win, 100, 1010},
        // Dropping the fraction goes toward zero: 40 x (0 - 0.5) + 1 = -19.
        {"toward zero below 0", 1, 1, Result::Lose, 0, -19},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EloCalculator::GetNewElo(c.old, c.opponent, c.result, c.played), c.expected) << c.what;
}

TEST(EloSeveralOpponents, FieldAndOneByOne) {
    const std::vector<int> three = {1000, 1000, 1000};
    // As a field, an even player expects a quarter: 40 x 0.75.
    EXPECT_EQ(EloCalculator::GetNewElo(1000, three, Result::Win, 5), 1030);
    EXPECT_EQ(EloCalculator::GetNewElo(1000, three, Result::Lose, 5), 990);
    EXPECT_EQ(EloCalculator::GetNewElo(0, three, Result::Tie, 5), 1010);
    EXPECT_EQ(EloCalculator::GetNewElo(1000, std::vector<int>{}, Result::Win, 5), 1000);
    // One by one: three even games of 20 each.
    EXPECT_EQ(EloCalculator::GetNewElo2(1000, three, Result::Win, 5), 1060);
    EXPECT_EQ(EloCalculator::GetNewElo2(1000, three, Result::Lose, 5), 940);
    // 1000 against 1000 and 1800, lost: -20 - 40/(1+10^2) = -20.396; rounded, not dropped.
    EXPECT_EQ(EloCalculator::GetNewElo2(1000, std::vector<int>{1000, 1800}, Result::Lose, 5), 980);
}

TEST(EloTable, EveryPairFromTheOldRatings) {
    const std::vector<int> olds = {1000, 1000, 1000, 1000};
    const std::vector<int> counts = {1, 1, 1, 1};
    EXPECT_EQ(EloCalculator::GetNewElo(olds, std::vector<int>{2}, counts),
              (std::vector<int>{980, 980, 1060, 980}));
    // Two winners tie each other and beat the two others.
    EXPECT_EQ(EloCalculator::GetNewElo(olds, std::vector<int>{0, 1}, counts),
              (std::vector<int>{1040, 1040, 960, 960}));
    // Nobody or everybody won: all ties.
    EXPECT_EQ(EloCalculator::GetNewElo(olds, std::vector<int>{}, counts), olds);
    EXPECT_EQ(EloCalculator::GetNewElo(olds, std::vector<int>{0, 1, 2, 3}, counts), olds);
    // A player never rated starts from 1000, not from 0 plus three changes of 1000.
    EXPECT_EQ(
        EloCalculator::GetNewElo(std::vector<int>{0, 1000}, std::vector<int>{0}, std::vector<int>{1, 1}),
        (std::vector<int>{1020, 980}));
}

}  // namespace
}  // namespace zenarch
