/*
 * Counts tricks that end without a card laid and calls the stall callback at the second in a row,
 * passing each event on to the next listener; a deal or a laid card starts the count again.
 */
#include "tools/sim/stall_guard.h"

namespace zenarch::sim {

void StallGuard::Reset(GameEventListener* next) {
    SetNext(next);
    m_round = 0;
    m_trick = 0;
    m_cardLaid = false;
    m_emptyTricks = 0;
    m_stalled = false;
}

void StallGuard::OnDeal(int round, int dealer, const std::vector<const CardList*>& hands,
                        const CardList& undealt) {
    m_emptyTricks = 0;
    ForwardingEventListener::OnDeal(round, dealer, hands, undealt);
}

void StallGuard::OnTrickStart(int round, int index, int leader) {
    // After a stall the position stays frozen, so later tricks cannot overwrite where it happened.
    if (!m_stalled) {
        m_round = round;
        m_trick = index;
    }
    m_cardLaid = false;
    ForwardingEventListener::OnTrickStart(round, index, leader);
}

void StallGuard::OnPlay(int seat, const CardList& cards) {
    m_cardLaid = true;
    m_emptyTricks = 0;
    ForwardingEventListener::OnPlay(seat, cards);
}

void StallGuard::OnTrickEnd(int winner) {
    ForwardingEventListener::OnTrickEnd(winner);
    if (m_cardLaid) return;
    if (++m_emptyTricks < EMPTY_TRICKS_IN_A_ROW || m_stalled) return;
    m_stalled = true;
    m_onStall();
}

}  // namespace zenarch::sim
