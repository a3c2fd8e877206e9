/*
 * Checks the text form of a login date in both directions. Writing gives month/day/year
 * hour:minute, and parsing takes that form back, tolerates leading zeros and yields no value for
 * malformed or impossible dates.
 */
#include <gtest/gtest.h>

#include "profile/login_date.h"

namespace zenarch {
namespace {

TEST(LoginDate, StoredTextHasNoLeadingZerosButTwoMinuteDigits) {
    EXPECT_EQ((LoginDate{2024, 3, 7, 9, 5}).ToStoredString(), "3/7/2024 9:05");
    EXPECT_EQ((LoginDate{1999, 12, 31, 23, 59}).ToStoredString(), "12/31/1999 23:59");
    // The year is padded to four digits, so year 1 becomes 0001.
    EXPECT_EQ(LoginDate::MinValue().ToStoredString(), "1/1/0001 0:00");
    EXPECT_EQ(LoginDate::Parse("1/1/0001 0:00"), LoginDate::MinValue());
}

TEST(LoginDate, ParsesTheExactForm) {
    EXPECT_EQ(LoginDate::Parse("3/7/2024 9:05"), (LoginDate{2024, 3, 7, 9, 5}));
    EXPECT_EQ(LoginDate::Parse("03/07/2024 09:05"), (LoginDate{2024, 3, 7, 9, 5}));
    // 2024 is a leap year; the same day in 2023 is refused below.
    EXPECT_EQ(LoginDate::Parse("2/29/2024 0:00"), (LoginDate{2024, 2, 29, 0, 0}));
}

TEST(LoginDate, RefusesEverythingElse) {
    for (const char* bad :
         {"", "3/7/24 9:05", "3/7/2024 9:5", "3/7/2024 9:055", "13/1/2024 0:00", "0/1/2024 0:00",
          "2/29/2023 0:00", "4/31/2024 0:00", "3/7/2024 24:00", "3/7/2024 9:60", "3/7/2024  9:05", "3/7/2024",
          "3-7-2024 9:05", "+3/7/2024 9:05", "3/7/2024 9:05 PM", "3/7/0000 1:00"})
        EXPECT_FALSE(LoginDate::Parse(bad).has_value()) << bad;
}

}  // namespace
}  // namespace zenarch
