/*
 * Turns the item sheet into one list of items per avatar category and answers lookups in those
 * lists. Read splits the text into lines and fields, lets RowFault judge each row, and either
 * appends an item or records why the row was left out. LoadDesignData does this for the context's
 * own catalogue and logs the rejects. The lookups go through Items, so an unknown category or
 * position gives an empty list or null and never adds an entry to the map.
 */
#include "avatar/avatar_catalogue.h"

#include <optional>
#include <utility>

#include "core/text_pieces.h"
#include "platform/app_context.h"

namespace zenarch {
namespace {

using AvatarPartCategory = KovoPlayerAvatar::AvatarPartCategory;

// An avatar stores an item position in one byte, and 255 there means "none".
constexpr int kMaxIndex = 254;

// The views point into `text`, which must outlive them. Blank lines are dropped, including those
// holding only a '\r' from a Windows line ending, so later row numbers count non-blank lines.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (auto line : SplitDroppingEmpty(text, '\n')) {
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

// Split on ",", keeping empty fields.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        // On the last field `comma` is npos and the huge count is clamped by substr to the end of
        // the line. Even an empty line yields one field, so column 0 can always be read. Quotes
        // have no meaning: a comma inside them still splits.
        fields.push_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

// The match is exact, so a difference in case or a stray space makes the category unknown.
std::optional<AvatarPartCategory> CategoryNamed(std::string_view name) {
    for (int value = 0; value < KovoPlayerAvatar::CATEGORY_COUNT; ++value) {
        const auto category = static_cast<AvatarPartCategory>(value);
        if (KovoPlayerAvatar::CategoryName(category) == name) return category;
    }
    return std::nullopt;
}

// A row too short to have the column gives the same empty result as text that is not a number.
std::optional<std::int32_t> Field(const std::vector<std::string_view>& fields, int column) {
    if (static_cast<std::size_t>(column) >= fields.size()) return std::nullopt;
    return ParseInt32(fields[static_cast<std::size_t>(column)]);
}

// Why a row cannot be an item, or nothing when it can.
std::string RowFault(const std::vector<std::string_view>& fields) {
    if (!CategoryNamed(fields[AvatarCatalogue::Category])) return "unknown category";
    const auto index = Field(fields, AvatarCatalogue::Index);
    if (!index) return "index is not a number";
    if (*index < 0 || *index > kMaxIndex) return "index out of range";
    if (!Field(fields, AvatarCatalogue::Price)) return "price is not a number";
    if (!Field(fields, AvatarCatalogue::IsHidden)) return "hidden flag is not a number";
    return {};
}

// Items returns a reference, so its empty answer needs an object that outlives the call.
const std::vector<KovoPlayerItem> kNoItems;

}  // namespace

AvatarCatalogue::ReadResult AvatarCatalogue::Read(std::string_view sheet,
                                                  const std::vector<std::string>& unlockedItems,
                                                  const std::vector<std::string>& revealedItems) {
    ReadResult result;
    const auto lines = Lines(sheet);
    // Starts past the header. The reported number is i + 1, so the first item row is called row 2.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto fields = Fields(lines[i]);
        if (const std::string fault = RowFault(fields); !fault.empty()) {
            result.skipped.push_back("Avatar item row " + std::to_string(i + 1) + " skipped (" + fault +
                                     "): " + LoggableValue(lines[i]));
            continue;
        }
        // The optionals here and below are dereferenced unchecked because RowFault has just tested
        // the same fields. A new column read here needs its test there.
        const AvatarPartCategory category = *CategoryNamed(fields[Category]);
        // An item's position is the number of rows accepted before it in its category, not its
        // index column: if index 1 is skipped, index 2 lands at position 1.
        result.catalogue.PlayerItemsData[category].emplace_back(
            category, *Field(fields, Index), *Field(fields, Price), *Field(fields, IsHidden) != 0,
            unlockedItems, revealedItems);
    }
    return result;
}

bool AvatarCatalogue::LoadDesignData(AppContext& context, const std::vector<std::string>& unlockedItems,
                                     const std::vector<std::string>& revealedItems) {
    AvatarCatalogue& catalogue = context.Get<AvatarCatalogue>();
    // Emptied before reading, so a missing sheet leaves no old items behind. Pointers and
    // references obtained earlier from Find or Items become invalid.
    catalogue.PlayerItemsData.clear();
    catalogue.WasRead = true;
    const auto sheet = context.Assets().ReadText(SHEET_NAME);
    if (!sheet) {
        context.Log().Write(std::string("Avatar item data not found: ") + SHEET_NAME);
        return false;
    }
    ReadResult result = Read(*sheet, unlockedItems, revealedItems);
    for (const auto& line : result.skipped) context.Log().Write(line);
    // Only the map is moved over. Assigning the whole catalogue would reset WasRead to false.
    catalogue.PlayerItemsData = std::move(result.catalogue.PlayerItemsData);
    return true;
}

const std::vector<KovoPlayerItem>& AvatarCatalogue::Items(AvatarPartCategory category) const {
    const auto found = PlayerItemsData.find(category);
    return found == PlayerItemsData.end() ? kNoItems : found->second;
}

int AvatarCatalogue::Count(AvatarPartCategory category) const {
    return static_cast<int>(Items(category).size());
}

const KovoPlayerItem* AvatarCatalogue::Find(AvatarPartCategory category, int position) const {
    const auto& items = Items(category);
    if (position < 0 || static_cast<std::size_t>(position) >= items.size()) return nullptr;
    return &items[static_cast<std::size_t>(position)];
}

KovoPlayerItem* AvatarCatalogue::Find(AvatarPartCategory category, int position) {
    // Casting const away is allowed because this overload runs on a non-const catalogue, whose
    // items are not const either.
    return const_cast<KovoPlayerItem*>(std::as_const(*this).Find(category, position));
}

}  // namespace zenarch
