/*
 * Converts between card objects and the compact round's slots, counts and moves. CardsForMove
 * finds the actual cards of a hand for a move, and MoveOf goes the other way from laid cards. Both
 * rest on the two lookups between slot and value, which use the default card order and take no
 * other order into account.
 */
#include "core/fast_round_cards.h"

#include "core/card_order.h"

namespace zenarch::FastRoundCards {

// A value outside the rank table gives slot 0, the same answer as for the lowest value, so callers
// cannot tell the two apart.
int SlotOfValue(std::int32_t value) {
    return value >= 0 && value < static_cast<std::int32_t>(CardOrderState::DEFAULT_RANKS.size())
               ? CardOrderState::DEFAULT_RANKS[static_cast<std::size_t>(value)]
               : 0;
}

std::int32_t ValueOfSlot(int slot) {
    return slot >= 0 && slot < FastRound::SLOTS ? Card::DefaultCardOrder[static_cast<std::size_t>(slot)]
                                                : Card::JOKER;
}

FastRound::Counts CountsBySlot(const CardList& cards) {
    FastRound::Counts counts{};
    for (const CardRef& card : cards) ++counts[static_cast<std::size_t>(SlotOfValue(card->CardValue()))];
    return counts;
}

CardList CardsForMove(const CardList& hand, FastMove move) {
    if (move.IsPass()) return CardList();
    const std::int32_t value = ValueOfSlot(move.slot);
    CardList ofValue = hand.CardsForValue(value);
    // Too few cards give an empty list, not a partial play: a move of 3 from a hand with 2 of the
    // value lays nothing.
    if (ofValue.Count() < move.count) return CardList();
    switch (move.pick) {
        case FastMove::Pick::Last:
            return CardList{ofValue.Last()};
        case FastMove::Pick::SecondToLast:
            if (ofValue.Count() < 2) return CardList();
            return CardList{ofValue[ofValue.Count() - 2]};
        case FastMove::Pick::First:
            break;
    }
    return ofValue.GetRange(0, move.count);
}

FastMove MoveOf(const CardList& cards) {
    if (cards.IsEmpty()) return FastMove::Pass();
    return FastMove{static_cast<std::int8_t>(SlotOfValue(cards[0]->CardValue())),
                    static_cast<std::int8_t>(cards.Count())};
}

}  // namespace zenarch::FastRoundCards
