#pragma once

#include "avatar/avatar_catalogue.h"
#include "profile/trophy_badges.h"

namespace zenarch {

class AppContext;

// The places the badges of this app number: the départements and regions of its places
// data, taken once on first use (a test may give its own list before that).
const BadgePlaces& BadgePlacesOf(AppContext& context);

// The app's item catalogue. The menus read it at start; a screen opened without them (a
// table started from the command line) reads it here on first use, with the profile's items.
AvatarCatalogue& CatalogueOf(AppContext& context);

}  // namespace zenarch
