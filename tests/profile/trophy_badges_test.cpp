// How a won trophy is worn and read back: a wrong number here puts another place's badge on
// the player's avatar, or none.
#include <gtest/gtest.h>

#include "profile/trophy_badges.h"

namespace zenarch {
namespace {

using C = TournamentCompetition;
using K = TournamentTrophy::CLASS;

// Three départements (D = 3) and regions 0, 5 and 21.
const BadgePlaces kPlaces{{"01", "2A", "75"}, {"0", "5", "21"}};
// Badges 0 to 3 are the generic ones, one per competition. Départements follow from 4 by their
// position in the list, and region n has badge D + 4 + n, by its number and not its position. With
// three départements, 2A is 4 + 1 = 5, region 5 is 3 + 4 + 5 = 12 and region 21 is 28, so adding a
// département shifts the region badges.
constexpr int D = 3;

struct BadgeCase {
    const char* what;
    TournamentTrophy trophy;
    int badge;
    // A generic picture is 3 times the competition plus the class: regional bronze is 3 * 1 + 2 =
    // 5. A numbered region has 12 + 3 * region + class, so silver for region 5 is 12 + 15 + 1 =
    // 28.
    int pictureFrench;
    // Outside French a national trophy shows the regional picture, 3 for gold instead of 6.
    int pictureEnglish;
    // Worked out from the badge number and colour, without the language, so the national badge
    // gives 6 even where pictureEnglish is 3.
    int wornPicture;
    // Text on the badge, filled here for the known département. Its picture is the generic one of
    // the class, so this text is what tells the place.
    const char* content;
    // Can differ from trophy: a place that is not in the data falls back to the generic badge, so
    // 99, 22 or x comes back as an empty place.
    std::optional<TournamentTrophy> readBack;
};

class TrophyBadgeTable : public ::testing::TestWithParam<BadgeCase> {};

TEST_P(TrophyBadgeTable, NumberColourPictureAndTrophyBack) {
    const BadgeCase& c = GetParam();
    // A badge number holds no class, so the class travels beside it as the colour: 0 gold, 1
    // silver, 2 bronze.
    const int colour = static_cast<int>(c.trophy.Class);
    EXPECT_EQ(TrophyBadges::GetTrophyBadgeIndex(c.trophy, kPlaces), c.badge);
    EXPECT_EQ(TrophyBadges::GetTrophyBadgeAtlasIndex(c.trophy, true), c.pictureFrench);
    EXPECT_EQ(TrophyBadges::GetTrophyBadgeAtlasIndex(c.trophy, false), c.pictureEnglish);
    EXPECT_EQ(TrophyBadges::GetTrophyBadgeAtlasIndex(c.badge, colour, kPlaces), c.wornPicture);
    EXPECT_EQ(TrophyBadges::GetTrophyBadgeContent(c.badge, kPlaces), c.content);
    EXPECT_EQ(TrophyBadges::GetTrophyBadgeTrophy(c.badge, colour, kPlaces), c.readBack);
    // The highest picture in the rows is 77, for region 21 in bronze, and it has to lie inside the
    // picture range.
    EXPECT_LT(c.wornPicture, TrophyBadges::PICTURE_COUNT);
}

INSTANTIATE_TEST_SUITE_P(Trophies, TrophyBadgeTable,
                         ::testing::Values(BadgeCase{"departmental",
                                                     {K::SILVER, C::DEPARTEMENTAL, "2A"},
                                                     5,
                                                     1,
                                                     1,
                                                     1,
                                                     "2A",
                                                     TournamentTrophy{K::SILVER, C::DEPARTEMENTAL, "2A"}},
                                           BadgeCase{"departmental not in the places",
                                                     {K::GOLD, C::DEPARTEMENTAL, "99"},
                                                     0,
                                                     0,
                                                     0,
                                                     0,
                                                     "",
                                                     TournamentTrophy{K::GOLD, C::DEPARTEMENTAL, ""}},
                                           BadgeCase{"regional 5",
                                                     {K::SILVER, C::REGIONAL, "5"},
                                                     D + 9,
                                                     28,
                                                     28,
                                                     28,
                                                     "",
                                                     TournamentTrophy{K::SILVER, C::REGIONAL, "5"}},
                                           BadgeCase{"regional 21",
                                                     {K::BRONZE, C::REGIONAL, "21"},
                                                     D + 25,
                                                     77,
                                                     77,
                                                     77,
                                                     "",
                                                     TournamentTrophy{K::BRONZE, C::REGIONAL, "21"}},
                                           BadgeCase{"regional above 21",
                                                     {K::GOLD, C::REGIONAL, "22"},
                                                     1,
                                                     3,
                                                     3,
                                                     3,
                                                     "",
                                                     TournamentTrophy{K::GOLD, C::REGIONAL, ""}},
                                           BadgeCase{"regional not a number",
                                                     {K::BRONZE, C::REGIONAL, "x"},
                                                     1,
                                                     5,
                                                     5,
                                                     5,
                                                     "",
                                                     TournamentTrophy{K::BRONZE, C::REGIONAL, ""}},
                                           BadgeCase{"national",
                                                     {K::GOLD, C::NATIONAL, ""},
                                                     2,
                                                     6,
                                                     3,
                                                     6,
                                                     "",
                                                     TournamentTrophy{K::GOLD, C::NATIONAL, ""}},
                                           BadgeCase{"international",
                                                     {K::BRONZE, C::INTERNATIONAL, ""},
                                                     3,
                                                     11,
                                                     11,
                                                     11,
                                                     "",
                                                     TournamentTrophy{K::BRONZE, C::INTERNATIONAL, ""}}),
                         [](const auto& info) {
                             std::string name;
                             // Test names may hold only letters, digits and underscores, so
                             // "regional 5" becomes regional_5. The cast is needed because
                             // std::isalnum is undefined for a negative char.
                             for (const char ch : std::string(info.param.what))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

TEST(TrophyBadges, ABadgeWhosePlaceIsMissingHasNoTrophyAndTheGenericPicture) {
    // Region 3 is not in the places data; neither is anything past the last region badge.
    for (const int badge : {D + 4 + 3, D + 4 + 30}) {
        // With colour 2 both badges fall back to 5, the generic regional bronze. Region 3 would be
        // badge 10, while 37 lies beyond 28, the badge of region 21.
        EXPECT_FALSE(TrophyBadges::GetTrophyBadgeTrophy(badge, 2, kPlaces)) << badge;
        EXPECT_EQ(TrophyBadges::GetTrophyBadgeAtlasIndex(badge, 2, kPlaces), 5) << badge;
    }
    // Badge 1 is valid, so it is the colour 3, one past bronze, that leaves no trophy.
    EXPECT_FALSE(TrophyBadges::GetTrophyBadgeTrophy(1, 3, kPlaces)) << "a colour that is not a class";
}

}  // namespace
}  // namespace zenarch
