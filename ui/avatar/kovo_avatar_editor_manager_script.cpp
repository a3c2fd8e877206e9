/*
 * Runs the avatar editor: a preview, category buttons, a scrolling list of item cells and a colour
 * palette. Edits go to CurrentAvatar, a working copy that the preview draws; the player's profile
 * receives it when the panel is left. Choosing a category rebuilds the list and the palette, then
 * selects the cell matching the working copy. Cell callbacks write the choice back through small
 * helpers that map a category to its field. Locked items take a detour through a purchase
 * question, and badges are offered from the trophies won instead of from the catalogue.
 */
#include "ui/avatar/kovo_avatar_editor_manager_script.h"

#include <algorithm>

#include "platform/app_context.h"
#include "platform/scene/screen.h"
#include "profile/kovo_player.h"
#include "profile/session.h"
#include "ui/avatar/avatar_design_data.h"

namespace zenarch {

using namespace menus;

namespace {

using Category = KovoPlayerAvatar::AvatarPartCategory;
using Cell = KovoAvatarEditorCategoryItemScript;
using P = AvatarPalettes;

constexpr Vec2 PREVIEW_POS{-620.0f, 40.0f};
constexpr float PREVIEW_SIZE = 420.0f;
constexpr Vec2 CATEGORY_BUTTON_SIZE{176.0f, 72.0f};
// Two rows of six under the header bar, centred over the item list.
constexpr Vec2 CATEGORIES_POS{220.0f, 310.0f};
constexpr float CATEGORY_FONT_SIZE = 26.0f;
// A name keeps this much of its button's plate free on each side.
constexpr float CATEGORY_TEXT_MARGIN = 18.0f;
constexpr int CATEGORIES_PER_LINE = 6;
constexpr Vec2 ITEMS_POS{220.0f, -60.0f};
constexpr Vec2 ITEMS_SIZE{1180.0f, 440.0f};
constexpr int ITEMS_PER_LINE = 7;
constexpr float ITEM_STEP = KovoAvatarEditorCategoryItemScript::CELL_SIZE + 14;
constexpr Vec2 COLORS_POS{220.0f, -360.0f};
// Twice the reach of the reset button's left edge from the middle (the widest side), with a
// margin: a narrower screen shows the whole editor smaller.
constexpr float EDITOR_WIDTH = 1880.0f;
constexpr int SELECTED_CATEGORY_DEPTH = 4;
constexpr int CATEGORY_DEPTH = 2;

// Maps a category to the field of a part that an avatar must have, or null when the part may be
// absent; those are in OptionalField, and no category is in both. The pointer leads into the
// avatar passed in, so writing through it edits that avatar.
std::uint8_t* PartField(KovoPlayerAvatar& a, Category c) {
    switch (c) {
        case Category::Face:
            return &a.FaceIndex;
        case Category::Eyes:
            return &a.EyesIndex;
        case Category::Nose:
            return &a.NoseIndex;
        case Category::Mouth:
            return &a.MouthIndex;
        case Category::Background:
            return &a.BackgroundIndex;
        case Category::Brows:
            return &a.BrowsIndex;
        case Category::Ears:
            return &a.EarIndex;
        default:
            return nullptr;
    }
}

// The counterpart of PartField for parts that can be left out. For a badge this is just half of
// the choice: its class is kept apart in BadgeColorIndex.
KovoPlayerAvatar::OptionalByte* OptionalField(KovoPlayerAvatar& a, Category c) {
    switch (c) {
        case Category::Hair:
            return &a.HairIndex;
        case Category::Item:
            return &a.ItemIndex;
        case Category::FaceHair:
            return &a.FaceHairIndex;
        case Category::Glass:
            return &a.GlassIndex;
        case Category::Badge:
            return &a.BadgeIndex;
        default:
            return nullptr;
    }
}

// Ears and nose have no colour of their own because the renderer draws them in the skin colour,
// which is edited under Face.
std::uint8_t* ColorField(KovoPlayerAvatar& a, Category c) {
    switch (c) {
        case Category::Face:
            return &a.SkinColorIndex;
        case Category::Eyes:
            return &a.EyesColorIndex;
        case Category::Mouth:
            return &a.LipsColorIndex;
        case Category::Hair:
            return &a.HairColorIndex;
        case Category::Brows:
            return &a.BrowsColorIndex;
        case Category::FaceHair:
            return &a.FaceHairColorIndex;
        default:
            return nullptr;
    }
}

// Must list the same categories as ColorField: a palette without a field would show swatches that
// change nothing. An empty span makes the editor hide the palette.
std::span<const AvatarColor> PaletteOf(Category c) {
    switch (c) {
        case Category::Face:
            return P::SkinColors;
        case Category::Eyes:
            return P::EyesColors;
        case Category::Mouth:
            return P::LipsColors;
        case Category::Hair:
        case Category::Brows:
        case Category::FaceHair:
            return P::HairColors;
        default:
            return {};
    }
}

bool IsOptional(Category c) {
    const auto& list = KovoAvatarEditorManagerScript::OptionalCategories;
    return std::find(list.begin(), list.end(), c) != list.end();
}

// Wins of the same class, competition and place count as equal, even when they are separate
// entries in the profile's list.
bool SameTrophy(const TournamentTrophy& a, const TournamentTrophy& b) {
    return a.Class == b.Class && a.Competition == b.Competition && a.Id == b.Id;
}

}  // namespace

// Builds the fixed parts of the panel. The item list and palette stay empty until Setup chooses a
// category.
KovoAvatarEditorManagerScript::KovoAvatarEditorManagerScript(AppContext& context)
    : GorlakMenuPanel(context, "AvatarEditor", Menus::AVATAR_EDITOR) {
    AvatarRenderer = &AddChild<AvatarRendererScript>(context, "AvatarRenderer", PREVIEW_SIZE);
    AvatarRenderer->SetPosition(PREVIEW_POS);
    AddMenuButton(*this, "ReinitialiseButton", Text("AvatarEditorReset"), {PREVIEW_POS.x, -300},
                  WhenInteractive([this] { ReinitialiseAvatarClick(); }), ButtonStyle::Secondary);
    CategoryNameLabel = &AddMenuLabel(*this, "CategoryNameLabel", {}, {ITEMS_POS.x, 190}, BODY_FONT_SIZE);
    BuildCategories();
    BuildItemArea();
}

void KovoAvatarEditorManagerScript::BuildCategories() {
    CategoriesGrid = &AddChild<scene::Grid>("CategoriesGrid");
    CategoriesGrid->SetPosition(CATEGORIES_POS);
    CategoriesGrid->SetCellWidth(CATEGORY_BUTTON_SIZE.x + 12);
    CategoriesGrid->SetCellHeight(CATEGORY_BUTTON_SIZE.y + 12);
    CategoriesGrid->SetArrangement(scene::GridArrangement::Horizontal, CATEGORIES_PER_LINE);
    CategoriesGrid->SetContentPivot({0.5f, 0.5f});
    for (int value = 0; value < KovoPlayerAvatar::CATEGORY_COUNT; ++value) {
        const auto category = static_cast<Category>(value);
        // The category's name serves twice: as the key of the displayed text and, with
        // "CategoryButton" added, as the element name that CategoryButton() searches for. Both
        // uses must change together.
        const std::string name(KovoPlayerAvatar::CategoryName(category));
        auto& button = AddMenuButton(*CategoriesGrid, name + "CategoryButton", Text(name), {0, 0},
                                     WhenInteractive([this, category] { CategoryClick(category); }),
                                     ButtonStyle::Secondary, CATEGORY_BUTTON_SIZE);
        button.Background().SetSpriteName("CategoryButtonBackground");
        button.TextLabel().SetColor(TEXT_DARK);
        button.TextLabel().SetFontSize(CATEGORY_FONT_SIZE);
        // A one-word name is never broken: it is set smaller instead.
        button.TextLabel().SetWrapWidth(0.0f);
        button.TextLabel().SetMaxWidth(CATEGORY_BUTTON_SIZE.x - 2 * CATEGORY_TEXT_MARGIN);
    }
    // The buttons were placed as they were added; the grid lays them out again.
    CategoriesGrid->Reposition();
}

void KovoAvatarEditorManagerScript::BuildItemArea() {
    CategoryItemsScrollView = &AddChild<scene::ScrollView>("CategoryItemsScrollView");
    CategoryItemsScrollView->SetPosition(ITEMS_POS);
    CategoryItemsScrollView->SetSize(ITEMS_SIZE);
    CategoryItemsTable = &CategoryItemsScrollView->Content().AddChild<scene::Grid>("CategoryItemsTable");
    CategoryItemsTable->SetCellWidth(ITEM_STEP);
    CategoryItemsTable->SetCellHeight(ITEM_STEP);
    CategoryItemsTable->SetArrangement(scene::GridArrangement::Horizontal, ITEMS_PER_LINE);
    // The content's origin is its top-left corner: the first cell hangs from it.
    CategoryItemsTable->SetContentPivot({0.0f, 1.0f});
    // Centre of the first cell: half a cell plus 8 of margin, plus half of the width left over by
    // seven slots of 166, so 75 + 8 + (1180 - 1162) / 2 = 92.
    const float firstCell =
        Cell::CELL_SIZE / 2 + 8 + (ITEMS_SIZE.x - ITEMS_PER_LINE * (Cell::CELL_SIZE + 16)) / 2;
    CategoryItemsTable->SetPosition(firstCell, -(Cell::CELL_SIZE / 2 + 8));
    CategoryColorsGrid = &AddChild<scene::Grid>("CategoryColorsGrid");
    CategoryColorsGrid->SetPosition(COLORS_POS);
    CategoryColorsGrid->SetCellWidth(KovoAvatarEditorColorItemScript::CELL_SIZE + 10);
    CategoryColorsGrid->SetArrangement(scene::GridArrangement::Horizontal, 0);
    CategoryColorsGrid->SetContentPivot({0.5f, 0.5f});
}

// Finds the button by the name BuildCategories gave it, so it may be called just after the grid
// has been filled.
MenuButton& KovoAvatarEditorManagerScript::CategoryButton(Category category) const {
    return *CategoriesGrid->Find<MenuButton>(std::string(KovoPlayerAvatar::CategoryName(category)) +
                                             "CategoryButton");
}

// An AvatarToEdit of 0 in the session stands for the profile's own avatar. With another value the
// editor neither loads from the profile, nor offers its trophies, nor saves to it.
bool KovoAvatarEditorManagerScript::IsOwnAvatar() const {
    AppContext::Scope active(Context());
    return Session::Current(AppContext::Active()).AvatarToEdit == 0;
}

void KovoAvatarEditorManagerScript::OnPanelStart() {
    AppContext::Scope active(Context());
    // Gives the panel a valid avatar from the start. OnNavigatedTo replaces it when the profile's
    // own avatar is edited; otherwise the random one stays.
    Setup(KovoPlayerAvatar::GenerateRandom(Context().Random(), CatalogueOf(Context())));
    for (MenuButton* button : WorkInProgressDisabledCategoryButtons) button->SetEnabled(false);
}

void KovoAvatarEditorManagerScript::OnNavigatedTo() {
    AppContext::Scope active(Context());
    // Shrinks the editor on narrow screens but never enlarges it: a width of 1504 gives 0.8, and
    // 1880 or more gives 1.
    const float fit = std::min(1.0f, Context().Get<scene::Screen>().Width() / EDITOR_WIDTH);
    SetScale(fit);
    ShowHeader("AvatarEditorTitle");
    // Reloading on each visit starts the editor from the profile's present avatar rather than from
    // what the last visit left.
    if (IsOwnAvatar()) Setup(KovoPlayer::Current(AppContext::Active()).Avatar);
    Gorlak().ShowTokenCounter();
    Context().Log().UsageEvent("AvatarEditor");
    // Without the item data there is nothing to choose from: say so rather than show an
    // empty editor.
    if (CatalogueOf(Context()).Empty()) Gorlak().ShowInfo("AvatarDataMissing");
}

// Leaving the panel is what commits the edits; there is no separate save button.
void KovoAvatarEditorManagerScript::OnNavigateFrom(NavigationEvent&) { SaveAvatar(); }

// Sets the working copy by way of its byte form. The copy must be in place before the category is
// opened, since the cell to select and the marked colour are read from it.
void KovoAvatarEditorManagerScript::Setup(const KovoPlayerAvatar& avatar) {
    CurrentAvatar = KovoPlayerAvatar(avatar.ToByteArray());
    Redraw();
    CategoryClick(Category::Face);
}

void KovoAvatarEditorManagerScript::Redraw() { AvatarRenderer->Setup(CurrentAvatar); }

// Updates all the buttons, not just the old and new one, so the highlight is right whatever was
// selected before. The selected button is also raised so that its neighbours do not cover it.
void KovoAvatarEditorManagerScript::CategoryClick(Category category) {
    for (int value = 0; value < KovoPlayerAvatar::CATEGORY_COUNT; ++value) {
        MenuButton& button = CategoryButton(static_cast<Category>(value));
        const bool selected = value == static_cast<int>(category);
        button.Background().SetSpriteName(selected ? "CategoryButtonSelectedBackground"
                                                   : "CategoryButtonBackground");
        button.SetDepth(selected ? SELECTED_CATEGORY_DEPTH : CATEGORY_DEPTH);
    }
    SetupCurrentCategory(category);
}

// Gives the cell two numbers: the data index its callback will receive, and its position in the
// table, taken from the child count before it is added. SelectCell relies on that position.
Cell& KovoAvatarEditorManagerScript::AddCell(int dataIndex, Cell::SelectionCallback callback) {
    const int listIndex = static_cast<int>(CategoryItemsTable->ChildCount());
    return CategoryItemsTable->AddChild<Cell>("Item" + std::to_string(listIndex), dataIndex, listIndex,
                                              std::move(callback));
}

// Rebuilds the list and palette for a category. It is also the way to refresh the present one, as
// after a purchase.
void KovoAvatarEditorManagerScript::SetupCurrentCategory(Category category) {
    AppContext::Scope active(Context());
    // Set before any cell is selected, because the callbacks use it to find the field to write.
    CurrentCategory = category;
    CategoryNameLabel->SetText(Text(std::string(KovoPlayerAvatar::CategoryName(category))));
    CategoryItemsTable->DestroyChildren();
    m_trophyCells.clear();
    // -1 means that no trophy cell matches the badge worn; AddTrophyCells fills it in.
    m_trophyCellToSelect = -1;
    const AvatarCatalogue& catalogue = CatalogueOf(Context());
    const auto& items = catalogue.Items(category);
    // Badge rows are pictures, not badges: the badges offered are the trophies won.
    if (category != Category::Badge) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Skipping hidden items makes the two indexes differ: with item 1 hidden, item 2 has
            // data index 2 but list index 1. The avatar stores the data index.
            if (items[i].IsHidden) continue;
            AddCell(static_cast<int>(i), [this](int index, int listIndex, bool user) {
                // The cell also keeps a pointer to items[i], so the catalogue's entries must stay
                // where they are while the cells exist.
                SetCurrentItem(index, listIndex, user);
            }).Setup(category, &items[i]);
        }
    }
    // Trophies come from the current profile, so they are offered just for its own avatar.
    if (category == Category::Badge && IsOwnAvatar()) AddTrophyCells();
    // The empty choice must be added last, because CellToSelect takes the last cell to mean
    // "nothing worn". Its data index is the item count, one past the last valid item.
    if (IsOptional(category))
        AddCell(catalogue.Count(category), [this](int index, int listIndex, bool user) {
            RemoveCurrentItem(index, listIndex, user);
        }).Setup(category, nullptr);
    CategoryItemsScrollView->FitContentToChildren();
    CategoryItemsScrollView->SetContentOffset({0, 0});
    // Selecting the cell runs its callback with isUserInput false, which writes the index into the
    // working copy and redraws. No purchase question can open this way.
    SelectCell(CellToSelect());
    const auto palette = PaletteOf(category);
    CategoryColorsGrid->SetActive(!palette.empty());
    if (!palette.empty()) SetupColorPalette(palette);
}

// Adds one cell for each trophy won and notes which one matches the badge worn. A profile without
// a trophy list adds none.
void KovoAvatarEditorManagerScript::AddTrophyCells() {
    const KovoPlayer& player = KovoPlayer::Current(AppContext::Active());
    if (!player.WonTrophies) return;
    const auto& trophies = *player.WonTrophies;
    const BadgePlaces& places = BadgePlacesOf(Context());
    // The avatar stores a badge as two bytes, so they are turned back into a trophy that can be
    // compared with those in the list.
    std::optional<TournamentTrophy> worn;
    if (CurrentAvatar.BadgeIndex && CurrentAvatar.BadgeColorIndex)
        worn = TrophyBadges::GetTrophyBadgeTrophy(*CurrentAvatar.BadgeIndex, *CurrentAvatar.BadgeColorIndex,
                                                  places);
    const AvatarCatalogue& catalogue = CatalogueOf(Context());
    for (std::size_t t = 0; t < trophies.size(); ++t) {
        const TournamentTrophy& trophy = trophies[t];
        const int picture = TrophyBadges::GetTrophyBadgeAtlasIndex(trophy, Context().Texts().IsFrench());
        // The position of the last equal trophy, so that a trophy won twice is one choice.
        int last = static_cast<int>(t);
        // Each entry still gets its own cell. With wins A, B, A the first and third cells both
        // carry position 2, so either one leads SetBadge to the same trophy.
        for (std::size_t o = t; o < trophies.size(); ++o)
            if (SameTrophy(trophies[o], trophy)) last = static_cast<int>(o);
        Cell& cell = AddCell(picture, [this, last](int index, int listIndex, bool user) {
            SetBadge(index, listIndex, last, user);
        });
        cell.Setup(Category::Badge, catalogue.Find(Category::Badge, picture));
        // A trophy won is worn at no price, whatever the picture's row says.
        cell.LockedObject->SetActive(false);
        cell.PriceObject->SetActive(false);
        // Has to come after Setup, which stores the item. With no item the cell counts as
        // unlocked, so a press marks it selected instead of treating it as something to buy.
        cell.m_itemData = nullptr;
        cell.HolderSprite->SetActive(false);
        // Setup shows the "remove" icon when there is no item, which would be misleading for a
        // trophy, so the picture is hidden instead.
        if (!catalogue.Find(Category::Badge, picture)) cell.ItemSprite->SetActive(false);
        const bool departmental = trophy.Competition == TournamentCompetition::DEPARTEMENTAL;
        // For regional and other competitions the empty text makes WriteBadgeText hide the label.
        WriteBadgeText(*cell.ContentLabel, picture, departmental ? trophy.Id : "",
                       static_cast<int>(trophy.Class), cell.ItemSprite->Size().x);
        m_trophyCells.push_back({trophy, {}});
        // The first matching cell is kept, so a trophy won several times highlights its earliest
        // entry.
        if (worn && m_trophyCellToSelect < 0 && SameTrophy(*worn, trophy))
            m_trophyCellToSelect = cell.ItemListIndex;
    }
}

// Turns the working copy's value for the present category into a list position. It depends on the
// cells already being there and, for badges, on m_trophyCellToSelect.
int KovoAvatarEditorManagerScript::CellToSelect() const {
    const auto cells = ItemCells();
    if (cells.empty()) return 0;
    const int last = static_cast<int>(cells.size()) - 1;
    // A copy is needed because this method is const, while the field helpers take an avatar they
    // could change.
    KovoPlayerAvatar copy = CurrentAvatar;
    if (CurrentCategory == Category::Badge) {
        // No badge selects the empty choice at the end; a badge matching no trophy cell falls back
        // to position 0.
        if (!copy.BadgeIndex) return last;
        return std::max(0, m_trophyCellToSelect);
    }
    std::optional<int> index;
    if (const auto* field = PartField(copy, CurrentCategory)) index = *field;
    if (const auto* field = OptionalField(copy, CurrentCategory)) {
        // An empty field means nothing is worn, which is the cell added last.
        if (!*field) return last;
        index = **field;
    }
    // A stored index past the catalogue selects the first cell.
    for (const Cell* cell : cells)
        if (cell->m_itemData && cell->ItemDataIndex == index) return cell->ItemListIndex;
    return 0;
}

// Selects as code rather than as the user. An out-of-range position becomes 0, and an empty list
// is left alone.
void KovoAvatarEditorManagerScript::SelectCell(int listIndex) {
    const auto cells = ItemCells();
    if (cells.empty()) return;
    if (listIndex < 0 || listIndex >= static_cast<int>(cells.size())) listIndex = 0;
    cells[static_cast<std::size_t>(listIndex)]->Select(false);
}

// Keeps the choice single: the chosen cell has already marked itself, so the others are cleared
// here.
void KovoAvatarEditorManagerScript::UnselectOthers(int listIndex) {
    for (Cell* cell : ItemCells())
        if (cell->ItemListIndex != listIndex) cell->Unselect();
}

// Collects the cells afresh on each call, leaving out children already marked as destroyed, so a
// rebuilt list is not mixed with its old cells.
std::vector<Cell*> KovoAvatarEditorManagerScript::ItemCells() const {
    std::vector<Cell*> cells;
    for (const auto& child : CategoryItemsTable->Children())
        if (auto* cell = child->As<Cell>(); cell && !cell->IsDestroyed()) cells.push_back(cell);
    return cells;
}

std::vector<KovoAvatarEditorColorItemScript*> KovoAvatarEditorManagerScript::ColorCells() const {
    std::vector<KovoAvatarEditorColorItemScript*> cells;
    for (const auto& child : CategoryColorsGrid->Children())
        if (auto* cell = child->As<KovoAvatarEditorColorItemScript>(); cell && !cell->IsDestroyed())
            cells.push_back(cell);
    return cells;
}

// Callback of the catalogue cells. It either applies the item to the working copy or, for a locked
// item pressed by the user, asks whether to buy it.
void KovoAvatarEditorManagerScript::SetCurrentItem(int index, int listIndex, bool isUserInput) {
    AppContext::Scope active(Context());
    const KovoPlayerItem* item = CatalogueOf(Context()).Find(CurrentCategory, index);
    if (isUserInput && item && item->IsLocked) {
        // Kept for HandleBuyItem, which runs later, when the question is answered. Returning here
        // leaves the avatar and the previous selection unchanged.
        m_tryToBuyItemIndex = index;
        Gorlak().ShowMessage(Localization::Format(Text("BuyForXTokens"), {std::to_string(item->UnlockPrice)}),
                             KovoMenuManagerScript::ActionType::YesNo, [this] { HandleBuyItem(); });
        return;
    }
    UnselectOthers(listIndex);
    // Just one of the two lookups gives a field for a given category, so the index is written
    // once.
    if (auto* field = PartField(CurrentAvatar, CurrentCategory)) *field = static_cast<std::uint8_t>(index);
    if (auto* field = OptionalField(CurrentAvatar, CurrentCategory))
        *field = static_cast<std::uint8_t>(index);
    Redraw();
}

// Runs once the purchase is confirmed. The item is looked up again from the remembered index and
// the present category rather than held by pointer while the question is open.
void KovoAvatarEditorManagerScript::HandleBuyItem() {
    AppContext::Scope active(Context());
    Gorlak().HideMessage();
    KovoPlayerItem* item = CatalogueOf(Context()).Find(CurrentCategory, m_tryToBuyItemIndex);
    // An item that is gone or already unlocked needs no payment, so nothing is charged.
    if (!item || !item->IsLocked) return;
    if (KovoPlayer::Current(AppContext::Active()).BuyItem(AppContext::Active(), *item)) {
        // Rebuilding refreshes the lock and price on the cells. The bought item is not put on: the
        // selection follows the working copy, so the user still has to press it.
        SetupCurrentCategory(CurrentCategory);
        return;
    }
    Gorlak().NotEnoughTokens();
}

// Callback of the empty choice. The data index and the user flag are not needed, because removing
// a part has no price.
void KovoAvatarEditorManagerScript::RemoveCurrentItem(int, int listIndex, bool) {
    UnselectOthers(listIndex);
    // The badge's colour stays: a badge is drawn only with both.
    if (auto* field = OptionalField(CurrentAvatar, CurrentCategory)) field->reset();
    Redraw();
}

// Replaces the swatches and marks the one in use. The swatch's position is the colour index that
// SetColor stores.
void KovoAvatarEditorManagerScript::SetupColorPalette(std::span<const AvatarColor> colours) {
    CategoryColorsGrid->SetActive(true);
    CategoryColorsGrid->DestroyChildren();
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const AvatarColor c = colours[i];
        CategoryColorsGrid->AddChild<KovoAvatarEditorColorItemScript>(
            "Color" + std::to_string(i), static_cast<int>(i), scene::Color::FromBytes(c.r, c.g, c.b),
            [this](int index) { SetColor(index); });
    }
    const auto* field = ColorField(CurrentAvatar, CurrentCategory);
    // An index past the palette, or a category without a colour field, marks swatch 0. Just the
    // marking changes: the avatar's stored colour is left as it is until a swatch is pressed.
    const std::size_t selected = field && *field < colours.size() ? *field : 0;
    const auto cells = ColorCells();
    if (selected < cells.size()) cells[selected]->SetSelected(true);
}

// The pressed swatch has marked itself already, so the others are cleared. The whole avatar is
// redrawn because one colour can affect several parts, as skin does for face, ears and nose.
void KovoAvatarEditorManagerScript::SetColor(int colourIndex) {
    for (auto* cell : ColorCells())
        if (cell->ColorIndex != colourIndex) cell->SetSelected(false);
    if (auto* field = ColorField(CurrentAvatar, CurrentCategory))
        *field = static_cast<std::uint8_t>(colourIndex);
    Redraw();
}

// Callback of the trophy cells. The picture number it receives first is ignored, since several
// trophies can share a picture; trophyIndex says which one was pressed.
void KovoAvatarEditorManagerScript::SetBadge(int, int listIndex, int trophyIndex, bool) {
    AppContext::Scope active(Context());
    const auto& trophies = KovoPlayer::Current(AppContext::Active()).WonTrophies;
    // The cell holds a position, not the trophy, so it is checked against the profile's list as it
    // is now.
    if (!trophies || trophyIndex < 0 || trophyIndex >= static_cast<int>(trophies->size())) return;
    const TournamentTrophy& trophy = (*trophies)[static_cast<std::size_t>(trophyIndex)];
    UnselectOthers(listIndex);
    // Stores the badge index of the trophy's place, not the picture's number. Together with the
    // class below, it lets AddTrophyCells find the trophy again and the renderer choose the
    // picture and text.
    CurrentAvatar.BadgeIndex =
        static_cast<std::uint8_t>(TrophyBadges::GetTrophyBadgeIndex(trophy, BadgePlacesOf(Context())));
    CurrentAvatar.BadgeColorIndex = static_cast<std::uint8_t>(trophy.Class);
    Redraw();
}

// Copies the working avatar into the profile and stores it, for the profile's own avatar only.
void KovoAvatarEditorManagerScript::SaveAvatar() {
    if (!IsOwnAvatar()) return;
    AppContext::Scope active(Context());
    KovoPlayer& player = KovoPlayer::Current(AppContext::Active());
    // Comparing the save strings avoids writing the profile when nothing that would be stored has
    // changed.
    if (CurrentAvatar.ToSaveString() == player.Avatar.ToSaveString()) return;
    player.Avatar = CurrentAvatar;
    KovoPlayer::Save(AppContext::Active());
}

// Drops the edits made since the profile's avatar was last set and returns to the Face category.
// Tokens already spent on items are not given back.
void KovoAvatarEditorManagerScript::ReinitialiseAvatarClick() {
    if (!IsOwnAvatar()) return;
    AppContext::Scope active(Context());
    Setup(KovoPlayer::Current(AppContext::Active()).Avatar);
}

}  // namespace zenarch
