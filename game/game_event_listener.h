#pragma once

#include <vector>

#include "game/game_state.h"

namespace zenarch {

class CardList;

// What happens at a table, told as it happens: the replay log of zenarch-sim and the
// property checks of the tests listen to it. Seats are game indices; card lists are in the
// order laid or held. Every call has an empty default so a listener takes only what it
// needs. The controller calls nothing when no listener is set, so an unobserved simulated
// game pays nothing for it.
class GameEventListener {
public:
    virtual ~GameEventListener() = default;

    // After the deal of `round` (from 1): every hand in game index order, sorted as held.
    virtual void OnDeal(int /*round*/, int /*dealer*/, const std::vector<const CardList*>& /*hands*/,
                        const CardList& /*undealt*/) {}
    // One gift of the exchange, before the round's first trick.
    virtual void OnExchange(int /*round*/, int /*from*/, int /*to*/, const CardList& /*cards*/) {}
    // A trick starts; `leader` is the current seat at that moment, even with no cards left.
    virtual void OnTrickStart(int /*round*/, int /*index*/, int /*leader*/) {}
    virtual void OnPlay(int /*seat*/, const CardList& /*cards*/) {}
    virtual void OnPass(int /*seat*/) {}
    virtual void OnSkip(int /*seat*/) {}
    virtual void OnRevolution(bool /*on*/) {}
    // A seat takes a finishing place (the last seat too, when it takes the place left).
    virtual void OnOut(int /*seat*/, int /*place*/) {}
    virtual void OnTrickEnd(int /*winner*/) {}
    // The finishing place of every game index.
    virtual void OnRoundEnd(int /*round*/, const std::vector<int>& /*ranks*/) {}
    virtual void OnGameEnd(const std::vector<int>& /*totals*/, const std::vector<int>& /*winners*/) {}
    // The table enters `state`, before its entry action runs: every state it passes
    // through, in order. Not part of the game log.
    virtual void OnGameState(GameState /*state*/) {}
};

}  // namespace zenarch
