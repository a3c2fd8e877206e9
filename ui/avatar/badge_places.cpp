/*
 * Builds the badge place lists once per context: the first request copies the département and
 * region ids in the order of the places data, later ones return the same object.
 */
#include "ui/avatar/badge_places.h"

#include "platform/app_context.h"
#include "tournament/places_data.h"

namespace zenarch {

const BadgePlaces& BadgePlacesOf(AppContext& context) {
    if (context.Has<BadgePlaces>()) return context.Get<BadgePlaces>();
    BadgePlaces& places = context.Get<BadgePlaces>();
    const PlacesData& data = context.Get<PlacesData>();
    for (const auto& departement : data.Departements()) places.DepartementIds.push_back(departement.Id);
    for (const auto& region : data.Regions()) places.RegionIds.push_back(region.Id);
    return places;
}

}  // namespace zenarch
