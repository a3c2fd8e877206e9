// The computer player's choice of cards: a fixed decision procedure with a few uniform
// draws, reading only the seat's hand, the trick, the rules and the cards already played.
// Each branch writes its trace label to the trace sink, when there is one (the procedure
// runs for every turn of every simulated table).
//
// The procedure works on the counts of cards per rank: the hand is sorted by rank, so a
// rank's cards are contiguous and every group, single or "strongest card" question is a
// look at thirteen counters rather than a scan building lists.
#include "players/computer_player.h"

#include <algorithm>

#include "core/deck.h"
#include "players/hand_shape.h"

namespace zenarch {
namespace {

constexpr int RANKS = Card::ORDER_LENGTH;
constexpr int BEST_RANK = RANKS - 1;
// Early in the round the computer keeps its strong cards; from this many played cards on
// it plays what it can.
constexpr int EARLY_ROUND_PLAYED_CARDS = 25;

// The counts of cards per rank of a hand, and the questions the procedure asks of them.
struct HandProfile {
    TrickRules::RankCounts counts{};
    int size = 0;

    HandProfile(const CardList& hand, const CardOrderState& order)
        : counts(TrickRules::CountByRank(hand, order)), size(hand.Count()) {}

    int Count(int rank) const { return counts[static_cast<std::size_t>(rank)]; }
    int GroupCount(int groupSize) const { return hand_shape::GroupCount(counts, groupSize); }
    // -1 when there is no group of that size.
    int WeakestGroup(int groupSize) const { return hand_shape::WeakestGroup(counts, groupSize); }
    int StrongestGroup(int groupSize) const { return hand_shape::StrongestGroup(counts, groupSize); }
    int SmallCards() const { return hand_shape::CardsBelow(counts, ComputerPlayer::WEAK_CARD_MAX_RANK); }
    // -1 for an empty hand.
    int WeakestHeld() const { return hand_shape::WeakestHeld(counts); }
    int StrongestRank() const { return hand_shape::StrongestHeldBelow(counts, RANKS); }
    bool IsTimeToPlayBest() const {
        return size > 0 && Count(BEST_RANK) > 0 && hand_shape::RanksHeld(counts) == 2;
    }
};

// The first `count` cards of `rank` in hand order; empty when fewer are held.
CardList CardsOfRank(const CardList& hand, const CardOrderState& order, int rank, int count) {
    CardList cards;
    if (rank < 0 || count <= 0) return cards;
    const std::int32_t value = order.ValueAt(rank);
    for (const CardRef& card : hand) {
        if (card->CardValue() != value) continue;
        cards.Add(card);
        if (cards.Count() == count) return cards;
    }
    return CardList();
}

// One decision over a view: the hand's counts by rank, taken once.
class ComputerChoice {
public:
    ComputerChoice(const ComputerView& view, RandomSource* random, TraceSink* trace)
        : m_view(view),
          m_hand(view.hand),
          m_profile(view.hand, view.order),
          m_asked(view.pli.cardToPlayCount),
          m_rules(view.rules),
          m_random(random),
          m_trace(trace) {}

    CardList Choose() {
        if (m_asked > 0) return PlayNotFirst();
        CardList cards = PlayFirst();
        if (!cards.IsEmpty() || !m_view.afterEmptyPli) return cards;
        // Every seat passed the trick before: were this lead a pass too, the same seat
        // would lead the same empty trick again, for ever.
        Trace("A0 - Empty trick before: play the weakest cards");
        return Group(m_profile.WeakestHeld());
    }

    // ---- Leading a trick ----
    CardList PlayFirst() {
        Trace("A - Play First");
        if (m_rules.FinishWith2TurnGorlak && m_profile.IsTimeToPlayBest()) {
            Trace("A1 - Time to play 2");
            return Group(BEST_RANK);
        }
        Trace("A2 - Not time to play 2");
        if (m_profile.GroupCount(4) == 0) {
            Trace("A2B - I not have 4 cards group");
            return PlayFirstWithGroup3CardsOrLess();
        }
        Trace("A2A - I have 4 cards group");
        if (!m_rules.AllowRevolution) {
            Trace("A2A - I have 4 cards group");
            return PlayFirstAndHaveBigCardsGroup(4);
        }
        if (m_profile.SmallCards() > m_profile.size / 2) {
            Trace("A2A1 - REVOLUTION");
            return Group(m_profile.StrongestGroup(4));
        }
        Trace("A2A2 - I play group of 3 card or less");
        return PlayFirstWithGroup3CardsOrLess();
    }

    CardList PlayFirstWithGroup3CardsOrLess() {
        if (m_profile.GroupCount(3) > 0) {
            Trace("B - I have 3 cards group");
            return PlayFirstAndHaveBigCardsGroup(3);
        }
        if (m_profile.GroupCount(2) > 0) return PlayFirstWithPairs();
        Trace("D - I have no cards group");
        if (m_view.playersNotFinishedCount != 2 || R(4) == 2) {
            Trace("D2");
            return SmallCardNotGrouped();
        }
        Trace("D1");
        if (m_profile.StrongestRank() == BEST_RANK) {
            Trace("D1A");
            if (m_profile.size > 2) {
                Trace("D1A1");
                return CardList{m_hand[m_profile.size - 2]};
            }
            Trace("D1A2");
            return CardList{m_hand.Last()};
        }
        Trace("D1B");
        return CardList{m_hand.Last()};
    }

    CardList PlayFirstWithPairs() {
        Trace("C - I have 2 cards group");
        const int strongestPair = m_profile.StrongestGroup(2);
        const int weakestPair = m_profile.WeakestGroup(2);
        if (strongestPair != BEST_RANK && IsBetterCardsStillInGameExceptMine(strongestPair)) {
            Trace("C2 - Battable");
            if (m_profile.SmallCards() > 3) {
                Trace("C2A - 3 or more small cards");
                if (R(5) == 1) {
                    Trace("C2A2 - play card group");
                    return Group(weakestPair);
                }
                Trace("C2A1 - play small");
                CardList small = SmallCardNotGrouped();
                if (!small.IsEmpty()) {
                    Trace("C2A1B - can play small");
                    return small;
                }
                Trace("C2A1A - play card group");
                return Group(weakestPair);
            }
            Trace("C2B - play card group");
            return Group(weakestPair);
        }
        Trace("C1 - Imbattable");
        if (m_profile.GroupCount(2) == 1 && strongestPair == BEST_RANK && m_profile.size > 3) {
            Trace("C1A - play small");
            return SmallCardNotGrouped();
        }
        Trace("C1B - play smallest pair");
        return Group(weakestPair);
    }

    // The choice over the groups of one size (four or three).
    CardList PlayFirstAndHaveBigCardsGroup(int groupSize) {
        if (m_profile.GroupCount(groupSize) > 1) {
            Trace("A2B1 A - play small card group");
            return Group(m_profile.WeakestGroup(groupSize));
        }
        Trace("B - cards are strong ?");
        const int rank = m_profile.WeakestGroup(groupSize);
        if (rank <= ComputerPlayer::STRONG_CARD_MIN_RANK) {
            Trace("A2B1 B2 - play group");
            return Group(rank);
        }
        Trace("B1 - many cards still to play ?");
        if (m_profile.size <= ComputerPlayer::LowCardCount(m_view.playerCount) ||
            (R(5) == 1 && rank != BEST_RANK)) {
            Trace("A2B1 B1B - play cards group");
            return Group(rank);
        }
        Trace("B1A - play something else if possible");
        CardList small = SmallCardNotGrouped();
        if (!small.IsEmpty()) {
            Trace("A2B1 B1A1 - It's preferable to play lowest card not grouped");
            return small;
        }
        Trace("A2B1 B1A2 - I can play group");
        return Group(rank);
    }

    // ---- Following in a trick ----
    CardList PlayNotFirst() {
        Trace("B - Play NOT First");
        const CardList playable = TrickRules::PlayableCards(m_hand, m_view.pli, m_rules, m_view.order);
        if (playable.IsEmpty()) {
            Trace("B0 - no card to play");
            return CardList();
        }
        const TrickRules::RankCounts playableCounts = TrickRules::CountByRank(playable, m_view.order);
        if (m_rules.FinishWith2TurnGorlak && m_profile.IsTimeToPlayBest()) {
            if (m_profile.Count(BEST_RANK) < m_asked) {
                Trace("B1 - Time to play 2");
                return CardList();
            }
            // The best cards go out only when this trick allows them (not on a pair that
            // only its own value may match); otherwise the procedure goes on.
            if (playableCounts[BEST_RANK] >= m_asked) {
                Trace("B1 - Time to play 2");
                return CardsOfRank(m_hand, m_view.order, BEST_RANK, m_asked);
            }
            Trace("B1B - 2 not playable on this trick");
        }
        if (m_rules.AllowRevolution && m_asked == 4 && m_profile.GroupCount(4) > 0 &&
            m_profile.SmallCards() > m_profile.size / 3) {
            // Only a group of four the trick allows: a weaker one would not be a legal play.
            for (int rank = BEST_RANK; rank >= 0; --rank)
                if (playableCounts[static_cast<std::size_t>(rank)] == 4) {
                    Trace("B2 - RE-REVOLUTION");
                    return Group(rank);
                }
            Trace("B2B - no playable group of 4");
        }
        if (m_rules.AllowJumpTurnIf2CardsSameValue && m_asked == 1 &&
            m_view.nextPlayerHandCount < m_profile.size) {
            Trace("B3 - Play same card, next player should skip this turn");
            return CardList{playable[0]};
        }
        return WalkPlayableCards(playableCounts);
    }

    CardList WalkPlayableCards(const TrickRules::RankCounts& playableCounts) {
        const int a = m_asked;
        const bool early = m_view.playedCount <= EARLY_ROUND_PLAYED_CARDS;
        const int size = m_profile.size;
        for (int r = 0; r < RANKS; ++r) {
            if (playableCounts[static_cast<std::size_t>(r)] == 0) continue;
            const int n = m_profile.Count(r);
            if (n <= a) {
                Trace("4 - I have as much as asked");
                if (!IsEnoughBetterCardsStillInGameExceptMine(r, a)) {
                    Trace("A - Can win the pli");
                    if (r == BEST_RANK && a > 1 && size > 4 && early && R(8) != 1) {
                        Trace("1 - Skip the 2");
                        continue;
                    }
                    if (a < 3 || r < 8 || size < 5 || !early || R(3) == 1) {
                        Trace("B4A2A2B - Play it");
                        return CardsOfRank(m_hand, m_view.order, r, a);
                    }
                    Trace("2 - Skip the big cards");
                    continue;
                }
                Trace("B - Cant win the pli");
                if (a < 2 || r < 8 || size < 5 || !early || R(3) != 1) {
                    Trace("B4A2B - Play It");
                    return CardsOfRank(m_hand, m_view.order, r, a);
                }
                Trace("1 - Keep it for later");
                continue;
            }
            Trace("3 - I have more than asked");
            if (DoIHaveCardsToWinSomePli() && early && size > 4) {
                Trace("A - Skip it");
                continue;
            }
            Trace("B - Is it a 2 and I still have many cards to play");
            if (r == BEST_RANK && a > 2 && size > a + 1) {
                Trace("1 - Skip it");
                continue;
            }
            Trace("B4A1B - Play it");
            return CardsOfRank(m_hand, m_view.order, r, a);
        }
        Trace("B3B - no circumstantial card to play");
        return CardList();
    }

    // ---- Queries (shared with the seat's public ones) ----
    bool IsBetterCardsStillInGameExceptMine(int rank) const {
        for (int above = rank + 1; above < RANKS; ++above) {
            const int out = Out(above);
            if (out > 0 && out - m_profile.Count(above) > 0) return true;
        }
        return false;
    }
    bool IsEnoughBetterCardsStillInGameExceptMine(int rank, int count) const {
        for (int above = rank + 1; above < RANKS; ++above)
            if (Out(above) - m_profile.Count(above) > count) return true;
        return false;
    }
    bool DoIHaveCardsToWinSomePli() const {
        if (m_profile.Count(BEST_RANK) > 0) return true;
        const int strongest = m_profile.StrongestRank();
        return strongest >= 0 && IsBetterCardsStillInGameExceptMine(strongest);
    }
    CardList SmallCardNotGrouped() const {
        const int rank = m_profile.WeakestGroup(1);
        return rank < 0 ? CardList() : CardsOfRank(m_hand, m_view.order, rank, 1);
    }
    CardList Group(int rank) const {
        return CardsOfRank(m_hand, m_view.order, rank, rank < 0 ? 0 : m_profile.Count(rank));
    }

private:
    int Out(int rank) const { return 4 - m_view.playedByRank[static_cast<std::size_t>(rank)]; }
    int R(int n) { return m_random->Range(0, n); }
    void Trace(const char* label) const {
        if (m_trace) m_trace->Trace(label);
    }

    const ComputerView& m_view;
    const CardList& m_hand;
    HandProfile m_profile;
    int m_asked;
    const RuleFlags& m_rules;
    RandomSource* m_random;
    TraceSink* m_trace;
};

}  // namespace

namespace ComputerPlayer {

CardList ChooseCards(const ComputerView& view, RandomSource& random, TraceSink* trace) {
    return ComputerChoice(view, &random, trace).Choose();
}

CardList ChooseFirst(const ComputerView& view, RandomSource& random, TraceSink* trace) {
    return ComputerChoice(view, &random, trace).PlayFirst();
}

CardList ChooseNotFirst(const ComputerView& view, RandomSource& random, TraceSink* trace) {
    return ComputerChoice(view, &random, trace).PlayNotFirst();
}

bool IsBetterCardsStillInGameExceptMine(const ComputerView& view, int rank) {
    return ComputerChoice(view, nullptr, nullptr).IsBetterCardsStillInGameExceptMine(rank);
}

bool IsEnoughBetterCardsStillInGameExceptMine(const ComputerView& view, int rank, int count) {
    return ComputerChoice(view, nullptr, nullptr).IsEnoughBetterCardsStillInGameExceptMine(rank, count);
}

bool DoIHaveCardsToWinSomePli(const ComputerView& view) {
    return ComputerChoice(view, nullptr, nullptr).DoIHaveCardsToWinSomePli();
}

std::vector<CardList> CardGroups(const CardList& hand, const CardOrderState& order, int groupSize) {
    const HandProfile profile(hand, order);
    std::vector<CardList> groups;
    for (int rank = 0; rank < RANKS; ++rank)
        if (profile.Count(rank) == groupSize) groups.push_back(CardsOfRank(hand, order, rank, groupSize));
    return groups;
}

CardList SmallCardNotGrouped(const CardList& hand, const CardOrderState& order) {
    const int rank = HandProfile(hand, order).WeakestGroup(1);
    return rank < 0 ? CardList() : CardsOfRank(hand, order, rank, 1);
}

int SmallCardsCount(const CardList& hand, const CardOrderState& order) {
    return HandProfile(hand, order).SmallCards();
}

bool IsTimeToPlayBest(const CardList& hand, const CardOrderState& order) {
    return HandProfile(hand, order).IsTimeToPlayBest();
}

int LowCardCount(int playerCount) { return (Deck::TOTAL_CARDS / std::max(playerCount, 1)) / 3; }

}  // namespace ComputerPlayer
}  // namespace zenarch
