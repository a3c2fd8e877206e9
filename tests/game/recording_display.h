#pragma once

#include <string>
#include <vector>

#include "game/headless_table_display.h"

namespace zenarch {

// A headless display that remembers what the table asked it to show, for the tests that
// check the panels' texts and buttons without a scene.
class RecordingTableDisplay : public HeadlessTableDisplay {
public:
    using HeadlessTableDisplay::HeadlessTableDisplay;

    struct ExchangePanel {
        bool shown = false;
        bool receive = false;
        int place = -1;
        bool buttonEnabled = false;
        Callback onButton;
    };
    ExchangePanel exchange;
    std::vector<std::string> statuses;
    int scoresShown = 0;
    bool lastScoresEndOfGame = false;
    std::string lastWinner;
    int tokenGain = -1;
    bool menuLoaded = false;

    void ShowStatus(const std::string& text, StatusDuration duration, Callback onHidden) override {
        statuses.push_back(text);
        HeadlessTableDisplay::ShowStatus(text, duration, std::move(onHidden));
    }
    void ShowExchangeGive(int place, int, Callback onButton) override {
        exchange = {true, false, place, false, std::move(onButton)};
    }
    void ShowExchangeReceive(int place, int, Callback onButton) override {
        exchange = {true, true, place, true, std::move(onButton)};
    }
    void SetExchangeButtonEnabled(bool enabled) override { exchange.buttonEnabled = enabled; }
    void HideExchangePanel() override { exchange.shown = false; }
    // What a tap on the panel's button does: nothing while it is disabled.
    void PressExchangeButton() {
        if (exchange.shown && exchange.buttonEnabled && exchange.onButton) {
            const Callback call = exchange.onButton;
            call();
        }
    }
    void ShowScores(const std::vector<std::string>&, const std::vector<RoundScore>&, const std::vector<int>&,
                    bool isEndOfGame, TableButtonSet, const std::string& winner) override {
        ++scoresShown;
        lastScoresEndOfGame = isEndOfGame;
        lastWinner = winner;
    }
    void ShowTokenGain(int amount) override { tokenGain = amount; }
    void LoadMenuScene() override { menuLoaded = true; }
};

}  // namespace zenarch
