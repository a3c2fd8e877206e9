#pragma once

#include <string>

#include "core/card.h"
#include "platform/localization.h"

namespace zenarch {

// A card's localised texts for display: its value ("R", "10"; "J" for a joker) and its
// whole name ("R de Pique"). A colour outside the model is shown without a name.
std::string CardValueString(const Card& card, const Localization& texts);
std::string CardString(const Card& card, const Localization& texts);

}  // namespace zenarch
