/*
 * Fills two values held by the app context when they are first asked for and hands out the same
 * objects afterwards: the places that badges number, and the item catalogue, read with the current
 * profile's unlocked and revealed items.
 */
#include "ui/avatar/avatar_design_data.h"

#include "platform/app_context.h"
#include "profile/kovo_player.h"
#include "tournament/badge_places.h"

namespace zenarch {

const BadgePlaces& BadgePlacesOf(AppContext& context) {
    if (context.Has<BadgePlaces>()) return context.Get<BadgePlaces>();
    return context.Get<BadgePlaces>() = BadgePlacesFrom(context.Get<PlacesData>());
}

AvatarCatalogue& CatalogueOf(AppContext& context) {
    AvatarCatalogue& catalogue = context.Get<AvatarCatalogue>();
    if (catalogue.WasRead) return catalogue;
    AppContext::Scope active(context);
    const KovoPlayer& player = KovoPlayer::Current();
    AvatarCatalogue::LoadDesignData(context, player.UnlockedItems, player.RevealedItems);
    return catalogue;
}

}  // namespace zenarch
