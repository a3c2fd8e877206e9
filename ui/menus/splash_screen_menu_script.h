#pragma once

#include "ui/menus/gorlak_menu_panel.h"

namespace zenarch {

// The first panel of the menus. On a launch it stays DisplayDuration seconds, then opens the
// player creation (no name yet) or the main menu. When the menus come back from a table it
// forwards at once to the menu the table asked for, or to the main menu.
class SplashScreenMenuScript : public GorlakMenuPanel {
public:
    explicit SplashScreenMenuScript(AppContext& context);

    double DisplayDuration;
    double m_displayeTimer = 0.0;

protected:
    void OnPanelStart() override;
    void OnNavigatedTo() override;
    void KovoUpdate(double deltaTime) override;
    void OnNavigateFrom(NavigationEvent& event) override;

private:
    Menus TakeTargetMenu();
};

}  // namespace zenarch
