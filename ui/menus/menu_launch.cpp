#include "ui/menus/menu_launch.h"

#include <array>
#include <utility>

#include "game/game_manager_script.h"
#include "platform/app_context.h"
#include "profile/session.h"
#include "tournament/tournament_progress.h"

namespace zenarch::MenuLaunch {

namespace {

using Menus = GorlakMenuManagerScript::Menus;

constexpr std::array<std::pair<std::string_view, Menus>, 21> NAMES = {{
    {"splashscreen", Menus::SPLASHSCREEN},
    {"player_creation", Menus::PLAYER_CREATION},
    {"main", Menus::MAIN},
    {"players_count_setup", Menus::PLAYERS_COUNT_SETUP},
    {"rounds_count_setup", Menus::ROUNDS_COUNT_SETUP},
    {"avatar_editor", Menus::AVATAR_EDITOR},
    {"options", Menus::OPTIONS},
    {"about", Menus::ABOUT},
    {"game_mode_setup", Menus::GAME_MODE_SETUP},
    {"game_modification_rules", Menus::GAME_MODIFICATION_RULES},
    {"tournament_tables", Menus::TOURNAMENT_TABLES},
    {"tournament_results", Menus::TOURNAMENT_RESULTS},
    {"tournament_scores", Menus::TOURNAMENT_SCORES},
    {"tournament_final_result", Menus::TOURNAMENT_FINAL_RESULT},
    {"tournament_type_setup", Menus::TOURNAMENT_TYPE_SETUP},
    {"tournament_departemental_setup", Menus::TOURNAMENT_DEPARTEMENTAL_SETUP},
    {"tournament_regional_setup", Menus::TOURNAMENT_REGIONAL_SETUP},
    {"tournament_final_setup", Menus::TOURNAMENT_FINAL_SETUP},
    {"ranked_rules", Menus::RANKED_RULES},
    {"game_setup_online", Menus::GAME_SETUP_ONLINE},
    {"game_online_rules", Menus::GAME_ONLINE_RULES},
}};

bool IsRoundScreen(Menus menu) {
    return menu == Menus::TOURNAMENT_TABLES || menu == Menus::TOURNAMENT_RESULTS ||
           menu == Menus::TOURNAMENT_SCORES;
}

}  // namespace

std::optional<Menus> MenuFromName(std::string_view name) {
    for (const auto& [menuName, menu] : NAMES)
        if (menuName == name) return menu;
    return std::nullopt;
}

std::string MenuNamesList() {
    std::string list;
    for (const auto& entry : NAMES) {
        if (!list.empty()) list += ", ";
        list += entry.first;
    }
    return list;
}

bool Prepare(AppContext& context, Menus menu, std::string* error) {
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
            context.Reset<GameManagerScript>();
        }
    }
    Session::Current().TargetMenu = static_cast<int>(menu);
    return true;
}

}  // namespace zenarch::MenuLaunch
