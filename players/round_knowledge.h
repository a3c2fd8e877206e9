#pragma once

#include <array>
#include <cstdint>

#include "core/fast_round.h"

namespace zenarch {

// What the table has shown of a round beyond the cards on it, kept so a seat can reason
// about the hands it cannot see: the gifts of the exchange, the places they came from, the
// values each seat has laid, and the values a seat was skipped on (a skipped seat holds no
// card of the value on top, and a hand only shrinks during a round).
class RoundKnowledge {
public:
    static constexpr int MAX_SEATS = FastRound::MAX_SEATS;

    // A new round at a table of `players` seats; `previousPlaces` maps seat → place in the
    // previous round (empty in the first round).
    void StartRound(int players, const std::array<int, MAX_SEATS>& previousPlaces, bool hasPreviousRound);
    void OnGift(int from, int to, const FastRound::Counts& cards);
    void OnPlay(int seat, int slot, int count);
    // `seat` was skipped while `slot` was on top.
    void OnSkip(int seat, int slot);

    // What `seat` may assume of the other seats' hands now.
    struct View {
        // Bit per slot: the seat holds no card of that value.
        std::array<std::uint16_t, MAX_SEATS> voids{};
        // Cards the seat certainly holds (gifts from the viewer it has not laid since).
        std::array<FastRound::Counts, MAX_SEATS> mustHold{};
        // The highest slot the seat's other cards can have (it gave the viewer its best
        // cards); -1 when nothing is known.
        std::array<int, MAX_SEATS> capSlot{};
    };
    View ViewOf(int viewer) const;

    int Players() const { return m_players; }
    int LastTopSlot() const { return m_lastSlot; }

private:
    int m_players = 4;
    std::array<int, MAX_SEATS> m_previousPlaces{};
    bool m_hasPreviousRound = false;
    // gifts[from][to]
    std::array<std::array<FastRound::Counts, MAX_SEATS>, MAX_SEATS> m_gifts{};
    std::array<FastRound::Counts, MAX_SEATS> m_laid{};
    std::array<std::uint16_t, MAX_SEATS> m_voids{};
    int m_lastSlot = -1;
};

}  // namespace zenarch
