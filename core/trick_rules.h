#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/card_list.h"
#include "core/rules.h"

namespace zenarch {

class CardOrderState;

// The rules of one trick as pure functions of the cards and the rule options, so that the
// table's controller, the seats, the computer player and the tests all ask the same
// questions of the same code. Ranks are those of the card order handed in (the table's).
namespace TrickRules {

// How many cards of each rank a list holds.
using RankCounts = std::array<std::int8_t, Card::ORDER_LENGTH>;
RankCounts CountByRank(const CardList& cards, const CardOrderState& order);

// What a seat needs to know of the trick on the table.
struct PliView {
    const CardList& pliCards;           // laid so far, in order
    int cardToPlayCount = 0;            // cards each play must have; 0 while the trick is empty
    bool turnWasAlreadyJumped = false;  // the skip earned by the pair on top is used up
};

// Rank of the last card on the trick; -1 for an empty trick.
int CurrentPliToRank(const CardList& pliCards, const CardOrderState& order);

// A single card matched by a card of the same value: the next seat that cannot match it
// is skipped, once, and a seat that can match it may only match it.
bool IsJumpContext(const PliView& pli, const RuleFlags& rules);

// A seat is skipped when it holds no card of the value now on top of the pair.
bool IsJumped(const CardList& hand, const PliView& pli, const RuleFlags& rules, const CardOrderState& order);

// For every rank from `cardRank` (a negative one counts as 0) to the strongest, all the
// hand's cards of that rank when it holds at least `cardCount` of them; ranks ascending,
// hand order within a rank.
CardList HandCardsForRankWithMoreThan(const CardList& hand, int cardRank, int cardCount,
                                      const CardOrderState& order);

// The cards of `hand` that may be laid now. A play takes exactly `cardToPlayCount` cards of
// one of the returned ranks; all cards of such a rank are returned.
CardList PlayableCards(const CardList& hand, const PliView& pli, const RuleFlags& rules,
                       const CardOrderState& order);

// `cards` is a play the trick allows from `hand`: every card held (by colour and value, no
// card twice), one value, the count of the trick (one to four on an empty trick) and a
// value among the playable ones.
bool IsLegalPlay(const CardList& hand, const CardList& cards, const PliView& pli, const RuleFlags& rules,
                 const CardOrderState& order);

// The seats' situation after a play, pass or skip, once the turn has moved on.
struct TurnOutcome {
    bool lastCardIsBest = false;  // the last card laid has the strongest value of the order
    bool pliIsEmpty = false;
    int passedCount = 0;  // seats that passed in this trick
    int emptyCount = 0;   // seats that have gone out
    int playerCount = 0;
    bool nextIsLastPlayer = false;  // the new current seat laid the last cards
};
// False when the trick is won: the best value was laid, everybody else passed or went
// out, or at most one seat still holds cards.
bool PliGoesOn(const TurnOutcome& outcome);

// Gives `gameIndex` a finishing place in `ranks` (place → game index, -1 while free): the
// lowest free place, or the highest when `fromBottom`. Returns the place, or -1 when none
// was free.
int TakeFinishingPlace(std::vector<std::int32_t>& ranks, int gameIndex, bool fromBottom);

// Reorders `hand` by rank in `order`, keeping the relative order of each rank.
void SortByRank(CardList& hand, const CardOrderState& order);

}  // namespace TrickRules
}  // namespace zenarch
