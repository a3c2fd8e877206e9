#pragma once

#include <string>
#include <vector>

#include "avatar/kovo_player_avatar.h"

namespace zenarch {

// One row of the avatar item catalogue: a part the avatar can wear, its price while locked,
// and whether it is a surprise until revealed.
struct KovoPlayerItem {
    using AvatarPartCategory = KovoPlayerAvatar::AvatarPartCategory;

    std::string Id;          // category name, "_", index: Hair_2
    std::string SpriteName;  // the same as Id
    AvatarPartCategory Category = AvatarPartCategory::Face;
    int IndexInCategory = 0;
    int UnlockPrice = 0;  // set only while the item is locked
    bool IsLocked = false;
    bool IsHidden = false;

    // `unlockedItems` and `revealedItems` are the profile's lists of export identifiers at
    // the time the catalogue is read: an item the player owns is unlocked whatever its price,
    // and a revealed item is no longer a surprise.
    KovoPlayerItem(AvatarPartCategory category, int index, int price, bool hidden,
                   const std::vector<std::string>& unlockedItems = {},
                   const std::vector<std::string>& revealedItems = {});

    // Category number, "-", index: 4-2 for Hair_2. The key of the profile's item lists.
    std::string ExportId() const;
    static std::string ExportIdOf(AvatarPartCategory category, int index);
    // Whether a stored piece has the form of an export identifier (a category number from 0
    // to 11, "-", an index from 0 to 254), so damaged list entries can be told apart.
    static bool IsExportId(std::string_view text);
};

}  // namespace zenarch
