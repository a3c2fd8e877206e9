#pragma once

#include "game/table_display.h"
#include "platform/lifetime.h"

namespace zenarch {

class Scheduler;

// The display of a table with no scene (tools, controller tests): shows nothing, and runs
// the callbacks of flights, deals and banners on the next frame, as a scene would after
// its animations, so that the flow keeps the order of a displayed game.
class HeadlessTableDisplay : public TableDisplay {
public:
    explicit HeadlessTableDisplay(Scheduler& scheduler) : m_scheduler(scheduler) {}

    void ShowSeatLayout(int) override {}
    void SetSeatsShown(bool) override {}
    void ShowStatus(const std::string& text, StatusDuration, Callback onHidden) override;
    void ShowRevolutionToken(bool) override {}
    void VisuallyPlayCards(int, const CardList&, int, Callback onLanded) override {
        Later(std::move(onLanded));
    }
    void SendPlayCardsToPile() override {}
    void HideCards() override {}
    void PlayCardSound() override {}
    void PlayDealSound() override {}
    void ShowExchangeGive(int, int, Callback) override {}
    void ShowExchangeReceive(int, int, Callback) override {}
    void SetExchangeButtonEnabled(bool) override {}
    void HideExchangePanel() override {}
    void SetPauseVisible(bool visible) override { m_pauseVisible = visible; }
    bool IsPauseVisible() const override { return m_pauseVisible; }
    void ShowPauseButton(bool) override {}
    void SetupPauseButtons(TableButtonSet) override {}
    void SetPauseScores(const std::vector<std::string>&, const std::vector<RoundScore>&,
                        const std::vector<int>&) override {}
    void ClearPauseScores() override {}
    void ShowScores(const std::vector<std::string>&, const std::vector<RoundScore>&, const std::vector<int>&,
                    bool, TableButtonSet, const std::string&) override {}
    void HideScores() override {}
    void ClearScores() override {}
    void ShowTokenGain(int) override {}
    void ShowLoadingPanel() override {}
    void ShowTournamentLoadingPanel() override {}
    void HideTournamentLoadingPanel() override {}
    void LoadMenuScene() override {}

    const std::string& LastStatus() const { return m_lastStatus; }
    // Runs `call` on the next frame (dropped if this display goes away first).
    void Later(Callback call);

private:
    Scheduler& m_scheduler;
    LifetimeToken m_lifetime;
    bool m_pauseVisible = false;
    std::string m_lastStatus;
};

}  // namespace zenarch
