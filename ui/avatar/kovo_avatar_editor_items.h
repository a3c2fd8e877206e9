#pragma once

#include <functional>
#include <optional>

#include "avatar/kovo_player_item.h"
#include "platform/scene/button.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "profile/tournament_trophy.h"

namespace zenarch {

// One cell of the item list: an item of the catalogue, the empty choice (no item) or a won
// trophy's badge.
class KovoAvatarEditorCategoryItemScript : public scene::Button {
public:
    using Category = KovoPlayerAvatar::AvatarPartCategory;
    using SelectionCallback = std::function<void(int itemDataIndex, int itemListIndex, bool isUserInput)>;

    static constexpr float CELL_SIZE = 150.0f;
    static const scene::Color HolderColor;
    static const scene::Color ItemDarkColor;
    // Items drawn over a face-shaped holder.
    static bool HasHolder(Category category);

    KovoAvatarEditorCategoryItemScript(std::string name, int itemDataIndex, int itemListIndex,
                                       SelectionCallback callback);

    // An item cell (null item: the empty choice).
    void Setup(Category category, const KovoPlayerItem* item);
    // Selecting shows the selected background unless the item is locked, then reports.
    void Select(bool isUserInput);
    void Unselect();
    bool IsSelected() const { return m_selected; }
    bool IsLocked() const { return m_itemData && m_itemData->IsLocked; }

    int ItemDataIndex;
    int ItemListIndex;
    SelectionCallback ItemSelectionCallback;
    const KovoPlayerItem* m_itemData = nullptr;
    scene::Sprite* Background;
    scene::Sprite* HolderSprite;
    scene::Sprite* ItemSprite;
    scene::Sprite* LockedObject;
    scene::Element* PriceObject;
    scene::Label* PriceLabel;
    scene::Label* ContentLabel;

private:
    bool m_selected = false;
};

// Added to an item cell that stands for a won trophy.
struct KovoAvatarEditorTrophyItemScript {
    TournamentTrophy Trophy;
    std::function<void()> Callback;
};

// One cell of the colour palette.
class KovoAvatarEditorColorItemScript : public scene::Button {
public:
    static constexpr float CELL_SIZE = 80.0f;

    KovoAvatarEditorColorItemScript(std::string name, int colorIndex, scene::Color color,
                                    std::function<void(int)> colorSetCallback);
    void SetSelected(bool selected);
    bool IsSelected() const { return m_selected; }

    int ColorIndex;
    std::function<void(int)> ColorSetCallback;
    scene::Sprite* ColorButton;
    scene::Sprite* ContentColorSprite;

private:
    bool m_selected = false;
};

}  // namespace zenarch
