#pragma once

#include <array>

#include "ui/menus/gorlak_menu_panel.h"
#include "ui/menus/menu_widgets.h"

namespace zenarch {

// How many play at the offline table: 3, 4 or 5. When a quick game was left half-way it
// can be continued from here; starting a new one first asks whether to lose it.
class GameSetupPlayersScript : public GorlakMenuPanel {
public:
    static constexpr std::array<int, 3> PLAYER_CHOICES = {3, 4, 5};

    explicit GameSetupPlayersScript(AppContext& context);

    menus::MenuButton* ContinueButton;
    scene::Label* ContinueButtonLabel;

    void ChoosePlayers(int count);
    void ContinueSavedGame();

protected:
    void OnNavigatedTo() override;

private:
    void ApplyCount(int count);
};

}  // namespace zenarch
