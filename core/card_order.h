#pragma once

#include <array>
#include <cstdint>

#include "core/card.h"

namespace zenarch {
namespace card_order_detail {

constexpr std::array<std::int8_t, 32> RanksOf(const Card::CardOrder& order) {
    std::array<std::int8_t, 32> ranks{};
    for (int rank = 0; rank < Card::ORDER_LENGTH; ++rank)
        ranks[static_cast<std::size_t>(order[static_cast<std::size_t>(rank)])] =
            static_cast<std::int8_t>(rank);
    return ranks;
}

}  // namespace card_order_detail

// The card order in force at a table: the revolution flag of the game controller and the
// rank of every value under it. The controller owns the flag (its IsRevolution reads and
// writes this object, one per app context) and hands the object to every query that ranks
// cards; cards and lists never keep a rank, so a change of the flag re-ranks every card at
// once. A default-made object is the normal order.
//
// Ranks are read on the computer player's hot path, hence the precomputed tables: a rank
// is one array access.
class CardOrderState {
public:
    // Ranks by value for every value a byte can carry (0 to 31); 0 outside the order.
    using RankTable = std::array<std::int8_t, 32>;
    static const RankTable DEFAULT_RANKS;
    static const RankTable REVOLUTION_RANKS;

    bool IsRevolution() const { return m_isRevolution; }
    void SetRevolution(bool isRevolution) {
        m_isRevolution = isRevolution;
        m_order = isRevolution ? &Card::RevolutionCardOrder : &Card::DefaultCardOrder;
        m_ranks = isRevolution ? &REVOLUTION_RANKS : &DEFAULT_RANKS;
    }

    const Card::CardOrder& Order() const { return *m_order; }
    int RankOf(std::int32_t value) const {
        return value >= 0 && value < static_cast<std::int32_t>(m_ranks->size())
                   ? (*m_ranks)[static_cast<std::size_t>(value)]
                   : 0;
    }
    std::int32_t ValueAt(int rank) const {
        return rank >= 0 && rank < Card::ORDER_LENGTH ? (*m_order)[static_cast<std::size_t>(rank)]
                                                      : Card::JOKER;
    }

private:
    bool m_isRevolution = false;
    const Card::CardOrder* m_order = &Card::DefaultCardOrder;
    const RankTable* m_ranks = &DEFAULT_RANKS;
};

inline constexpr CardOrderState::RankTable CardOrderState::DEFAULT_RANKS =
    card_order_detail::RanksOf(Card::DefaultCardOrder);
inline constexpr CardOrderState::RankTable CardOrderState::REVOLUTION_RANKS =
    card_order_detail::RanksOf(Card::RevolutionCardOrder);

}  // namespace zenarch
