#include "ui/avatar/avatar_design_data.h"

#include "platform/app_context.h"
#include "profile/kovo_player.h"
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

AvatarCatalogue& CatalogueOf(AppContext& context) {
    AvatarCatalogue& catalogue = context.Get<AvatarCatalogue>();
    if (catalogue.WasRead) return catalogue;
    AppContext::Scope active(context);
    const KovoPlayer& player = KovoPlayer::Current();
    AvatarCatalogue::LoadDesignData(context, player.UnlockedItems, player.RevealedItems);
    return catalogue;
}

}  // namespace zenarch
