/*
 * Copies the identifiers of both places lists into a BadgePlaces, so an index there matches the
 * index in its list.
 */
#include "tournament/badge_places.h"

namespace zenarch {

BadgePlaces BadgePlacesFrom(const PlacesData& data) {
    BadgePlaces places;
    for (const auto& departement : data.Departements()) places.DepartementIds.push_back(departement.Id);
    for (const auto& region : data.Regions()) places.RegionIds.push_back(region.Id);
    return places;
}

}  // namespace zenarch
