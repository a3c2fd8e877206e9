#pragma once

#include <vector>

#include "core/card_list.h"
#include "core/card_order.h"
#include "core/rules.h"
#include "core/trick_rules.h"
#include "platform/random_source.h"

namespace zenarch {

// Everything the computer player reads for one decision, taken at the moment of the call.
// The player keeps nothing between decisions: the same view and the same draws give the
// same cards.
struct ComputerView {
    const CardList& hand;         // sorted by rank in `order`, weakest first
    TrickRules::PliView pli;      // the trick; its count is the asked count (0 to lead)
    const CardOrderState& order;  // the card order in force
    RuleFlags rules;
    TrickRules::RankCounts playedByRank{};  // cards of each rank already played this round
    int playedCount = 0;                    // cards already played this round
    int playerCount = 4;
    int playersNotFinishedCount = 0;
    int nextPlayerHandCount = 0;  // cards held by the seat that plays after this one
    bool afterEmptyPli = false;   // the trick before this one ended with no card laid
};

// Where the player tells which branch of its procedure it took: one fixed label per
// branch, for a developer reading a game after the fact. A decision without a sink
// traces nothing and costs nothing for it.
class TraceSink {
public:
    virtual ~TraceSink() = default;
    virtual void Trace(const char* label) = 0;
};

namespace ComputerPlayer {

// The computer player's notion of strong cards (rank above) and small cards (rank below).
inline constexpr int STRONG_CARD_MIN_RANK = 7;
inline constexpr int WEAK_CARD_MAX_RANK = 5;

// The cards to lay, or an empty list to pass. A seat to lead right after a trick that
// ended with no card laid, whose procedure gives nothing, lays all its cards of the weakest
// value it holds instead: otherwise the table could pass the same empty trick round for ever.
CardList ChooseCards(const ComputerView& view, RandomSource& random, TraceSink* trace);
// The two halves of the procedure, as chosen by the asked count, without that mend.
CardList ChooseFirst(const ComputerView& view, RandomSource& random, TraceSink* trace);
CardList ChooseNotFirst(const ComputerView& view, RandomSource& random, TraceSink* trace);

// The questions the procedure asks, for the seat's own queries. Ranks in the view's order.
bool IsBetterCardsStillInGameExceptMine(const ComputerView& view, int rank);
bool IsEnoughBetterCardsStillInGameExceptMine(const ComputerView& view, int rank, int count);
bool DoIHaveCardsToWinSomePli(const ComputerView& view);
// The groups of exactly `groupSize` cards, ascending by rank, each in hand order.
std::vector<CardList> CardGroups(const CardList& hand, const CardOrderState& order, int groupSize);
// The card of the lowest rank held exactly once; empty when every rank held is grouped.
CardList SmallCardNotGrouped(const CardList& hand, const CardOrderState& order);
int SmallCardsCount(const CardList& hand, const CardOrderState& order);
bool IsTimeToPlayBest(const CardList& hand, const CardOrderState& order);
// A third of a hand at the deal: (52 div players) div 3.
int LowCardCount(int playerCount);

}  // namespace ComputerPlayer
}  // namespace zenarch
