#pragma once

#include <array>
#include <span>
#include <vector>

#include "avatar/avatar_palettes.h"
#include "platform/scene/grid.h"
#include "platform/scene/scroll_view.h"
#include "ui/avatar/avatar_renderer_script.h"
#include "ui/avatar/kovo_avatar_editor_items.h"
#include "ui/menus/gorlak_menu_panel.h"
#include "ui/menus/menu_widgets.h"

namespace zenarch {

// The avatar editor: one category at a time, its items (locked ones can be bought), a
// palette for the categories with a colour, the empty choice for optional parts and, for
// the badge, the trophies won. It works on a copy and hands it to the profile when left.
// Editing a computer player's avatar (Session.AvatarToEdit 1 to 4) keeps nothing.
class KovoAvatarEditorManagerScript : public GorlakMenuPanel {
public:
    using Category = KovoPlayerAvatar::AvatarPartCategory;
    static constexpr std::array<Category, 5> OptionalCategories{
        Category::Badge, Category::Hair, Category::FaceHair, Category::Glass, Category::Item};

    explicit KovoAvatarEditorManagerScript(AppContext& context);

    KovoPlayerAvatar CurrentAvatar;
    Category CurrentCategory = Category::Face;
    int m_tryToBuyItemIndex = -1;

    scene::Label* CategoryNameLabel;
    scene::Grid* CategoriesGrid;
    scene::Grid* CategoryItemsTable;
    scene::ScrollView* CategoryItemsScrollView;
    scene::Grid* CategoryColorsGrid;
    AvatarRendererScript* AvatarRenderer;
    std::vector<menus::MenuButton*> WorkInProgressDisabledCategoryButtons;

    void Setup(const KovoPlayerAvatar& avatar);
    void CategoryClick(Category category);
    void SetupCurrentCategory(Category category);
    void SetCurrentItem(int index, int listIndex, bool isUserInput);
    void HandleBuyItem();
    void RemoveCurrentItem(int index, int listIndex, bool isUserInput);
    void SetupColorPalette(std::span<const AvatarColor> colours);
    void SetColor(int colourIndex);
    void SetBadge(int index, int listIndex, int trophyIndex, bool isUserInput);
    void SaveAvatar();
    void ReinitialiseAvatarClick();

    std::vector<KovoAvatarEditorCategoryItemScript*> ItemCells() const;
    std::vector<KovoAvatarEditorColorItemScript*> ColorCells() const;
    menus::MenuButton& CategoryButton(Category category) const;

protected:
    void OnPanelStart() override;
    void OnNavigatedTo() override;
    void OnNavigateFrom(NavigationEvent& event) override;

private:
    bool IsOwnAvatar() const;
    void BuildCategories();
    void BuildItemArea();
    KovoAvatarEditorCategoryItemScript& AddCell(int dataIndex,
                                                KovoAvatarEditorCategoryItemScript::SelectionCallback);
    void AddTrophyCells();
    void SelectCell(int listIndex);
    int CellToSelect() const;
    void UnselectOthers(int listIndex);
    void Redraw();

    std::vector<KovoAvatarEditorTrophyItemScript> m_trophyCells;
    int m_trophyCellToSelect = -1;
};

}  // namespace zenarch
