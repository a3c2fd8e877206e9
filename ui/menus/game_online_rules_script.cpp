#include "ui/menus/game_online_rules_script.h"

#include "platform/app_context.h"
#include "profile/rule_settings.h"
#include "ui/menus/option_row.h"

namespace zenarch {

using namespace menus;

namespace {
constexpr float FIRST_ROW_Y = 250.0f;
constexpr float RULE_ROW_SPACING = 150.0f;
constexpr int EQUAL_ROW = 0, JUMP_ROW = 1, FINISH_ROW = 2, REVOLUTION_ROW = 3;
}  // namespace

GameOnlineRulesScript::GameOnlineRulesScript(AppContext& context)
    : GorlakMenuPanel(context, "GameOnlineRules", Menus::GAME_ONLINE_RULES) {
    const char* names[] = {"EqualCardsLine", "JumpTurnLine", "FinishWith2Line", "RevolutionLine"};
    std::array<OptionRow, 4> rows{};
    for (int i = 0; i < 4; ++i) {
        const auto row = static_cast<std::size_t>(i);
        rows[row] =
            AddOptionRow(*this, names[row], {}, FIRST_ROW_Y - RULE_ROW_SPACING * static_cast<float>(i));
        RuleLabels[row] = rows[row].label;
    }
    // Nothing here is switched: each help button takes a switch's place at its row's end.
    const auto help = [this](const char* name, const OptionRow& row, std::function<void()> press) {
        AddRowHelp(*this, name, row, WhenInteractive(std::move(press)))
            .SetPosition(row.column.controlX, row.y);
    };
    help("OnlineRevolutionHelpButton", rows[REVOLUTION_ROW],
         [this] { ShowHelp(m_rules.AllowRevolution, "RevolutionExplanation", "NoRevolutionExplanation"); });
    help("OnlineJumpHelpButton", rows[JUMP_ROW], [this] {
        ShowHelp(m_rules.AllowJumpTurnIf2CardsSameValue, "JumpExplanation", "NoJumpExplanation");
    });
}

void GameOnlineRulesScript::OnNavigatedTo() {
    {
        AppContext::Scope active(Context());
        RuleSettings::Load(AppContext::Active(), true);
        m_rules = AppContext::Active().Get<RuleFlags>();
    }
    // The skip follows a play of equal value: without equal plays it never happens.
    if (!m_rules.AllowToPlayEqualCard) m_rules.AllowJumpTurnIf2CardsSameValue = false;
    ShowRules();
    ShowHeader("OnlineRulesTitle");
}

void GameOnlineRulesScript::ShowRules() {
    const auto line = [this](int row, bool on, const char* onKey, const char* offKey) {
        RuleLabels[static_cast<std::size_t>(row)]->SetText(Text(on ? onKey : offKey));
    };
    line(EQUAL_ROW, m_rules.AllowToPlayEqualCard, "CanPlayEqualCards", "NotCanPlayEqualCards");
    line(JUMP_ROW, m_rules.AllowJumpTurnIf2CardsSameValue, "JumpTurnIf2CardsSameValueText",
         "NotJumpTurnIf2CardsSameValueText");
    // This rule is a penalty: when it is on, going out on the strongest cards is what a
    // player cannot do without losing his place.
    line(FINISH_ROW, !m_rules.FinishWith2TurnGorlak, "CanFinishWith2", "NotCanFinishWith2");
    line(REVOLUTION_ROW, m_rules.AllowRevolution, "AllowRevolution", "NotAllowRevolution");
}

void GameOnlineRulesScript::ShowHelp(bool ruleOn, const char* onKey, const char* offKey) {
    Gorlak().ShowInfo(ruleOn ? onKey : offKey);
}

}  // namespace zenarch
