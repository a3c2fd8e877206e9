#pragma once

#include "ui/menus/gorlak_menu_panel.h"
#include "ui/menus/menu_widgets.h"
#include "ui/tournament/tournament_table_script.h"

namespace zenarch {

// The tables of the round to play; its next command opens the table.
class TournamentTablesMenuScript : public GorlakMenuPanel {
public:
    explicit TournamentTablesMenuScript(AppContext& context);

    TournamentTablesView* Tables = nullptr;
    menus::MenuButton* NextButton = nullptr;
    menus::MenuButton* ExitButton = nullptr;

protected:
    void OnNavigatedTo() override;
};

// Every table's points of the round just played; its next command moves the tournament to
// its next round, once.
class TournamentResultsMenuScript : public GorlakMenuPanel {
public:
    explicit TournamentResultsMenuScript(AppContext& context);

    TournamentTablesView* Tables = nullptr;
    menus::MenuButton* NextButton = nullptr;
    void Next();

protected:
    void OnNavigatedTo() override;

private:
    bool m_nextTaken = false;
};

// One row of the standings.
class TournamentScoreRowScript : public scene::Element {
public:
    explicit TournamentScoreRowScript(std::string name);
    void Setup(const std::array<std::string, 4>& row);

    scene::Label* RankLabel = nullptr;
    scene::Label* NameLabel = nullptr;
    scene::Label* ScoreLabel = nullptr;
    scene::Sprite* Background = nullptr;
};

// The standings after a round, the human's row highlighted and in the middle of the list.
class TournamentScoresMenuScript : public GorlakMenuPanel {
public:
    explicit TournamentScoresMenuScript(AppContext& context);

    scene::ScrollView* ScrollView = nullptr;
    std::vector<TournamentScoreRowScript*> Rows;
    int m_userScoreIndex = -1;
    menus::MenuButton* NextButton = nullptr;
    menus::MenuButton* ExitButton = nullptr;

protected:
    void OnNavigatedTo() override;

private:
    void FillRows();
};

}  // namespace zenarch
