/*
 * Records the gifts, plays and skips of a round and turns them into what one seat can deduce about
 * the others. StartRound must come first, since it wipes the records; the events then add up, and
 * ViewOf computes a new view from the totals without changing them.
 */
#include "players/round_knowledge.h"

#include <algorithm>

#include "core/exchange_rules.h"

namespace zenarch {

void RoundKnowledge::StartRound(int players, const std::array<int, MAX_SEATS>& previousPlaces,
                                bool hasPreviousRound) {
    *this = RoundKnowledge{};
    m_players = players;
    m_previousPlaces = previousPlaces;
    m_hasPreviousRound = hasPreviousRound;
}

void RoundKnowledge::OnGift(int from, int to, const FastRound::Counts& cards) {
    FastRound::Counts& gift = m_gifts[static_cast<std::size_t>(from)][static_cast<std::size_t>(to)];
    for (int slot = 0; slot < FastRound::SLOTS; ++slot)
        gift[static_cast<std::size_t>(slot)] += cards[static_cast<std::size_t>(slot)];
}

void RoundKnowledge::OnPlay(int seat, int slot, int count) {
    m_laid[static_cast<std::size_t>(seat)][static_cast<std::size_t>(slot)] += static_cast<std::int8_t>(count);
    m_lastSlot = slot;
}

void RoundKnowledge::OnSkip(int seat, int slot) {
    // A negative slot names no value to rule out, and shifting by it would be undefined.
    if (slot < 0) return;
    m_voids[static_cast<std::size_t>(seat)] |= static_cast<std::uint16_t>(1u << slot);
}

RoundKnowledge::View RoundKnowledge::ViewOf(int viewer) const {
    View view;
    view.voids = m_voids;
    view.capSlot.fill(-1);
    for (int other = 0; other < m_players; ++other) {
        if (other == viewer) continue;
        const auto o = static_cast<std::size_t>(other);
        const FastRound::Counts& given = m_gifts[static_cast<std::size_t>(viewer)][o];
        for (int slot = 0; slot < FastRound::SLOTS; ++slot) {
            const auto s = static_cast<std::size_t>(slot);
            // Two cards given and one of that slot laid since leaves 1 still held. The floor at 0
            // covers a seat that laid more of the slot than it was given.
            view.mustHold[o][s] = static_cast<std::int8_t>(std::max(0, given[s] - m_laid[o][s]));
        }
        // A forced gift is the giver's best cards: all it kept is at most the weaker of them.
        const int place = m_previousPlaces[o];
        // A gift that was not forced says nothing about the cards kept, so the cap stays at -1.
        if (!m_hasPreviousRound || !ExchangeRules::GiftIsForced(place, m_players)) continue;
        const FastRound::Counts& received = m_gifts[o][static_cast<std::size_t>(viewer)];
        for (int slot = 0; slot < FastRound::SLOTS; ++slot)
            if (received[static_cast<std::size_t>(slot)] > 0) {
                // Slots are scanned upwards, so the first one found is the weakest card received:
                // gifts in slots 7 and 9 give a cap of 7.
                view.capSlot[o] = slot;
                break;
            }
    }
    return view;
}

}  // namespace zenarch
