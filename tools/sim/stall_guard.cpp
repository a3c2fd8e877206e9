#include "tools/sim/stall_guard.h"

namespace zenarch::sim {

void StallGuard::Reset(GameEventListener* next) {
    m_next = next;
    m_round = 0;
    m_trick = 0;
    m_cardLaid = false;
    m_emptyTricks = 0;
    m_stalled = false;
}

void StallGuard::OnDeal(int round, int dealer, const std::vector<const CardList*>& hands,
                        const CardList& undealt) {
    m_emptyTricks = 0;
    if (m_next) m_next->OnDeal(round, dealer, hands, undealt);
}

void StallGuard::OnExchange(int round, int from, int to, const CardList& cards) {
    if (m_next) m_next->OnExchange(round, from, to, cards);
}

void StallGuard::OnTrickStart(int round, int index, int leader) {
    if (!m_stalled) {
        m_round = round;
        m_trick = index;
    }
    m_cardLaid = false;
    if (m_next) m_next->OnTrickStart(round, index, leader);
}

void StallGuard::OnPlay(int seat, const CardList& cards) {
    m_cardLaid = true;
    m_emptyTricks = 0;
    if (m_next) m_next->OnPlay(seat, cards);
}

void StallGuard::OnPass(int seat) {
    if (m_next) m_next->OnPass(seat);
}

void StallGuard::OnSkip(int seat) {
    if (m_next) m_next->OnSkip(seat);
}

void StallGuard::OnRevolution(bool on) {
    if (m_next) m_next->OnRevolution(on);
}

void StallGuard::OnOut(int seat, int place) {
    if (m_next) m_next->OnOut(seat, place);
}

void StallGuard::OnTrickEnd(int winner) {
    if (m_next) m_next->OnTrickEnd(winner);
    if (m_cardLaid) return;
    if (++m_emptyTricks < EMPTY_TRICKS_IN_A_ROW || m_stalled) return;
    m_stalled = true;
    m_onStall();
}

void StallGuard::OnRoundEnd(int round, const std::vector<int>& ranks) {
    if (m_next) m_next->OnRoundEnd(round, ranks);
}

void StallGuard::OnGameEnd(const std::vector<int>& totals, const std::vector<int>& winners) {
    if (m_next) m_next->OnGameEnd(totals, winners);
}

}  // namespace zenarch::sim
