/*
 * Provides the two kinds of cell the avatar editor fills its lists with: item cells and colour
 * cells. A cell changes its own look when pressed, then reports its index through a callback; it
 * knows nothing of its neighbours, so the owner must unselect them. An item cell builds its
 * sprites in the constructor and gets its content from Setup, which also decides whether the lock
 * and price appear.
 */
#include "ui/avatar/kovo_avatar_editor_items.h"

namespace zenarch {
namespace {

using Category = KovoPlayerAvatar::AvatarPartCategory;

constexpr float ITEM_SCALE = 0.8f;
constexpr float PART_SIZE = KovoAvatarEditorCategoryItemScript::CELL_SIZE * 0.92f;

bool OneOf(Category c, std::initializer_list<Category> list) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

// Face, nose and ears take the holder's own colour so that they blend with it, while eyes, mouth
// and hair parts are dark to stand out. The remaining categories keep the picture's colours.
scene::Color ItemTint(Category c) {
    using C = Category;
    if (OneOf(c, {C::Eyes, C::Mouth, C::Hair, C::Brows, C::FaceHair}))
        return KovoAvatarEditorCategoryItemScript::ItemDarkColor;
    if (OneOf(c, {C::Face, C::Nose, C::Ears})) return KovoAvatarEditorCategoryItemScript::HolderColor;
    return scene::Color::White();
}

// Hair, Item and FaceHair are shrunk by the same factor as their holder in HolderScale, so they
// stay lined up with the head. Face and Background are shrunk too but have no holder.
float ItemScale(Category c) {
    using C = Category;
    return OneOf(c, {C::Face, C::Hair, C::Item, C::Background, C::FaceHair}) ? ITEM_SCALE : 1.0f;
}

float HolderScale(Category c) {
    using C = Category;
    return OneOf(c, {C::Hair, C::Item, C::FaceHair}) ? ITEM_SCALE : 1.0f;
}

}  // namespace

const scene::Color KovoAvatarEditorCategoryItemScript::HolderColor = scene::Color::FromBytes(214, 200, 184);
const scene::Color KovoAvatarEditorCategoryItemScript::ItemDarkColor = scene::Color::FromBytes(92, 70, 58);

bool KovoAvatarEditorCategoryItemScript::HasHolder(Category c) {
    using C = Category;
    return OneOf(c, {C::Brows, C::Ears, C::Eyes, C::Item, C::FaceHair, C::Glass, C::Hair, C::Mouth, C::Nose});
}

// Creates each sprite the cell may need, with depths that put the holder under the item and the
// lock and price on top. Setup must follow before the cell shows an item.
KovoAvatarEditorCategoryItemScript::KovoAvatarEditorCategoryItemScript(std::string name, int itemDataIndex,
                                                                       int itemListIndex,
                                                                       SelectionCallback callback)
    : scene::Button(std::move(name)),
      ItemDataIndex(itemDataIndex),
      ItemListIndex(itemListIndex),
      ItemSelectionCallback(std::move(callback)) {
    SetSize(CELL_SIZE, CELL_SIZE);
    SetInteractive(true);
    Background = &AddChild<scene::Sprite>("Background", "CategoryItemBackground");
    Background->SetSize(CELL_SIZE, CELL_SIZE);
    Background->SetNinePatchBorder({24, 24, 24, 24});
    HolderSprite = &AddChild<scene::Sprite>("Holder", "Holder");
    HolderSprite->SetSize(PART_SIZE, PART_SIZE);
    HolderSprite->SetTint(HolderColor);
    HolderSprite->SetDepth(1);
    ItemSprite = &AddChild<scene::Sprite>("Item");
    ItemSprite->SetSize(PART_SIZE, PART_SIZE);
    ItemSprite->SetDepth(2);
    // A child of the item sprite, so it moves, scales and hides with it. It stays hidden except on
    // trophy cells, where the owner writes the badge text.
    ContentLabel = &ItemSprite->AddChild<scene::Label>("ContentLabel");
    ContentLabel->SetFontSize(PART_SIZE * 0.3f);
    ContentLabel->SetPosition(0, -PART_SIZE * 0.1f);
    ContentLabel->SetActive(false);
    LockedObject = &AddChild<scene::Sprite>("Lock", "ItemLock");
    LockedObject->SetSize(48, 48);
    LockedObject->SetPosition(CELL_SIZE * 0.32f, CELL_SIZE * 0.3f);
    LockedObject->SetDepth(3);
    PriceObject = &AddChild<scene::Element>("Price");
    PriceObject->SetPosition(0, -CELL_SIZE * 0.38f);
    PriceObject->SetDepth(3);
    auto& plate = PriceObject->AddChild<scene::Sprite>("Plate", "Menu_Button_9Patch");
    plate.SetSize(CELL_SIZE * 0.7f, 36);
    plate.SetTint(scene::Color::FromBytes(40, 34, 30));
    PriceLabel = &PriceObject->AddChild<scene::Label>("PriceLabel");
    PriceLabel->SetFontSize(26);
    PriceLabel->SetDepth(1);
    // A press is the one place that passes true; code that selects a cell passes false, and the
    // owner uses the flag to tell the two apart.
    SetOnPress([this] { Select(true); });
}

void KovoAvatarEditorCategoryItemScript::Setup(Category category, const KovoPlayerItem* item) {
    // Stored first because IsLocked() below reads it. A null item is never locked, so the
    // item->UnlockPrice reads are reached just with a real item.
    m_itemData = item;
    const bool holder = item && HasHolder(category);
    HolderSprite->SetActive(holder);
    if (holder) HolderSprite->SetScale(HolderScale(category));
    ItemSprite->SetSpriteName(item ? item->SpriteName : "RemoveItemIcon");
    ItemSprite->SetTint(item ? ItemTint(category) : scene::Color::White());
    ItemSprite->SetScale(item ? ItemScale(category) : 0.6f);
    LockedObject->SetActive(IsLocked());
    // A locked item with a price of 0 shows its lock but no price plate.
    PriceObject->SetActive(IsLocked() && item->UnlockPrice > 0);
    if (IsLocked()) PriceLabel->SetText(std::to_string(item->UnlockPrice));
}

// A locked cell still reports, so that the owner can offer to sell the item, but it does not mark
// itself since nothing has been chosen yet.
void KovoAvatarEditorCategoryItemScript::Select(bool isUserInput) {
    if (!IsLocked()) {
        m_selected = true;
        Background->SetSpriteName("CategoryItemSelectedBackground");
    }
    if (ItemSelectionCallback) ItemSelectionCallback(ItemDataIndex, ItemListIndex, isUserInput);
}

void KovoAvatarEditorCategoryItemScript::Unselect() {
    m_selected = false;
    Background->SetSpriteName("CategoryItemBackground");
}

KovoAvatarEditorColorItemScript::KovoAvatarEditorColorItemScript(std::string name, int colorIndex,
                                                                 scene::Color color,
                                                                 std::function<void(int)> colorSetCallback)
    : scene::Button(std::move(name)), ColorIndex(colorIndex), ColorSetCallback(std::move(colorSetCallback)) {
    SetSize(CELL_SIZE, CELL_SIZE);
    SetInteractive(true);
    ColorButton = &AddChild<scene::Sprite>("ColorButton", "SkinColorItem");
    ColorButton->SetSize(CELL_SIZE, CELL_SIZE);
    ContentColorSprite = &AddChild<scene::Sprite>("Color", "Circle");
    ContentColorSprite->SetSize(CELL_SIZE * 0.7f, CELL_SIZE * 0.7f);
    ContentColorSprite->SetTint(color);
    ContentColorSprite->SetDepth(1);
    // The swatch marks itself before reporting, so the callback just has to clear the others.
    SetOnPress([this] {
        SetSelected(true);
        if (ColorSetCallback) ColorSetCallback(ColorIndex);
    });
}

// Changes the look without calling the callback, so the owner can show the current colour without
// setting it again.
void KovoAvatarEditorColorItemScript::SetSelected(bool selected) {
    m_selected = selected;
    ColorButton->SetSpriteName(selected ? "SkinColorSelectedItem" : "SkinColorItem");
}

}  // namespace zenarch
