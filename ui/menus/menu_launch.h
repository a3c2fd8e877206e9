#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/menus/gorlak_menu_manager_script.h"

namespace zenarch {

class AppContext;

// Opening a menu at start (zenarch --menu NAME), as the table does when it returns.
namespace MenuLaunch {

// The menu of an enumeration name in any case ("AVATAR_EDITOR", "tournament_tables");
// absent for any other.
std::optional<GorlakMenuManagerScript::Menus> MenuFromName(std::string_view name);

// Asks the menus to open `menu` once they start. The tournament's round screens continue the
// stored tournament, and the round results play the round's tables that were not played
// (all of them simulated). False, with the reason, when the menu needs a stored tournament
// and there is none.
bool Prepare(AppContext& context, GorlakMenuManagerScript::Menus menu, std::string* error);

}  // namespace MenuLaunch

}  // namespace zenarch
