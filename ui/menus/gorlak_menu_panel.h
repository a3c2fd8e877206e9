#pragma once

#include <string>

#include "ui/menus/gorlak_menu_manager_script.h"
#include "ui/menus/kovo_menu_panel_script.h"

namespace zenarch {

class Localization;

// A panel of one of Zenarch's menus: it enters its menu value and name into MenuNames when
// it starts, and has the program controller and the texts at hand.
class GorlakMenuPanel : public KovoMenuPanelScript {
public:
    using Menus = GorlakMenuManagerScript::Menus;

    GorlakMenuPanel(AppContext& context, std::string name, Menus menu);

    Menus Menu() const { return m_menu; }
    void KovoStart() final;

protected:
    // The panel's own start work, after its menu is entered.
    virtual void OnPanelStart() {}

    GorlakMenuManagerScript& Gorlak() const;
    const Localization& Texts() const;
    std::string Text(const std::string& key) const;
    // The header bar with the localised text of `key`.
    void ShowHeader(const std::string& key);
    // Forward navigation to a menu, as the panel's buttons do.
    void Open(Menus menu);

private:
    Menus m_menu;
};

}  // namespace zenarch
