/*
 * Edits the offline rules through four switches that write to local copies. Arriving loads the
 * stored rules, copies them and sets the switches; leaving writes the copies into the shared rules
 * and saves them. The switches for equal plays and for the skip are tied, so both the arrival and
 * the press go through code that keeps the skip off while equal plays are off. A how-to-play page,
 * laid over the screen, shows the rules from the unsaved copies.
 */
#include "ui/menus/game_modification_rules_script.h"

#include "core/game_configuration.h"
#include "core/rules.h"
#include "platform/app_context.h"
#include "profile/rule_settings.h"
#include "profile/settings.h"
#include "ui/menus/option_row.h"

namespace zenarch {

using namespace menus;

namespace {
constexpr float FIRST_ROW_Y = 250.0f;
constexpr float RULE_ROW_SPACING = 150.0f;
constexpr float HOW_TO_PLAY_Y = -360.0f;
constexpr int HOW_TO_PLAY_DEPTH = 900;
constexpr int DEFAULT_SEATS = 4;  // the page's points before any game was set up
}  // namespace

GameModificationRulesScript::GameModificationRulesScript(AppContext& context)
    : GorlakMenuPanel(context, "GameModificationRules", Menus::GAME_MODIFICATION_RULES) {
    // Rows go downwards from the top: indexes 0 to 3 give 250, 100, -50 and -200, which leaves the
    // button at -360 clear below the last one.
    const auto rowY = [](int i) { return FIRST_ROW_Y - RULE_ROW_SPACING * static_cast<float>(i); };
    const OptionRow equal =
        AddOptionRow(*this, "AllowToPlayEqualLabel", Text("RuleAllowEqualCards"), rowY(0));
    const OptionRow gorlak =
        AddOptionRow(*this, "FinishWith2TurnGorlakLabel", Text("RuleFinishWith2TurnGorlak"), rowY(1));
    const OptionRow revolution =
        AddOptionRow(*this, "AllowRevolutionLabel", Text("RuleAllowRevolution"), rowY(2));
    const OptionRow jump = AddOptionRow(*this, "AllowJumpTurnLabel", Text("RuleAllowJumpTurn"), rowY(3));

    // This switch goes through a method because it also changes the skip switch; the other three
    // just set their copy.
    AllowToPlayEqualToggle = &AddRowToggle(*this, "AllowToPlayEqualToggle", equal,
                                           [this](bool on) { SetAllowToPlayEqualCard(on); });
    FinishWith2TurnGorlakToggle = &AddRowToggle(*this, "FinishWith2TurnGorlakToggle", gorlak,
                                                [this](bool on) { m_finishWith2TurnGorlak = on; });
    AllowRevolutionToggle = &AddRowToggle(*this, "AllowRevolutionToggle", revolution,
                                          [this](bool on) { m_allowRevolution = on; });
    AllowJumpTurnIf2CardsSameValueToggle =
        &AddRowToggle(*this, "AllowJumpTurnIf2CardsSameValueToggle", jump,
                      [this](bool on) { m_allowJumpTurnIf2CardsSameValue = on; });
    AddRowHelp(*this, "RevolutionHelpButton", revolution,
               [this] { Gorlak().ShowInfo("RevolutionExplanation"); });
    AddRowHelp(*this, "JumpHelpButton", jump, [this] { Gorlak().ShowInfo("JumpExplanation"); });
    AddMenuButton(
        *this, "HowToPlayButton", Text("HowToPlay"), {0, HOW_TO_PLAY_Y}, [this] { ShowHowToPlay(); },
        ButtonStyle::Secondary);
    // The switches and the page must exist before the first arrival or departure, since those
    // methods use the pointers untested.
    HowToPlayPanel = &AddChild<HowToPlayPanelScript>("HowToPlayPanel", context);
    HowToPlayPanel->SetDepth(HOW_TO_PLAY_DEPTH);
    // The page covers the whole screen: the title bar and its back button make way for it.
    HowToPlayPanel->SetOnHidden([this] {
        // Leaving the screen hides the page too, and the title and back button must not come back
        // when the screen no longer takes input.
        if (!IsInteractionPossible) return;
        ShowHeader("ModificationRulesTitle");
        Gorlak().ShowBackButtonIfNeeded();
    });
}

// The page speaks of the rules as the switches stand now, for the seat count chosen last.
void GameModificationRulesScript::ShowHowToPlay() {
    if (!IsInteractionPossible) return;
    // The values are matched by position, so their order must follow the order of the fields in
    // RuleFlags.
    const RuleFlags shown{m_allowToPlayEqualCard, m_finishWith2TurnGorlak, m_allowRevolution,
                          m_allowJumpTurnIf2CardsSameValue};
    AppContext::Scope active(Context());
    const int chosen = GameConfiguration::Current().NbPlayers;
    // A count outside 3 to MAX_PLAYERS falls back to 4 seats: 0 or 2 gives 4, while 3 is kept.
    HowToPlayPanel->Show(shown, chosen >= 3 && chosen <= Settings::MAX_PLAYERS ? chosen : DEFAULT_SEATS);
    Gorlak().HideHeader();
    Gorlak().HideBackButton();
}

void GameModificationRulesScript::OnNavigatedTo() {
    AppContext::Scope active(Context());
    // The argument false picks the offline rules. Loading comes first, as the copies below are
    // taken from the shared rules it fills.
    RuleSettings::Load(false);
    const RuleFlags& rules = Rules::Current();
    m_allowToPlayEqualCard = rules.AllowToPlayEqualCard;
    m_finishWith2TurnGorlak = rules.FinishWith2TurnGorlak;
    m_allowRevolution = rules.AllowRevolution;
    m_allowJumpTurnIf2CardsSameValue = rules.AllowJumpTurnIf2CardsSameValue;
    ShowSwitches();
    ShowHeader("ModificationRulesTitle");
}

// Brings the switches in line with the copies. It may change the skip copy, so a stored skip
// without equal plays is saved as off when the player leaves, even if nothing was pressed.
void GameModificationRulesScript::ShowSwitches() {
    AllowToPlayEqualToggle->SetIsOn(m_allowToPlayEqualCard);
    FinishWith2TurnGorlakToggle->SetIsOn(m_finishWith2TurnGorlak);
    AllowRevolutionToggle->SetIsOn(m_allowRevolution);
    // A stored skip rule without equal plays has no effect: show it as it acts, off.
    if (!m_allowToPlayEqualCard) m_allowJumpTurnIf2CardsSameValue = false;
    AllowJumpTurnIf2CardsSameValueToggle->SetIsOn(m_allowJumpTurnIf2CardsSameValue);
    AllowJumpTurnIf2CardsSameValueToggle->SetEnabled(m_allowToPlayEqualCard);
}

void GameModificationRulesScript::SetAllowToPlayEqualCard(bool allowed) {
    m_allowToPlayEqualCard = allowed;
    if (!allowed) {
        // The earlier choice is not remembered: turning equal plays off and on again leaves the
        // skip off until it is pressed. The copy is cleared here directly, so it does not depend
        // on the switch reporting the change.
        m_allowJumpTurnIf2CardsSameValue = false;
        AllowJumpTurnIf2CardsSameValueToggle->SetIsOn(false);
    }
    AllowJumpTurnIf2CardsSameValueToggle->SetEnabled(allowed);
}

void GameModificationRulesScript::OnNavigateFrom(NavigationEvent& /*event*/) {
    HowToPlayPanel->Hide();
    AppContext::Scope active(Context());
    // A reference, not a copy: the assignments change the shared rules, and they must come before
    // Save, which is given no rules of its own.
    RuleFlags& rules = Rules::Current();
    rules.AllowToPlayEqualCard = m_allowToPlayEqualCard;
    rules.FinishWith2TurnGorlak = m_finishWith2TurnGorlak;
    rules.AllowRevolution = m_allowRevolution;
    rules.AllowJumpTurnIf2CardsSameValue = m_allowJumpTurnIf2CardsSameValue;
    RuleSettings::Save(false);
}

}  // namespace zenarch
