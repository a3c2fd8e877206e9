/*
 * Turns a menu name into its enumeration value and stores the chosen menu in the session as the
 * target. The tournament's round screens first need a saved tournament loaded and continued;
 * without one, Prepare fails and leaves the target unchanged.
 */
#include "ui/menus/menu_launch.h"

#include "game/game_manager_script.h"
#include "platform/app_context.h"
#include "profile/session.h"
#include "tournament/tournament_progress.h"

namespace zenarch::MenuLaunch {

namespace {

using Menus = GorlakMenuManagerScript::Menus;

bool IsRoundScreen(Menus menu) {
    return menu == Menus::TOURNAMENT_TABLES || menu == Menus::TOURNAMENT_RESULTS ||
           menu == Menus::TOURNAMENT_SCORES;
}

}  // namespace

std::optional<Menus> MenuFromName(std::string_view name) {
    // Only the letters a to z are raised, so "tournament_tables" is looked up as
    // "TOURNAMENT_TABLES" whatever the locale.
    std::string upper(name);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return GorlakMenuManagerScript::MenuFromName(upper);
}

bool Prepare(AppContext& context, Menus menu, std::string* error) {
    // The tournament and session calls below take no context, so this one is made active first.
    AppContext::Scope active(context);
    if (IsRoundScreen(menu)) {
        TournoiGameData::Load();
        if (!TournoiGameData::SaveExists()) {
            *error = "this menu shows the stored tournament, and there is none to continue";
            return false;
        }
        TournamentProgress::Continue();
        if (menu == Menus::TOURNAMENT_RESULTS) {
            TournamentProgress::SimulateUnplayedTables(context.Get<GameManagerScript>());
            // Replaces the game manager the simulation used, so that its state is not carried into
            // a later game.
            context.Reset<GameManagerScript>();
        }
    }
    Session::Current().TargetMenu = static_cast<int>(menu);
    return true;
}

}  // namespace zenarch::MenuLaunch
