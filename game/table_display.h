#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/card_list.h"
#include "core/round_score.h"

namespace zenarch {

// How long a status banner stays up (the banner's three display times).
enum class StatusDuration { isShort = 0, isMedium = 1, isLong = 2 };

// Which buttons the pause sheet and the end-of-game panel offer.
enum class TableButtonSet { Local, Multiplayer, Tournament };

// What the table shows around the seats: the status banner, the revolution marker, the
// cards laid on the table, the exchange, pause, score and token panels, the sounds. The
// table scene's scripts implement it on the scene graph. The controller never waits on a
// display for anything but the callbacks it passes, and calls none of it in a simulated
// game.
class TableDisplay {
public:
    using Callback = std::function<void()>;
    virtual ~TableDisplay() = default;

    // Shows the seats of the layout for `playerCount` and hides every other seat.
    virtual void ShowSeatLayout(int playerCount) = 0;
    // Hides every seat, or shows the seats of the layout again. An online table keeps them
    // hidden while it joins its room and in the lobby, where the lobby lists the players and
    // name plates behind it would only show through; the deal shows them.
    virtual void SetSeatsShown(bool shown) = 0;
    // The banner; `onHidden`, when given, runs once after the banner has left.
    virtual void ShowStatus(const std::string& text, StatusDuration duration, Callback onHidden) = 0;
    virtual void ShowRevolutionToken(bool shown) = 0;

    // The flight of a play from the seat at `visualIndex` to the table, on top of
    // `cardsOnPli` cards already there; `onLanded` runs once when the cards have landed.
    virtual void VisuallyPlayCards(int visualIndex, const CardList& cards, int cardsOnPli,
                                   Callback onLanded) = 0;
    // The sweep of a won trick to the pile.
    virtual void SendPlayCardsToPile() = 0;
    virtual void HideCards() = 0;
    virtual void PlayCardSound() = 0;
    virtual void PlayDealSound() = 0;

    // The exchange panel, for the human's place of the previous round.
    virtual void ShowExchangeGive(int place, int playerCount, Callback onButton) = 0;
    virtual void ShowExchangeReceive(int place, int playerCount, Callback onButton) = 0;
    virtual void SetExchangeButtonEnabled(bool enabled) = 0;
    virtual void HideExchangePanel() = 0;

    // The pause sheet and its button.
    virtual void SetPauseVisible(bool visible) = 0;
    virtual bool IsPauseVisible() const = 0;
    virtual void ShowPauseButton(bool shown) = 0;
    virtual void SetupPauseButtons(TableButtonSet set) = 0;
    virtual void SetPauseScores(const std::vector<std::string>& names, const std::vector<RoundScore>& rounds,
                                const std::vector<int>& totals) = 0;
    virtual void ClearPauseScores() = 0;

    // The score panel after each round and at the end of the game.
    virtual void ShowScores(const std::vector<std::string>& names, const std::vector<RoundScore>& rounds,
                            const std::vector<int>& totals, bool isEndOfGame, TableButtonSet endOfGameSet,
                            const std::string& winnerName) = 0;
    virtual void HideScores() = 0;
    virtual void ClearScores() = 0;

    // The tokens the human won at the end of an offline game.
    virtual void ShowTokenGain(int amount) = 0;
    // The panel shown while the menus load, and the one of the tournament's score step.
    virtual void ShowLoadingPanel() = 0;
    virtual void ShowTournamentLoadingPanel() = 0;
    virtual void HideTournamentLoadingPanel() = 0;
    // Ends the table scene and opens the menus.
    virtual void LoadMenuScene() = 0;
};

}  // namespace zenarch
