#pragma once

#include <functional>
#include <vector>

#include "game/game_event_listener.h"

namespace zenarch::sim {

// Watches a simulated game for a round of the table that leads nowhere, and passes every
// event on to the listener behind it (the game log, or none).
//
// The measure: a trick that ends with no card laid is a whole round of the table in which
// every seat still holding cards had a turn, laid nothing and so could not go out; its
// leader leads again. One such trick may be followed by a play; a second one in a row
// means the table is going round without moving on, and `onStall` is called at its end.
class StallGuard : public ForwardingEventListener {
public:
    static constexpr int EMPTY_TRICKS_IN_A_ROW = 2;

    StallGuard(GameEventListener* next, std::function<void()> onStall)
        : ForwardingEventListener(next), m_onStall(std::move(onStall)) {}

    // Forgets the tricks of an earlier game; the events go on to `next` (or nowhere).
    void Reset(GameEventListener* next);
    bool Stalled() const { return m_stalled; }
    // Where the second empty trick was: its round (from 1) and its index in the round.
    int StallRound() const { return m_round; }
    int StallTrick() const { return m_trick; }

    void OnDeal(int round, int dealer, const std::vector<const CardList*>& hands,
                const CardList& undealt) override;
    void OnTrickStart(int round, int index, int leader) override;
    void OnPlay(int seat, const CardList& cards) override;
    void OnTrickEnd(int winner) override;

private:
    std::function<void()> m_onStall;
    int m_round = 0;
    int m_trick = 0;
    bool m_cardLaid = false;
    int m_emptyTricks = 0;
    bool m_stalled = false;
};

}  // namespace zenarch::sim
