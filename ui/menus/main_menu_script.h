#pragma once

#include "platform/scene/label.h"
#include "ui/menus/gorlak_menu_panel.h"
#include "ui/menus/menu_widgets.h"

namespace zenarch {

// The main menu: play offline or online, the options, the about screen and, on a desktop,
// leaving the game. It shows the player's name and the token counter, and now and then the
// rating prompt.
class MainMenuScript : public GorlakMenuPanel {
public:
    // Logged when the main menu is fully shown; the start-up benchmark waits for it.
    static constexpr const char* SHOWN_LOG_LINE = "Main menu shown";

    explicit MainMenuScript(AppContext& context);

    menus::MenuButton* PlayOfflineButton;
    menus::MenuButton* PlayOnlineButton;
    scene::Label* PlayerNameLabel;

protected:
    void OnPanelStart() override;
    void OnNavigatedTo() override;
    void OnNavigateFrom(NavigationEvent& event) override;
    void ShowTransitionCompleted() override;

private:
    void ShowLanguageSprites();

    scene::Element* m_playerBadge = nullptr;  // the player's avatar and name, top left
};

}  // namespace zenarch
