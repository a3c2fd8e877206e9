#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "avatar/kovo_player_item.h"

namespace zenarch {

class AppContext;

// The avatar item catalogue (PlayerItemsData): every category's items in sheet order, read
// once a run from the item data sheet. An avatar field holds the position of its item in
// its category's list; the shipped sheet lists each category from index 0 without gaps, so
// the position is also the item's index and its sprite's number.
class AvatarCatalogue {
public:
    using AvatarPartCategory = KovoPlayerAvatar::AvatarPartCategory;

    static constexpr const char* SHEET_NAME = "Mirlo Kovo - Item Data - Sheet1";
    // Column numbers of the sheet (CSV_MAP); further columns are ignored.
    enum CSV_MAP : int { Category = 0, Index = 1, Price = 2, IsHidden = 3 };

    std::map<AvatarPartCategory, std::vector<KovoPlayerItem>> PlayerItemsData;
    // Whether LoadDesignData ran, found the sheet or not: it is read once a run.
    bool WasRead = false;

    struct ReadResult;
    // Reads a sheet's text: header line skipped, one item per further line. A row whose
    // category is not a category name, whose index, price or hidden flag is not a whole
    // number, or whose index is negative or past what an avatar byte holds is left out and
    // described in `skipped`, so that bad data never becomes an item nobody drew.
    static ReadResult Read(std::string_view sheet, const std::vector<std::string>& unlockedItems,
                           const std::vector<std::string>& revealedItems);
    // Reads the sheet resource into the context's catalogue (LoadDesignData), with the
    // profile's lists of owned and revealed items at this moment. Every skipped row is
    // logged. False when the sheet could not be read at all: the catalogue is then empty.
    static bool LoadDesignData(AppContext& context, const std::vector<std::string>& unlockedItems,
                               const std::vector<std::string>& revealedItems);

    // The category's items; an empty list for a category without rows.
    const std::vector<KovoPlayerItem>& Items(AvatarPartCategory category) const;
    int Count(AvatarPartCategory category) const;
    // The item at a position, or null when the position is past the list (a stored avatar
    // may name an item this catalogue does not have).
    const KovoPlayerItem* Find(AvatarPartCategory category, int position) const;
    KovoPlayerItem* Find(AvatarPartCategory category, int position);
    bool Empty() const { return PlayerItemsData.empty(); }
};

struct AvatarCatalogue::ReadResult {
    AvatarCatalogue catalogue;
    std::vector<std::string> skipped;  // one line per row left out, for the log
};

}  // namespace zenarch
