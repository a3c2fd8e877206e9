#pragma once

#include "profile/trophy_badges.h"
#include "tournament/places_data.h"

namespace zenarch {

// The identifiers of the places data in file order, as the trophy badges number them.
BadgePlaces BadgePlacesFrom(const PlacesData& data);

}  // namespace zenarch
