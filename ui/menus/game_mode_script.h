#pragma once

#include "ui/menus/gorlak_menu_panel.h"
#include "ui/menus/menu_widgets.h"

namespace zenarch {

// The choice of an offline game: a quick game, a championship, or the rules of the offline
// games.
class GameModeScript : public GorlakMenuPanel {
public:
    explicit GameModeScript(AppContext& context);

    menus::MenuButton* QuickGameButton;
    menus::MenuButton* ChampionshipButton;
    menus::MenuButton* RulesButton;

protected:
    void OnNavigatedTo() override;
};

}  // namespace zenarch
