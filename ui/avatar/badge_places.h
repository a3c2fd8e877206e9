#pragma once

#include "avatar/trophy_badges.h"

namespace zenarch {

class AppContext;

// The places the badges of this app number: the départements and regions of its places
// data, taken once on first use (a test may give its own list before that).
const BadgePlaces& BadgePlacesOf(AppContext& context);

}  // namespace zenarch
