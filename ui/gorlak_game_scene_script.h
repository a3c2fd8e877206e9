#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/computer_levels.h"
#include "game/table_display.h"
#include "platform/scene/element.h"
#include "platform/scene/panel.h"
#include "platform/scene/sprite.h"
#include "ui/card_exchange_panel_script.h"
#include "ui/card_script.h"
#include "ui/game_status_script.h"
#include "ui/gorlak_seat_script.h"
#include "ui/how_to_play_panel_script.h"
#include "ui/pause_panel_script.h"
#include "ui/score_total_script.h"
#include "ui/table/trick_label_script.h"
#include "ui/token_gain_panel_script.h"

namespace zenarch {

class AppContext;
class GameManagerScript;
class GameManagerOnline;
class OnlineTableDisplayScript;

// The table scene ("GorlakGame"): the seats round the table, the cards laid on it, the
// banner, the revolution marker and every panel, built on the scene graph and shown to the
// table's controller as its display. Its controller lives as long as it does.
class GorlakGameSceneScript : public scene::Element, public TableDisplay {
public:
    static constexpr const char* SCENE_NAME = "GorlakGame";
    static constexpr const char* MENU_SCENE_NAME = "Menu";

    explicit GorlakGameSceneScript(AppContext& context);
    ~GorlakGameSceneScript() override;

    // Registers the scene's builder with the context's scene manager.
    static void Register(AppContext& context);

    // ---- TableDisplay ----
    void ShowSeatLayout(int playerCount) override;
    void ShowStatus(const std::string& text, StatusDuration duration, Callback onHidden) override;
    void ShowRevolutionToken(bool shown) override { m_revolutionToken.SetActive(shown); }
    void VisuallyPlayCards(int visualIndex, const CardList& cards, int cardsOnPli,
                           Callback onLanded) override;
    void SendPlayCardsToPile() override;
    void HideCards() override;
    void PlayCardSound() override;
    void PlayDealSound() override;
    void ShowExchangeGive(int place, int playerCount, Callback onButton) override;
    void ShowExchangeReceive(int place, int playerCount, Callback onButton) override;
    void SetExchangeButtonEnabled(bool enabled) override;
    void HideExchangePanel() override { m_exchangePanel.Hide(); }
    void SetPauseVisible(bool visible) override { m_pausePanel.SetVisibility(visible); }
    bool IsPauseVisible() const override { return m_pausePanel.IsPauseVisible(); }
    void ShowPauseButton(bool shown) override;
    void SetupPauseButtons(TableButtonSet set) override { m_pausePanel.SetupButtons(set); }
    void SetPauseScores(const std::vector<std::string>& names, const std::vector<RoundScore>& rounds,
                        const std::vector<int>& totals) override {
        m_pausePanel.SetupScores(names, rounds, totals);
    }
    void ClearPauseScores() override { m_pausePanel.ClearScores(); }
    void ShowScores(const std::vector<std::string>& names, const std::vector<RoundScore>& rounds,
                    const std::vector<int>& totals, bool isEndOfGame, TableButtonSet endOfGameSet,
                    const std::string& winnerName) override {
        m_scorePanel.SetupAndShow(names, rounds, totals, isEndOfGame, endOfGameSet, winnerName);
    }
    void HideScores() override { m_scorePanel.Hide(); }
    void ClearScores() override { m_scorePanel.ClearScores(); }
    void ShowTokenGain(int amount) override { m_tokenGainPanel.SetupAndShow(amount); }
    void ShowLoadingPanel() override { m_loadingPanel.Show(); }
    void ShowTournamentLoadingPanel() override { m_tournamentLoadingPanel.Show(); }
    void HideTournamentLoadingPanel() override { m_tournamentLoadingPanel.Hide(); }
    void LoadMenuScene() override;

    // ---- The parts, for the scripts and tests that read them ----
    GameManagerScript& Table() { return m_table; }
    GorlakSeatScript& Seat(int visualIndex) { return *m_seats[static_cast<std::size_t>(visualIndex)]; }
    GameStatusScript& GameStatus() { return m_gameStatus; }
    CardExchangePanelScript& ExchangePanel() { return m_exchangePanel; }
    PausePanelScript& PausePanel() { return m_pausePanel; }
    ScoreTotalScript& ScorePanel() { return m_scorePanel; }
    TokenGainPanelScript& TokenGainPanel() { return m_tokenGainPanel; }
    scene::Sprite& RevolutionToken() { return m_revolutionToken; }
    const std::vector<CardScript*>& PlayedCards() const { return m_cardsToPlay; }
    TrickLabelScript& TrickLabel() { return m_trickLabel; }
    HowToPlayPanelScript& HowToPlay() { return m_howToPlay; }
    // What an online table shows besides the offline table; null at other tables.
    OnlineTableDisplayScript* OnlineDisplay() { return m_onlineDisplay; }
    GameManagerOnline* OnlineTable() { return m_onlineTable; }
    // The levels of an offline table's computer seats; null at online and tournament tables.
    ComputerLevels* Levels() { return m_levels.get(); }

    // On the human's turn, raises the cards the expert would lay (or lights the pass button);
    // in his exchange, chooses the gift the expert would give, for him to confirm. Plays
    // nothing. False when there is nothing to advise now.
    bool ShowHint();

private:
    void CreatePlayedCards(int count);
    std::string ExchangePartnerName(int place, int playerCount) const;
    std::string TrickLeaderName() const;
    void DressTokenGainPanel();
    void DressTournamentLoadingPanel(float width, float height);
    scene::Vec2 PlayedCardTargetPosition();
    float PlayedCardScale() const;
    void PlaySound(const std::string& clip);
    void InstallLevels();
    void InstallOnlineTable();

    AppContext& m_context;
    GameManagerScript& m_table;
    scene::Element& m_playedCardsRoot;
    TrickLabelScript& m_trickLabel;
    std::array<GorlakSeatScript*, 7> m_seats{};
    GameStatusScript& m_gameStatus;
    scene::Sprite& m_revolutionToken;
    CardExchangePanelScript& m_exchangePanel;
    ScoreTotalScript& m_scorePanel;
    TokenGainPanelScript& m_tokenGainPanel;
    PausePanelScript& m_pausePanel;
    HowToPlayPanelScript& m_howToPlay;
    scene::Panel& m_loadingPanel;
    scene::Panel& m_tournamentLoadingPanel;
    std::vector<CardScript*> m_cardsToPlay;
    std::unique_ptr<ComputerLevels> m_levels;
    OnlineTableDisplayScript* m_onlineDisplay = nullptr;
    GameManagerOnline* m_onlineTable = nullptr;  // held by the context
};

}  // namespace zenarch
