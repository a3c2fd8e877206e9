/*
 * Builds the menu where a tournament level is chosen, and starts or resumes a tournament from it.
 * The constructor creates two grids of level buttons, and each visit shows the one that fits the
 * language and refreshes its buttons from the player's best results. A press goes through Choose,
 * which stops at a lock message, asks before a stored tournament is lost, or goes straight on to
 * StartTournament. Resuming skips the setup menus and opens the tables. The steps that read the
 * profile or the stored record run inside an AppContext::Scope, which SetupButtons takes over from
 * OnNavigatedTo.
 */
#include "ui/tournament/tournament_type_setup_menu_script.h"

#include <fmt/format.h>

#include "platform/app_context.h"
#include "profile/kovo_player.h"
#include "tournament/localization_tools.h"
#include "tournament/tournament_progress.h"
#include "ui/tournament/tournament_look.h"

namespace zenarch {

namespace look = tournament_look;
using namespace menus;

namespace {

// The language matters for NATIONAL alone, which has a title of its own outside the French list.
// INTERNATIONAL leaves the switch for the final return, so a key comes back whatever the value.
const char* LevelTitleKey(TournamentCompetition competition, bool french) {
    switch (competition) {
        case TournamentCompetition::DEPARTEMENTAL:
            return "TournamentDepartemental";
        case TournamentCompetition::REGIONAL:
            return "TournamentRegional";
        case TournamentCompetition::NATIONAL:
            return french ? "TournamentNationalCompleteName" : "TournamentLocalCompleteName";
        case TournamentCompetition::INTERNATIONAL:
            break;
    }
    return "TournamentInternationalCompleteName";
}

// The message of a locked button; none for the levels that are never locked.
const char* LockMessageKey(TournamentCompetition competition, bool frenchGrid) {
    // Choose takes a null key as "do not stop the press", so a level without a message here can be
    // started even if its button is marked locked. NATIONAL has a message in the French grid only.
    switch (competition) {
        case TournamentCompetition::REGIONAL:
            return "TournamentLockedRegional";
        case TournamentCompetition::NATIONAL:
            return frenchGrid ? "TournamentLockedNational" : nullptr;
        case TournamentCompetition::INTERNATIONAL:
            return "TournamentLockedWorld";
        case TournamentCompetition::DEPARTEMENTAL:
            break;
    }
    return nullptr;
}

// Changes a first byte from 'a' to 'z' only: "national" becomes "National", while an empty text or
// one starting with an accented UTF-8 letter comes back as it was.
std::string Capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

}  // namespace

TournamentTypeSetupButtonScript::TournamentTypeSetupButtonScript(std::string name, std::string title,
                                                                 TournamentCompetition competition)
    : MenuButton(std::move(name), std::move(title), look::LEVEL_BUTTON_SIZE, ButtonStyle::Secondary),
      m_competition(competition) {
    TextLabel().SetPosition(0, look::LEVEL_NAME_Y);
    TextLabel().SetWrapWidth(look::LEVEL_NAME_WRAP);
    TextLabel().SetFontSize(BODY_FONT_SIZE);
    m_statusLabel =
        &AddMenuLabel(*this, "StatusLabel", {}, {0, look::LEVEL_STATUS_Y}, SMALL_FONT_SIZE, TEXT_DARK);
    // Depths 2, 3 and 4 stack the status text, the mask and the lock in that order, so the mask
    // dims the status but not the lock.
    m_statusLabel->SetDepth(2);
    m_lockMask =
        &AddMenuSprite(*this, "LockMask", SPRITE_BUTTON, {0, 0}, look::LEVEL_BUTTON_SIZE, look::LOCK_MASK);
    // The borders keep the corners of the sprite undistorted when it is stretched to the button's
    // size.
    m_lockMask->SetNinePatchBorder({BUTTON_NINE_PATCH_BORDER, BUTTON_NINE_PATCH_BORDER,
                                    BUTTON_NINE_PATCH_BORDER, BUTTON_NINE_PATCH_BORDER});
    m_lockMask->SetDepth(3);
    // Placed from half the button's size, so the lock stays 50 units in from the side and 52 from
    // the edge above or below if that size changes.
    m_lockSprite = &AddMenuSprite(*this, "LockSprite", "Tournament_Lock",
                                  {look::LEVEL_BUTTON_SIZE.x / 2 - 50, look::LEVEL_BUTTON_SIZE.y / 2 - 52},
                                  look::LOCK_SIZE);
    m_lockSprite->SetDepth(4);
}

void TournamentTypeSetupButtonScript::Setup(bool isOpen, const std::string& statusText) {
    // Choose reads this flag when the button is pressed; the mask and lock sprite follow it, so
    // look and behaviour agree.
    IsLocked = !isOpen;
    m_statusLabel->SetText(statusText);
    m_lockMask->SetActive(IsLocked);
    m_lockSprite->SetActive(IsLocked);
}

TournamentTypeSetupMenuScript::TournamentTypeSetupMenuScript(AppContext& context)
    : GorlakMenuPanel(context, "TournamentTypeSetup", Menus::TOURNAMENT_TYPE_SETUP) {
    FrenchButtonsGrid = &AddGrid("FrenchButtonsGrid");
    InternationalButtonsGrid = &AddGrid("InternationalButtonsGrid");
    const auto add = [this](scene::Grid& grid, std::vector<TournamentTypeSetupButtonScript*>& list,
                            bool french) {
        // Buttons are stored in LevelList order, and SetupButtons relies on this when it uses one
        // index for both lists.
        for (const TournamentCompetition competition : TournamentProgress::LevelList(french)) {
            std::string title = Capitalised(Text(LevelTitleKey(competition, french)));
            auto& button = grid.AddChild<TournamentTypeSetupButtonScript>(
                fmt::format("LevelButton{}", static_cast<int>(competition)), std::move(title), competition);
            // The handler outlives this constructor, so it copies the French flag and refers to
            // the button itself, which must stay at the same address in its grid.
            button.SetOnPress(WhenInteractive([this, &button, french] { Choose(button, french); }));
            list.push_back(&button);
        }
    };
    add(*FrenchButtonsGrid, FrenchButtons, true);
    add(*InternationalButtonsGrid, InternationalButtons, false);
    // Created without text; OnNavigatedTo fills it in when a stored tournament exists and hides
    // the button otherwise.
    ContinueButton = &AddMenuButton(*this, "ContinueButton", {}, {0, look::CONTINUE_BUTTON_Y},
                                    WhenInteractive([this] { ContinueTournament(); }), ButtonStyle::Primary,
                                    {1100.0f, 112.0f});
    ContinueButton->TextLabel().SetFontSize(BODY_FONT_SIZE);
}

scene::Grid& TournamentTypeSetupMenuScript::AddGrid(const char* name) {
    auto& grid = AddChild<scene::Grid>(name);
    grid.SetCellWidth(look::LEVEL_GRID_CELL.x);
    grid.SetCellHeight(look::LEVEL_GRID_CELL.y);
    grid.SetArrangement(scene::GridArrangement::Horizontal, 2);
    grid.SetContentPivot({0.5f, 0.5f});
    grid.SetPosition(0, look::LEVEL_GRID_Y - look::LEVEL_GRID_CELL.y / 2);
    return grid;
}

void TournamentTypeSetupMenuScript::OnNavigatedTo() {
    AppContext::Scope active(Context());
    ShowHeader("TournamentTypeSetupTitle");
    const bool french = Texts().IsFrench();
    FrenchButtonsGrid->SetActive(french);
    InternationalButtonsGrid->SetActive(!french);
    SetupButtons(french ? FrenchButtons : InternationalButtons, french);
    // The record is read only after this check. Its round index counts from zero, so index 2 of 5
    // rounds is shown as round 3 of 5.
    const bool stored = TournoiGameData::SaveExists();
    ContinueButton->SetActive(stored);
    if (stored) {
        const TournoiGameData& record = TournoiGameData::Current();
        ContinueButton->SetText(
            Texts().GetFormatted("LoadTournamentGameButtonMenu",
                                 {record.TournamentName(), std::to_string(record.CurrentRoundIndex + 1),
                                  std::to_string(record.TotalRounds())}));
    }
}

void TournamentTypeSetupMenuScript::SetupButtons(std::vector<TournamentTypeSetupButtonScript*>& buttons,
                                                 bool french) {
    const auto& best = KovoPlayer::Current().BestCompetitionResults;
    const auto list = TournamentProgress::LevelList(french);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Openness is asked by position in the level list, whereas the best result below is looked
        // up by the level's enum value; the two need not match, as the lists differ by language.
        const bool open = TournamentProgress::IsLevelOpen(list, i, best);
        const int result = best[static_cast<std::size_t>(buttons[i]->Competition())];
        // Locked wins over any stored result. For an open level 0 means no result yet, and a
        // result of 3 is shown as "3" followed by its ranking label.
        std::string status =
            !open ? Text("Locked")
            : result == 0
                ? Text("CompetitionOpen")
                : Texts().GetFormatted("BestCompetitionResult",
                                       {std::to_string(result) + LocalizationTools::GetRankingLabel(result)});
        buttons[i]->Setup(open, status);
    }
}

void TournamentTypeSetupMenuScript::Choose(TournamentTypeSetupButtonScript& button, bool frenchGrid) {
    AppContext::Scope active(Context());
    const TournamentCompetition competition = button.Competition();
    // The lock is tested before the stored tournament, so a locked level never raises the warning
    // about losing it.
    if (const char* lockMessage = LockMessageKey(competition, frenchGrid); lockMessage && button.IsLocked) {
        Gorlak().ShowMessage(Text(lockMessage), KovoMenuManagerScript::ActionType::Ok, nullptr);
        return;
    }
    if (!TournoiGameData::SaveExists()) return StartTournament(competition);
    // The answer comes after this method may have returned, so the level is captured by value and
    // StartTournament opens a scope of its own. Cancelling leaves the stored tournament untouched.
    Gorlak().ShowMessage(Text("WarningLostSave"), KovoMenuManagerScript::ActionType::OKCancel,
                         [this, competition] {
                             Gorlak().HideMessage();
                             StartTournament(competition);
                         });
}

void TournamentTypeSetupMenuScript::StartTournament(TournamentCompetition competition) {
    AppContext::Scope active(Context());
    // Starting comes before opening, so the new tournament is in place when its setup menu
    // appears. NATIONAL and INTERNATIONAL share the final's setup menu.
    TournamentProgress::StartNew(competition);
    switch (competition) {
        case TournamentCompetition::DEPARTEMENTAL:
            return Open(Menus::TOURNAMENT_DEPARTEMENTAL_SETUP);
        case TournamentCompetition::REGIONAL:
            return Open(Menus::TOURNAMENT_REGIONAL_SETUP);
        case TournamentCompetition::NATIONAL:
        case TournamentCompetition::INTERNATIONAL:
            return Open(Menus::TOURNAMENT_FINAL_SETUP);
    }
}

void TournamentTypeSetupMenuScript::ContinueTournament() {
    AppContext::Scope active(Context());
    // Checked again because this method is public and can be called without the button, which is
    // hidden when nothing is stored.
    if (!TournoiGameData::SaveExists()) return;
    TournamentProgress::Continue();
    Open(Menus::TOURNAMENT_TABLES);
}

}  // namespace zenarch
