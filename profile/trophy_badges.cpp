/*
 * Converts between won trophies, the badge numbers worn on the avatar and the pictures that show
 * them. Region badges start after the last département, so a badge number has meaning only with
 * the list length it was made with: both directions need the same places. Places that cannot be
 * matched lead to a generic badge or picture, or to no trophy when converting back.
 */
#include "profile/trophy_badges.h"

#include <algorithm>

#include "core/text_pieces.h"

namespace zenarch {
namespace {

using C = TournamentCompetition;

int DepartementCount(const BadgePlaces& places) { return static_cast<int>(places.DepartementIds.size()); }

bool IsDepartementBadge(int badge, const BadgePlaces& places) {
    return badge >= TrophyBadges::GENERIC_BADGES &&
           badge < TrophyBadges::GENERIC_BADGES + DepartementCount(places);
}

// With 2 départements, badges 4 and 5 are theirs and badge 9 is region 9 - 4 - 2 = 3. The result
// is meaningful only once generic and département badges have been ruled out.
int RegionOfBadge(int badge, const BadgePlaces& places) {
    return badge - TrophyBadges::GENERIC_BADGES - DepartementCount(places);
}

// An identifier that is not a valid region number yields an empty optional, which equals no
// region.
bool HasRegion(int region, const BadgePlaces& places) {
    return std::any_of(places.RegionIds.begin(), places.RegionIds.end(),
                       [region](const std::string& id) { return TrophyBadges::RegionNumber(id) == region; });
}

// Region 3 in silver (1) is picture 12 + 9 + 1 = 22.
int RegionPicture(int region, int colour) {
    return TrophyBadges::REGION_PICTURES_START + 3 * region + colour;
}

}  // namespace

std::optional<int> TrophyBadges::RegionNumber(const std::string& id) {
    const auto value = ParseInt32(id);
    // The upper bound keeps pictures inside the category: region 21 in bronze is 12 + 63 + 2 = 77,
    // the last one.
    if (!value || *value < 0 || *value > MAX_REGION) return std::nullopt;
    return *value;
}

int TrophyBadges::GetTrophyBadgeIndex(const TournamentTrophy& trophy, const BadgePlaces& places) {
    if (trophy.Competition == C::DEPARTEMENTAL) {
        const auto& ids = places.DepartementIds;
        const auto found = std::find(ids.begin(), ids.end(), trophy.Id);
        // An unlisted département gets 0, the generic departmental badge; a listed one is numbered
        // by its position, so reordering the list changes badge numbers.
        return found == ids.end() ? 0 : GENERIC_BADGES + static_cast<int>(found - ids.begin());
    }
    if (trophy.Competition == C::REGIONAL) {
        if (const auto region = RegionNumber(trophy.Id))
            return DepartementCount(places) + GENERIC_BADGES + *region;
    }
    // National gives 2 and international 3; a regional trophy whose identifier is no region number
    // also ends here, with 1.
    return static_cast<int>(trophy.Competition);
}

int TrophyBadges::GetTrophyBadgeAtlasIndex(const TournamentTrophy& trophy, bool isFrench) {
    const int colour = static_cast<int>(trophy.Class);
    if (trophy.Competition == C::REGIONAL) {
        if (const auto region = RegionNumber(trophy.Id)) return RegionPicture(*region, colour);
    }
    if (trophy.Competition == C::NATIONAL && !isFrench) return colour + 3;
    return colour + 3 * static_cast<int>(trophy.Competition);
}

int TrophyBadges::GetTrophyBadgeAtlasIndex(int badge, int colour, const BadgePlaces& places) {
    if (badge < GENERIC_BADGES) return 3 * badge + colour;
    // All départements share the three departmental pictures; the text from GetTrophyBadgeContent
    // tells them apart.
    if (IsDepartementBadge(badge, places)) return colour;
    const int region = RegionOfBadge(badge, places);
    // The region cannot be negative here, because smaller badge numbers have returned above. The
    // list is searched as well as the range, so a number no listed place carries gets the generic
    // regional picture.
    if (region <= MAX_REGION && HasRegion(region, places)) return RegionPicture(region, colour);
    return 3 + colour;
}

std::string TrophyBadges::GetTrophyBadgeContent(int badge, const BadgePlaces& places) {
    if (!IsDepartementBadge(badge, places)) return {};
    return places.DepartementIds[static_cast<std::size_t>(badge - GENERIC_BADGES)];
}

std::optional<TournamentTrophy> TrophyBadges::GetTrophyBadgeTrophy(int badge, int colour,
                                                                   const BadgePlaces& places) {
    if (badge < 0 || colour < 0 || colour >= TournamentTrophy::CLASS_COUNT) return std::nullopt;
    const auto trophyClass = static_cast<TournamentTrophy::CLASS>(colour);
    if (badge < GENERIC_BADGES) return TournamentTrophy(trophyClass, static_cast<C>(badge), "");
    if (IsDepartementBadge(badge, places))
        return TournamentTrophy(trophyClass, C::DEPARTEMENTAL, GetTrophyBadgeContent(badge, places));
    const int region = RegionOfBadge(badge, places);
    // The trophy takes the identifier as the places data spells it, from the first entry with this
    // number.
    for (const auto& id : places.RegionIds)
        if (RegionNumber(id) == region) return TournamentTrophy(trophyClass, C::REGIONAL, id);
    return std::nullopt;
}

}  // namespace zenarch
