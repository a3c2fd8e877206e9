/*
 * Checks the text form of a trophy, its class number, competition number and place joined by
 * commas, in both directions, and that damaged text yields no trophy.
 */
#include <gtest/gtest.h>

#include "profile/tournament_trophy.h"

namespace zenarch {
namespace {

using Trophy = TournamentTrophy;

TEST(TournamentTrophy, TextFormWithAndWithoutAPlace) {
    const Trophy regional{Trophy::CLASS::BRONZE, TournamentCompetition::REGIONAL, "5"};
    const Trophy national{Trophy::CLASS::GOLD, TournamentCompetition::NATIONAL, ""};
    EXPECT_EQ(regional.ToSaveString(), "2,1,5");
    EXPECT_EQ(national.ToSaveString(), "0,2,");
    EXPECT_EQ(Trophy::FromString(regional.ToSaveString()), regional);
    EXPECT_EQ(Trophy::FromString(national.ToSaveString()), national);
    EXPECT_EQ(Trophy::FromString("1,3"),
              (Trophy{Trophy::CLASS::SILVER, TournamentCompetition::INTERNATIONAL, ""}));
    // Empty parts are skipped, so 0, 0 and 2A are left.
    EXPECT_EQ(Trophy::FromString(",,0,,0,,2A,"),
              (Trophy{Trophy::CLASS::GOLD, TournamentCompetition::DEPARTEMENTAL, "2A"}));
}

TEST(TournamentTrophy, DamagedTextIsRefused) {
    // Classes run from 0 to 2 and competitions from 0 to 3, so 3,0 and 0,4 are each one too high.
    for (const char* bad : {"", "1", "1,", "x,1", "1,y", "3,0", "-1,0", "0,4", "0,-1", "1.5,2"})
        EXPECT_FALSE(Trophy::FromString(bad).has_value()) << bad;
}

}  // namespace
}  // namespace zenarch
