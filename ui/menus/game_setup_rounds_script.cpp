/*
 * Takes the round count and starts the offline game. The seat count was put in the manager's
 * NewGameConfiguration by the players screen; this adds the limit, copies the whole to the shared
 * configuration and opens the loading scene.
 */
#include "ui/menus/game_setup_rounds_script.h"

#include "platform/app_context.h"
#include "profile/session.h"
#include "ui/menus/number_choice.h"

namespace zenarch {

GameSetupRoundsScript::GameSetupRoundsScript(AppContext& context)
    : GorlakMenuPanel(context, "GameSetupRounds", Menus::ROUNDS_COUNT_SETUP) {
    menus::AddNumberChoices(*this, "Rounds", {ROUND_CHOICES.begin(), ROUND_CHOICES.end()}, Text("RoundsUnit"),
                            [this](int rounds) {
                                if (IsInteractionPossible) ChooseRounds(rounds);
                            });
}

void GameSetupRoundsScript::OnNavigatedTo() { ShowHeader("NumberOfRounds"); }

void GameSetupRoundsScript::ChooseRounds(int rounds) {
    AppContext::Scope active(Context());
    GorlakMenuManagerScript& menus = Gorlak();
    menus.NewGameConfiguration.GameLimit = rounds;
    AppContext::Active().Get<GameConfiguration>().Setup(menus.NewGameConfiguration,
                                                        AppContext::Active().Log());
    // Clears what continuing a save may have set, so that the table starts a new game.
    Session::Current(AppContext::Active()).LoadExistingGame = false;
    menus.NavigateTo(Menus::LOADING_SCENE);
}

}  // namespace zenarch
