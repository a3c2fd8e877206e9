/*
 * Answers what a hand may lay on the current trick, whether a seat is skipped, whether the trick
 * continues and which finishing place a seat takes. IsLegalPlay checks the form of a play and then
 * asks PlayableCards, which derives the lowest allowed rank from the top card and collects the
 * matching groups. IsJumpContext is shared by the skip test and the playable cards, so both see
 * the same situation. Nothing is remembered between calls; the caller passes in the trick, the
 * rules and the card order.
 */
#include "core/trick_rules.h"

#include <algorithm>

#include "core/card_order.h"

namespace zenarch::TrickRules {

RankCounts CountByRank(const CardList& cards, const CardOrderState& order) {
    RankCounts counts{};
    // The rank is used as an index unchecked, so the order must give each card a rank from 0 to
    // ORDER_LENGTH - 1.
    for (const CardRef& card : cards) ++counts[static_cast<std::size_t>(order.RankOf(card->CardValue()))];
    return counts;
}

int CurrentPliToRank(const CardList& pliCards, const CardOrderState& order) {
    if (pliCards.IsEmpty()) return -1;
    return order.RankOf(pliCards.Last()->CardValue());
}

bool IsJumpContext(const PliView& pli, const RuleFlags& rules) {
    if (!rules.AllowJumpTurnIf2CardsSameValue || pli.turnWasAlreadyJumped || pli.cardToPlayCount != 1)
        return false;
    const int count = pli.pliCards.Count();
    if (count < 2) return false;
    // Only the two topmost cards count; an equal pair further down the trick has no effect.
    return pli.pliCards[count - 1]->CardValue() == pli.pliCards[count - 2]->CardValue();
}

bool IsJumped(const CardList& hand, const PliView& pli, const RuleFlags& rules, const CardOrderState& order) {
    if (!IsJumpContext(pli, rules)) return false;
    const int rank = CurrentPliToRank(pli.pliCards, order);
    if (rank == -1) return false;
    // The top card goes to a rank and back to a value through the same order, so `order` must be
    // the one in force at the table.
    return hand.ValueCount(order.ValueAt(rank)) == 0;
}

CardList HandCardsForRankWithMoreThan(const CardList& hand, int cardRank, int cardCount,
                                      const CardOrderState& order) {
    const RankCounts counts = CountByRank(hand, order);
    CardList found;
    // An empty trick's rank of -1 would index before the array, hence the clamp to 0.
    for (int rank = std::max(cardRank, 0); rank < Card::ORDER_LENGTH; ++rank) {
        if (counts[static_cast<std::size_t>(rank)] < cardCount || counts[static_cast<std::size_t>(rank)] == 0)
            continue;
        for (const CardRef& card : hand)
            if (order.RankOf(card->CardValue()) == rank) found.Add(card);
    }
    return found;
}

CardList PlayableCards(const CardList& hand, const PliView& pli, const RuleFlags& rules,
                       const CardOrderState& order) {
    // An empty trick allows the whole hand, returned as a clone so that the caller gets a list of
    // its own.
    if (pli.cardToPlayCount == 0) return hand.Clone();
    int rank = CurrentPliToRank(pli.pliCards, order);
    if (!rules.AllowToPlayEqualCard) {
        // Without equal plays the search starts one rank higher: on a top card of rank 5 it starts
        // at 6, and on an empty pile -1 becomes 0.
        ++rank;
    } else if (rank != -1 && rules.AllowJumpTurnIf2CardsSameValue && IsJumpContext(pli, rules)) {
        CardList matching = hand.CardsForValue(order.ValueAt(rank));
        // One matching card is enough, because a jump context exists only when plays are single
        // cards. With no match, the ordinary search below decides.
        if (!matching.IsEmpty()) return matching;
    }
    return HandCardsForRankWithMoreThan(hand, rank, pli.cardToPlayCount, order);
}

namespace {

// Every card of `cards` is a distinct card of `hand`.
bool HeldOnce(const CardList& hand, const CardList& cards) {
    // Marks hand entries already matched, so that laying two equal cards needs two such entries in
    // the hand.
    std::vector<bool> used(static_cast<std::size_t>(hand.Count()), false);
    for (const CardRef& card : cards) {
        bool found = false;
        for (int i = 0; i < hand.Count() && !found; ++i) {
            if (used[static_cast<std::size_t>(i)] || !(hand[i] == card)) continue;
            used[static_cast<std::size_t>(i)] = true;
            found = true;
        }
        if (!found) return false;
    }
    return true;
}

}  // namespace

bool IsLegalPlay(const CardList& hand, const CardList& cards, const PliView& pli, const RuleFlags& rules,
                 const CardOrderState& order) {
    // The empty check must come first, because the first card is read right after this line.
    if (cards.IsEmpty() || cards.Count() > 4 || !HeldOnce(hand, cards)) return false;
    const std::int32_t value = cards[0]->CardValue();
    for (const CardRef& card : cards)
        if (card->CardValue() != value) return false;
    if (pli.cardToPlayCount != 0 && cards.Count() != pli.cardToPlayCount) return false;
    // Playable cards come back as whole groups of a value, so this count fails either when the
    // value is too low or when the hand holds too few.
    return PlayableCards(hand, pli, rules, order).ValueCount(value) >= cards.Count();
}

bool PliGoesOn(const TurnOutcome& outcome) {
    // Seats that can no longer answer. With four players, two passes and one seat gone out make 3:
    // the trick ends if the turn is back at the seat that laid last, but goes on if the remaining
    // seat has yet to answer. If the seat that laid last is itself out, the trick runs until the
    // count reaches 4.
    const int out = outcome.passedCount + outcome.emptyCount;
    return (outcome.pliIsEmpty || !outcome.lastCardIsBest) && out < outcome.playerCount &&
           (!outcome.nextIsLastPlayer || out < outcome.playerCount - 1) &&
           outcome.emptyCount < outcome.playerCount - 1;
}

int TakeFinishingPlace(std::vector<std::int32_t>& ranks, int gameIndex, bool fromBottom) {
    const int count = static_cast<int>(ranks.size());
    for (int step = 0; step < count; ++step) {
        // With ranks {2, -1, -1, -1}, a search from the top takes place 1 and one from the bottom
        // takes place 3.
        const int place = fromBottom ? count - 1 - step : step;
        if (ranks[static_cast<std::size_t>(place)] != -1) continue;
        ranks[static_cast<std::size_t>(place)] = gameIndex;
        return place;
    }
    return -1;
}

void SortByRank(CardList& hand, const CardOrderState& order) {
    std::vector<CardRef> cards(hand.begin(), hand.end());
    // The sort must be stable, since the comparison sees only ranks and would otherwise leave
    // cards of equal rank in an unspecified order.
    std::stable_sort(cards.begin(), cards.end(), [&order](const CardRef& a, const CardRef& b) {
        return order.RankOf(a->CardValue()) < order.RankOf(b->CardValue());
    });
    hand = CardList(std::move(cards));
}

}  // namespace zenarch::TrickRules
