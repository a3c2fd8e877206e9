#pragma once

#include "ui/menus/gorlak_menu_panel.h"
#include "ui/menus/menu_widgets.h"

namespace zenarch {

// The way into online play: a friendly game of four seats and five rounds, the ranked game
// that is announced but not offered yet, the online rules, and where the game will connect.
// The first visit warns once what online play is; a later visit asks whether to read the
// rules when they have changed since the player last saw them.
class GameSetupOnlineScript : public GorlakMenuPanel {
public:
    explicit GameSetupOnlineScript(AppContext& context);

    menus::MenuButton* FriendlyGameButton;
    menus::MenuButton* RankedGameButton;
    menus::MenuButton* RulesButton;
    // Where the game connects, and what friends type when this game hosts the room service.
    scene::Label* ConnectionLabel;

protected:
    void OnNavigatedTo() override;

private:
    void WarnOrAskAboutRules();
    void StartFriendlyGame();
    void ShowConnection();
};

}  // namespace zenarch
