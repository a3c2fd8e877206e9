#pragma once

#include "platform/scene/label.h"
#include "ui/menus/kovo_panel_script.h"
#include "ui/menus/menu_widgets.h"

namespace zenarch {

// The token store: the balance and how tokens are won. Elsewhere a rewarded advertisement
// can be watched here for tokens; this edition shows no advertising, and the panel says so
// ("CantDisplayRewardedAd").
class TokenStorePanelScript : public KovoPanelScript {
public:
    explicit TokenStorePanelScript(AppContext& context);

    scene::Label* BalanceLabel;
    scene::Label* MessageLabel;
    menus::MenuButton* CloseButton;

protected:
    void OnShow() override;
};

}  // namespace zenarch
