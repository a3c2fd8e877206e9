#pragma once

#include <array>
#include <vector>

#include "platform/scene/grid.h"
#include "profile/tournament_competition.h"
#include "ui/menus/gorlak_menu_panel.h"
#include "ui/menus/menu_widgets.h"

namespace zenarch {

// One level's button: its name, and "Open", the best result so far, or "Locked" with the
// lock drawn over it.
class TournamentTypeSetupButtonScript : public menus::MenuButton {
public:
    TournamentTypeSetupButtonScript(std::string name, std::string title, TournamentCompetition competition);

    TournamentCompetition Competition() const { return m_competition; }
    bool IsLocked = false;
    scene::Sprite& LockMask() { return *m_lockMask; }
    scene::Sprite& LockSprite() { return *m_lockSprite; }
    scene::Label& StatusLabel() { return *m_statusLabel; }
    void Setup(bool isOpen, const std::string& statusText);

private:
    TournamentCompetition m_competition;
    scene::Sprite* m_lockMask;
    scene::Sprite* m_lockSprite;
    scene::Label* m_statusLabel;
};

// The choice of a tournament level (the French list of four, or national and international
// in other languages), and the continue command of a stored tournament.
class TournamentTypeSetupMenuScript : public GorlakMenuPanel {
public:
    explicit TournamentTypeSetupMenuScript(AppContext& context);

    scene::Grid* FrenchButtonsGrid = nullptr;
    std::vector<TournamentTypeSetupButtonScript*> FrenchButtons;
    scene::Grid* InternationalButtonsGrid = nullptr;
    std::vector<TournamentTypeSetupButtonScript*> InternationalButtons;
    menus::MenuButton* ContinueButton = nullptr;

    // The command of a level's button, as a press runs it.
    void Choose(TournamentTypeSetupButtonScript& button, bool frenchGrid);
    void ContinueTournament();

protected:
    void OnNavigatedTo() override;

private:
    scene::Grid& AddGrid(const char* name);
    void SetupButtons(std::vector<TournamentTypeSetupButtonScript*>& buttons, bool french);
    void StartTournament(TournamentCompetition competition);
};

}  // namespace zenarch
