/*
 * Links a program panel to its controller: start-up enters the menu value and name in the app-wide
 * map, and the helpers pass header and navigation requests to the controller found above the
 * panel.
 */
#include "ui/menus/gorlak_menu_panel.h"

#include <cstdlib>

#include "platform/app_context.h"

namespace zenarch {

GorlakMenuPanel::GorlakMenuPanel(AppContext& context, std::string name, Menus menu)
    : KovoMenuPanelScript(context, std::move(name)), m_menu(menu) {}

void GorlakMenuPanel::KovoStart() {
    Context().Get<GorlakMenuNames>().names[m_menu] = Name();
    OnPanelStart();
}

// Searches from the parent upwards, so the panel must already be attached under the controller;
// without one above it the program aborts.
GorlakMenuManagerScript& GorlakMenuPanel::Gorlak() const {
    for (scene::Element* up = Parent(); up; up = up->Parent())
        if (auto* controller = up->As<GorlakMenuManagerScript>()) return *controller;
    std::abort();  // a program panel lives under the program controller, by construction
}

const Localization& GorlakMenuPanel::Texts() const { return Context().Texts(); }

std::string GorlakMenuPanel::Text(const std::string& key) const { return Context().Texts().Get(key); }

void GorlakMenuPanel::ShowHeader(const std::string& key) { Gorlak().SetupAndShowHeader(Text(key)); }

void GorlakMenuPanel::Open(Menus menu) { Gorlak().NavigateToOrComingSoon(menu); }

}  // namespace zenarch
