/*
 * Builds the podium screen once, with empty labels, and fills it on each navigation to it.
 * OnNavigatedTo asks TournamentProgress for the final result, keeps it in m_result and hands it to
 * Show, which writes the player's own outcome and then the three podium places. One index, counted
 * from 0 for the winner, ties together the positions, badges, names and medal texts.
 */
#include "ui/tournament/tournament_final_result_menu_script.h"

#include "platform/app_context.h"
#include "tournament/localization_tools.h"
#include "ui/tournament/tournament_look.h"

namespace zenarch {

namespace look = tournament_look;
using namespace menus;

namespace {

constexpr std::array<const char*, 3> MEDAL_KEYS = {"WinGoldMedal", "WinSilverMedal", "WinBronzeMedal"};
// The podium: second on the left, first in the middle and higher, third on the right.
constexpr std::array<float, 3> PODIUM_X = {0.0f, -look::PODIUM_SPACING, look::PODIUM_SPACING};
// Added to PODIUM_Y and indexed by rank like PODIUM_X: the winner stands 60 above the second, who
// stands 30 above the third.
constexpr std::array<float, 3> PODIUM_RISE = {60.0f, 0.0f, -30.0f};

}  // namespace

TournamentFinalResultMenuScript::TournamentFinalResultMenuScript(AppContext& context)
    : GorlakMenuPanel(context, "TournamentFinalResult", Menus::TOURNAMENT_FINAL_RESULT) {
    ResultLabel1 =
        &AddMenuLabel(*this, "ResultLabel1", {}, {0, look::RESULT_LABEL1_Y}, TITLE_FONT_SIZE, ACCENT_GOLD);
    ResultLabel2 = &AddMenuLabel(*this, "ResultLabel2", {}, {0, look::RESULT_LABEL2_Y}, BODY_FONT_SIZE);
    ResultLabel2->SetWrapWidth(2 * SAFE_HALF_WIDTH);
    for (std::size_t i = 0; i < NameLabels.size(); ++i) {
        const Vec2 at{PODIUM_X[i], look::PODIUM_Y + PODIUM_RISE[i]};
        Badges[i] = &AddChild<BadgeRendererScript>(context, "Badge" + std::to_string(i), look::BADGE_SIZE);
        Badges[i]->SetPosition(at);
        // The name sits half a badge plus 40 units below the badge's position.
        NameLabels[i] = &AddMenuLabel(*this, "NameLabel" + std::to_string(i), {},
                                      {at.x, at.y - look::BADGE_SIZE / 2 - 40}, BUTTON_FONT_SIZE);
    }
    AddMenuButton(*this, "ExitButton", Text("BackToMenu"), {0, -440},
                  WhenInteractive([this] { Open(Menus::MAIN); }));
}

void TournamentFinalResultMenuScript::OnNavigatedTo() {
    AppContext::Scope active(Context());
    ShowHeader("TournamentFinalResultTitle");
    Gorlak().ClearBackStack();
    // An empty return leaves m_result alone, so a result from an earlier visit is shown again.
    // With neither, the labels stay as they are.
    if (auto result = TournamentProgress::Complete()) m_result = std::move(result);
    if (m_result) Show(*m_result);
}

void TournamentFinalResultMenuScript::Show(const TournamentProgress::FinalResult& result) {
    // humanRank counts from 0, so rank 1 reads as position 2 and, below, takes "WinSilverMedal".
    const int position = result.humanRank + 1;
    const std::string ordinal = std::to_string(position) + LocalizationTools::GetRankingLabel(position);
    // This bound also keeps the index within the three entries of MEDAL_KEYS.
    if (result.humanRank < 3) {
        ResultLabel1->SetText(Texts().GetFormatted("TournamentFinalResultLabel1Win", {ordinal}));
        ResultLabel2->SetText(Texts().GetFormatted(
            "TournamentFinalResultLabel2Win",
            {Text(MEDAL_KEYS[static_cast<std::size_t>(result.humanRank)]), std::to_string(result.prize)}));
    } else {
        ResultLabel1->SetText(Texts().GetFormatted("TournamentFinalResultLabel1Lose", {ordinal}));
        ResultLabel2->SetText(Text("TournamentFinalResultLabel2Lose"));
    }
    for (std::size_t i = 0; i < NameLabels.size(); ++i) {
        NameLabels[i]->SetText(result.podiumNames[i]);
        // The loop index is cast straight to the trophy class, so the order of that enum's first
        // three values must match the podium's: first, second, third.
        Badges[i]->Setup(
            TournamentTrophy(static_cast<TournamentTrophy::CLASS>(i), result.competition, result.placeId));
    }
}

}  // namespace zenarch
