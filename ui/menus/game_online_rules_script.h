#pragma once

#include <array>

#include "core/rules.h"
#include "ui/menus/gorlak_menu_panel.h"

namespace zenarch {

// The rules every online table plays by, one line each, read and never edited: they come
// from the remote configuration so that all peers of a table play alike. Two help buttons
// explain the revolution and the skip, or say that they are off.
class GameOnlineRulesScript : public GorlakMenuPanel {
public:
    explicit GameOnlineRulesScript(AppContext& context);

    // The four lines: equal plays, skip, going out on a two, revolution.
    std::array<scene::Label*, 4> RuleLabels{};

protected:
    void OnNavigatedTo() override;

private:
    void ShowRules();
    void ShowHelp(bool ruleOn, const char* onKey, const char* offKey);

    RuleFlags m_rules;
};

}  // namespace zenarch
