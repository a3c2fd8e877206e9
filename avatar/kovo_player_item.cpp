/*
 * Builds catalogue items and the text keys that tie them to a profile's lists. The constructor
 * forms the item's key and looks it up in the unlocked and revealed lists to settle the lock,
 * price and hidden state once; later changes to those lists do not reach the item. IsExportId
 * checks stored keys by rebuilding them with the same ExportIdOf.
 */
#include "avatar/kovo_player_item.h"

#include <algorithm>

#include "core/text_pieces.h"

namespace zenarch {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A stored index is one byte of the avatar, and 255 means "absent" there.
constexpr int kMaxItemIndex = 254;

}  // namespace

KovoPlayerItem::KovoPlayerItem(AvatarPartCategory category, int index, int price, bool hidden,
                               const std::vector<std::string>& unlockedItems,
                               const std::vector<std::string>& revealedItems)
    : Id(std::string(KovoPlayerAvatar::CategoryName(category)) + "_" + std::to_string(index)),
      SpriteName(Id),
      Category(category),
      IndexInCategory(index) {
    // ExportId reads Category and IndexInCategory, which the initialiser list has already set.
    const std::string exportId = ExportId();
    // An item with a price of 0 is never locked, whatever the list holds.
    IsLocked = price > 0 && !Contains(unlockedItems, exportId);
    UnlockPrice = IsLocked ? price : 0;
    IsHidden = hidden && !Contains(revealedItems, exportId);
}

std::string KovoPlayerItem::ExportIdOf(AvatarPartCategory category, int index) {
    return std::to_string(static_cast<int>(category)) + "-" + std::to_string(index);
}

std::string KovoPlayerItem::ExportId() const { return ExportIdOf(Category, IndexInCategory); }

bool KovoPlayerItem::IsExportId(std::string_view text) {
    const auto dash = text.find('-');
    if (dash == std::string_view::npos) return false;
    const auto category = ParseInt32(text.substr(0, dash));
    // Everything after the first dash must parse, so 4-2 gives 4 and 2, while Hair_2 has already
    // failed for want of a dash.
    const auto index = ParseInt32(text.substr(dash + 1));
    if (!category || !index) return false;
    if (*category < 0 || *category >= KovoPlayerAvatar::CATEGORY_COUNT || *index < 0 ||
        *index > kMaxItemIndex)
        return false;
    // The canonical text only: "04-2" would be a second key for the same item.
    return ExportIdOf(static_cast<AvatarPartCategory>(*category), *index) == text;
}

}  // namespace zenarch
