/*
 * Assembles the menu scene: one manager with every menu panel as its child, the splash screen
 * being the start panel. The scene manager gets this assembly as a builder function under the menu
 * scene's name, so the elements are created when the builder runs, not at registration.
 */
#include "ui/menus/menu_scene.h"

#include "platform/app_context.h"
#include "platform/scene/scene_manager.h"
#include "ui/avatar/kovo_avatar_editor_manager_script.h"
#include "ui/menus/about_menu_script.h"
#include "ui/menus/game_mode_script.h"
#include "ui/menus/game_modification_rules_script.h"
#include "ui/menus/game_online_rules_script.h"
#include "ui/menus/game_setup_online_script.h"
#include "ui/menus/game_setup_players_script.h"
#include "ui/menus/game_setup_rounds_script.h"
#include "ui/menus/gorlak_menu_manager_script.h"
#include "ui/menus/loading_scene_menu_script.h"
#include "ui/menus/main_menu_script.h"
#include "ui/menus/options_menu_script.h"
#include "ui/menus/player_creation_menu_script.h"
#include "ui/menus/splash_screen_menu_script.h"
#include "ui/tournament/tournament_final_result_menu_script.h"
#include "ui/tournament/tournament_final_setup_menu_script.h"
#include "ui/tournament/tournament_place_setup_menu_scripts.h"
#include "ui/tournament/tournament_round_menu_scripts.h"
#include "ui/tournament/tournament_type_setup_menu_script.h"

namespace zenarch {

namespace {

// Creates a panel as a child of the manager and gives it the depth shared by all panels. The
// returned reference points to an element the manager holds, so callers may ignore it.
template <class Panel>
Panel& AddPanel(GorlakMenuManagerScript& menus, AppContext& context) {
    auto& panel = menus.AddChild<Panel>(context);
    // The parameter menus does not hide the namespace here, because a name before :: is looked up
    // only among namespaces, types and templates.
    panel.SetDepth(menus::DEPTH_PANELS);
    return panel;
}

}  // namespace

void BuildMenuScene(AppContext& context, scene::Element& root) {
    auto& menus = root.AddChild<GorlakMenuManagerScript>(context);
    // The splash panel is the only one whose reference is kept, as it becomes the start panel
    // below.
    auto& splash = AddPanel<SplashScreenMenuScript>(menus, context);
    AddPanel<PlayerCreationMenuScript>(menus, context);
    AddPanel<MainMenuScript>(menus, context);
    AddPanel<LoadingSceneMenuScript>(menus, context);
    AddPanel<GameModeScript>(menus, context);
    AddPanel<GameSetupPlayersScript>(menus, context);
    AddPanel<GameSetupRoundsScript>(menus, context);
    AddPanel<GameModificationRulesScript>(menus, context);
    AddPanel<GameSetupOnlineScript>(menus, context);
    AddPanel<GameOnlineRulesScript>(menus, context);
    AddPanel<OptionsMenuScript>(menus, context);
    AddPanel<AboutMenuScript>(menus, context);
    AddPanel<KovoAvatarEditorManagerScript>(menus, context);
    AddPanel<TournamentTypeSetupMenuScript>(menus, context);
    AddPanel<TournamentDepartementalSetupMenuScript>(menus, context);
    AddPanel<TournamentRegionalSetupMenuScript>(menus, context);
    AddPanel<TournamentFinalSetupMenuScript>(menus, context);
    AddPanel<TournamentTablesMenuScript>(menus, context);
    AddPanel<TournamentResultsMenuScript>(menus, context);
    AddPanel<TournamentScoresMenuScript>(menus, context);
    AddPanel<TournamentFinalResultMenuScript>(menus, context);
    // The order matters: the panels and the start panel are in place before Awake and Start run,
    // so both calls find the complete scene. A new panel has to be added above this line.
    menus.StartPanel = &splash;
    menus.Awake();
    menus.Start();
}

void RegisterMenuScene(AppContext& context, scene::SceneManager& scenes) {
    // The builder captures the context by reference, so the context must outlive this
    // registration.
    scenes.Register(GorlakMenuManagerScript::MENU_SCENE,
                    [&context](scene::Element& root) { BuildMenuScene(context, root); });
}

}  // namespace zenarch
