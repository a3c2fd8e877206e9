#pragma once

#include <optional>
#include <string>
#include <vector>

#include "profile/tournament_trophy.h"

namespace zenarch {

// The places a badge number can name: the département identifiers and the region
// identifiers of the places data, each in file order. Tests give short lists.
struct BadgePlaces {
    std::vector<std::string> DepartementIds;
    std::vector<std::string> RegionIds;  // decimal integers
};

// How a won trophy is worn on the avatar. A badge number is 0 to 3 for the four levels
// without a place, 4 + i for the département at position i, and D + 4 + r for region r
// (D the number of départements). A badge picture is one of the 78 pictures of the Badge
// category: three per level (gold, silver, bronze), then three per region from 12 on.
struct TrophyBadges {
    static constexpr int GENERIC_BADGES = 4;
    static constexpr int MAX_REGION = 21;
    static constexpr int REGION_PICTURES_START = 12;
    static constexpr int PICTURE_COUNT = REGION_PICTURES_START + 3 * (MAX_REGION + 1);

    // The region number a regional trophy's identifier names: a whole number 0 to 21, else
    // nothing (such a trophy is worn as the generic regional badge).
    static std::optional<int> RegionNumber(const std::string& id);

    static int GetTrophyBadgeIndex(const TournamentTrophy& trophy, const BadgePlaces& places);
    // The picture of a trophy as won. Outside French a national trophy shows the regional
    // level's picture (the levels offered there are national and international).
    static int GetTrophyBadgeAtlasIndex(const TournamentTrophy& trophy, bool isFrench);
    // The picture of a worn badge. A place missing from the places data falls back to the
    // generic picture of its level.
    static int GetTrophyBadgeAtlasIndex(int badge, int colour, const BadgePlaces& places);
    // The text written on a département badge (its identifier); empty for any other badge.
    static std::string GetTrophyBadgeContent(int badge, const BadgePlaces& places);
    // The trophy a worn badge stands for; nothing when its place is not in the places data
    // or the colour is not a class.
    static std::optional<TournamentTrophy> GetTrophyBadgeTrophy(int badge, int colour,
                                                                const BadgePlaces& places);
};

}  // namespace zenarch
