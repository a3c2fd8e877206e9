/*
 * Chooses the seat count of a new quick game, or resumes a stored one. Arriving reads the save and
 * shows the continue button when the table can go on with it. A chosen count goes to the manager's
 * new configuration and on to the rounds screen, after a confirmation if a save would be lost.
 * Continuing skips the rounds screen, since the save holds both numbers.
 */
#include "ui/menus/game_setup_players_script.h"

#include "game/game_save.h"
#include "platform/app_context.h"
#include "profile/session.h"
#include "ui/menus/number_choice.h"

namespace zenarch {

using namespace menus;

namespace {

// A stored quick game this build's table can go on with. A save the table could not resume
// (every round already played, a count that does not fit) is not offered.
std::optional<GameSave> ResumableQuickGame(AppContext& context) {
    // Reads the save again at each call, so the check does not rest on an older state in memory.
    GameSave::Load(context);
    const auto& save = GameSave::LastQuickPlayGame(context);
    // The save is tested against its own seat and round counts. The test for an empty save must
    // precede the use of its fields.
    if (!GameSave::QuickPlaySaveExists(context) || !save ||
        !save->IsResumable(save->PlayersCount, save->RoundLimit))
        return std::nullopt;
    return save;
}

}  // namespace

GameSetupPlayersScript::GameSetupPlayersScript(AppContext& context)
    : GorlakMenuPanel(context, "GameSetupPlayers", Menus::PLAYERS_COUNT_SETUP) {
    AddNumberChoices(*this, "Players", {PLAYER_CHOICES.begin(), PLAYER_CHOICES.end()}, Text("PlayersUnit"),
                     [this](int count) {
                         if (IsInteractionPossible) ChoosePlayers(count);
                     });
    ContinueButton = &AddMenuButton(*this, "ContinueButton", {}, {0, -300},
                                    WhenInteractive([this] { ContinueSavedGame(); }), ButtonStyle::Secondary,
                                    {900.0f, 112.0f});
    ContinueButtonLabel = &ContinueButton->TextLabel();
    // Hidden until an arrival finds a save to resume.
    ContinueButton->SetActive(false);
}

void GameSetupPlayersScript::OnNavigatedTo() {
    ShowHeader("NumberOfPlayers");
    AppContext::Scope active(Context());
    const auto save = ResumableQuickGame(Context());
    ContinueButton->SetActive(save.has_value());
    // A save with 3 of 10 rounds played passes 3 and 10 to the text, in that order.
    if (save)
        ContinueButtonLabel->SetText(
            Localization::Format(Text("LoadQuickGameButton"),
                                 {std::to_string(save->RoundsPlayed()), std::to_string(save->RoundLimit)}));
}

void GameSetupPlayersScript::ChoosePlayers(int count) {
    AppContext::Scope active(Context());
    // Looks for a stored save as such, not for a resumable one, so the player is asked even when
    // the continue button is hidden.
    if (!GameSave::QuickPlaySaveExists(Context())) return ApplyCount(count);
    Gorlak().ShowMessage(Text("WarningLostSave"), KovoMenuManagerScript::ActionType::OKCancel, [this, count] {
        Gorlak().HideMessage();
        ApplyCount(count);
    });
}

void GameSetupPlayersScript::ApplyCount(int count) {
    AppContext::Scope active(Context());
    // The save is dropped here, before the rounds are chosen: going back from the next screen does
    // not restore it.
    if (GameSave::QuickPlaySaveExists(Context())) GameSave::ResetQuickPlayGameSave(Context());
    Gorlak().NewGameConfiguration.NbPlayers = count;
    Gorlak().NavigateTo(Menus::ROUNDS_COUNT_SETUP);
}

void GameSetupPlayersScript::ContinueSavedGame() {
    AppContext::Scope active(Context());
    const auto save = ResumableQuickGame(Context());
    // The save is checked afresh at the press; if it can no longer be resumed, nothing happens.
    if (!save) return;
    GameConfiguration::Setup(save->PlayersCount, save->RoundLimit);
    // Tells the table to load the save instead of starting anew, so it is set before the scene
    // changes.
    Session::Current().LoadExistingGame = true;
    Gorlak().NavigateTo(Menus::LOADING_SCENE);
    Context().Log().UsageEvent("ContinueQuickGame", {{"RoundsPlayed", std::to_string(save->RoundsPlayed())},
                                                     {"RoundLimit", std::to_string(save->RoundLimit)}});
}

}  // namespace zenarch
