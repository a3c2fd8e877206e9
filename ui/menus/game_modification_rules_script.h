#pragma once

#include "ui/how_to_play_panel_script.h"
#include "ui/menus/gorlak_menu_panel.h"
#include "ui/menus/menu_widgets.h"

namespace zenarch {

// The four rule options of offline games. They are edited on local copies and stored when
// the screen is left. The skip rule needs equal plays, so turning equal plays off turns the
// skip rule off and disables its switch until equal plays are allowed again.
class GameModificationRulesScript : public GorlakMenuPanel {
public:
    explicit GameModificationRulesScript(AppContext& context);

    menus::MenuToggle* AllowToPlayEqualToggle;
    menus::MenuToggle* FinishWith2TurnGorlakToggle;
    menus::MenuToggle* AllowRevolutionToggle;
    menus::MenuToggle* AllowJumpTurnIf2CardsSameValueToggle;
    HowToPlayPanelScript* HowToPlayPanel;

    bool m_allowToPlayEqualCard = true;
    bool m_finishWith2TurnGorlak = false;
    bool m_allowRevolution = false;
    bool m_allowJumpTurnIf2CardsSameValue = false;

    void SetAllowToPlayEqualCard(bool allowed);

protected:
    void OnNavigatedTo() override;
    void OnNavigateFrom(NavigationEvent& event) override;

private:
    void ShowSwitches();
    void ShowHowToPlay();
};

}  // namespace zenarch
