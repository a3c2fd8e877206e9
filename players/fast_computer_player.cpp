// The standard procedure read as counts by rank in force. The branches mirror
// computer_player.cpp one for one (without its trace labels): any change there must be
// made here too, and the agreement tests fail until it is.
#include "players/fast_computer_player.h"

#include "players/gorlak_player_script.h"
#include "players/hand_shape.h"

namespace zenarch {
namespace {

constexpr int RANKS = FastRound::SLOTS;
constexpr int BEST_RANK = FastRound::BEST_RANK;
constexpr int EARLY_ROUND_PLAYED_CARDS = 25;
constexpr int TOTAL_CARDS = 52;

// Makes one choice for the current seat. The counts are taken once, in the constructor, so an
// object is good for a single position and must be rebuilt after each move.
class StandardChoice {
public:
    StandardChoice(const FastRound& round, RandomSource& random)
        : m_round(round), m_random(random), m_seat(round.Current()), m_asked(round.Trick().cardToPlayCount) {
        for (int rank = 0; rank < RANKS; ++rank) {
            const int slot = round.SlotOf(rank);
            m_counts[static_cast<std::size_t>(rank)] = round.CountOf(m_seat, slot);
            // Cards of the rank not laid yet, this seat's own included; the queries below subtract
            // Count to get what is held elsewhere.
            m_out[static_cast<std::size_t>(rank)] = 4 - round.Played()[static_cast<std::size_t>(slot)];
        }
        m_size = round.HandSize(m_seat);
    }

    FastMove Choose() {
        // Zero cards asked marks a lead.
        if (m_asked > 0) return PlayNotFirst();
        const FastMove move = PlayFirst();
        // After a trick every seat passed, a lead that would pass lays its weakest value.
        if (!move.IsPass() || !m_round.Trick().previousTrickEmpty) return move;
        return Group(WeakestHeld());
    }

private:
    // ---- Leading a trick ----
    FastMove PlayFirst() {
        const RuleFlags& rules = m_round.Rules();
        // With only the best rank and one other left, the best cards go first, so that the next
        // lead can empty the hand.
        if (rules.FinishWith2TurnGorlak && IsTimeToPlayBest()) return Group(BEST_RANK);
        if (GroupCount(4) == 0) return PlayFirstWithGroup3CardsOrLess();
        if (!rules.AllowRevolution) return PlayFirstAndHaveBigCardsGroup(4);
        // Four of a kind is laid when weak cards make up more than half the hand: at least 7 of
        // 13.
        if (SmallCards() > m_size / 2) return Group(StrongestGroup(4));
        return PlayFirstWithGroup3CardsOrLess();
    }

    FastMove PlayFirstWithGroup3CardsOrLess() {
        if (GroupCount(3) > 0) return PlayFirstAndHaveBigCardsGroup(3);
        if (GroupCount(2) > 0) return PlayFirstWithPairs();
        // With two seats left, the weakest single is led one time in four and the strong end of
        // the hand otherwise. The draw is made only in that case, as the first test
        // short-circuits.
        if (m_round.PlayersNotFinished() != 2 || R(4) == 2) return SmallCardNotGrouped();
        const int strongest = StrongestRank();
        if (strongest == BEST_RANK && m_size > 2) {
            // The card before the last of the sorted hand.
            if (Count(BEST_RANK) >= 2) return Single(BEST_RANK, FastMove::Pick::SecondToLast);
            // A lone best card is held back: from ranks 3, 7 and best, the 7 is led. With two
            // cards left the best is led instead, leaving one card to finish on.
            return Single(StrongestRankBelow(BEST_RANK), FastMove::Pick::Last);
        }
        return Single(strongest, FastMove::Pick::Last);
    }

    FastMove PlayFirstWithPairs() {
        const int strongestPair = StrongestGroup(2);
        const int weakestPair = WeakestGroup(2);
        // The strongest pair can still be beaten from elsewhere. With more than three weak cards,
        // a single is then preferred four times in five, and the weakest pair stands in when there
        // is no single.
        if (strongestPair != BEST_RANK && IsBetterCardsStillInGameExceptMine(strongestPair)) {
            if (SmallCards() > 3) {
                if (R(5) == 1) return Group(weakestPair);
                const FastMove small = SmallCardNotGrouped();
                return small.IsPass() ? Group(weakestPair) : small;
            }
            return Group(weakestPair);
        }
        // A lone pair of the best rank is kept while more than three cards remain; at three it is
        // led, leaving one card.
        if (GroupCount(2) == 1 && strongestPair == BEST_RANK && m_size > 3) return SmallCardNotGrouped();
        return Group(weakestPair);
    }

    FastMove PlayFirstAndHaveBigCardsGroup(int groupSize) {
        if (GroupCount(groupSize) > 1) return Group(WeakestGroup(groupSize));
        const int rank = WeakestGroup(groupSize);
        if (rank <= GorlakPlayerScript::STRONG_CARD_MIN_RANK) return Group(rank);
        // The draw stands before the rank test, so it is consumed even for the best rank. Swapping
        // the two would shift every later draw and break the agreement with the table.
        if (m_size <= LowCardCount() || (R(5) == 1 && rank != BEST_RANK)) return Group(rank);
        const FastMove small = SmallCardNotGrouped();
        return small.IsPass() ? Group(rank) : small;
    }

    // ---- Following in a trick ----
    FastMove PlayNotFirst() {
        Counts playable{};
        if (!PlayableCounts(playable)) return FastMove::Pass();
        const RuleFlags& rules = m_round.Rules();
        if (rules.FinishWith2TurnGorlak && IsTimeToPlayBest()) {
            // Too few best cards to answer means a pass, even if the other rank could be laid.
            if (Count(BEST_RANK) < m_asked) return FastMove::Pass();
            if (playable[BEST_RANK] >= m_asked) return Cards(BEST_RANK, m_asked);
        }
        if (rules.AllowRevolution && m_asked == 4 && GroupCount(4) > 0 && SmallCards() > m_size / 3) {
            // Searches from the strongest rank down, so the highest playable four is laid.
            for (int rank = BEST_RANK; rank >= 0; --rank)
                if (playable[static_cast<std::size_t>(rank)] == 4) return Group(rank);
        }
        if (rules.AllowJumpTurnIf2CardsSameValue && m_asked == 1 &&
            m_round.HandSize(m_round.NextSeat()) < m_size) {
            // When the next seat holds fewer cards, the weakest playable rank goes down at once,
            // skipping the holding back done in the walk.
            for (int rank = 0; rank < RANKS; ++rank)
                if (playable[static_cast<std::size_t>(rank)] > 0) return Single(rank, FastMove::Pick::First);
        }
        return WalkPlayableCards(playable);
    }

    FastMove WalkPlayableCards(const std::array<int, RANKS>& playable) {
        const int a = m_asked;
        const bool early = m_round.PlayedCount() <= EARLY_ROUND_PLAYED_CARDS;
        // Goes from weakest to strongest and stops at the first rank it accepts; refusing them all
        // is a pass. The order of the tests in each condition decides whether a draw is made, so
        // it must stay as it is.
        for (int r = 0; r < RANKS; ++r) {
            if (playable[static_cast<std::size_t>(r)] == 0) continue;
            const int n = Count(r);
            if (n <= a) {
                if (!IsEnoughBetterCardsStillInGameExceptMine(r, a)) {
                    if (r == BEST_RANK && a > 1 && m_size > 4 && early && R(8) != 1) continue;
                    // Three or more cards of rank 8 or above, early and with five or more in hand,
                    // are laid only one time in three here. Below, where enough better cards
                    // remain elsewhere, it is two times in three and applies from pairs up.
                    if (a < 3 || r < 8 || m_size < 5 || !early || R(3) == 1) return Cards(r, a);
                    continue;
                }
                if (a < 2 || r < 8 || m_size < 5 || !early || R(3) != 1) return Cards(r, a);
                continue;
            }
            // Answering here would break a larger group. The test does not depend on r, so while
            // it holds no group is broken at any rank.
            if (DoIHaveCardsToWinSomePli() && early && m_size > 4) continue;
            // Of four best cards, three are laid only if the hand is just those four; with five or
            // more cards the rank is skipped.
            if (r == BEST_RANK && a > 2 && m_size > a + 1) continue;
            return Cards(r, a);
        }
        return FastMove::Pass();
    }

    // ---- Queries ----
    using Counts = std::array<int, RANKS>;
    // The hand's counts of the ranks the trick allows (the table's playable cards); false
    // when none is allowed.
    bool PlayableCounts(Counts& playable) const {
        const FastRound::TrickState& trick = m_round.Trick();
        // Ranks already follow the order in force, so "higher" is a plain comparison. With two
        // asked on rank 5 and equal cards not allowed, ranks from 6 up holding at least two cards
        // qualify. In a jump, only the equal rank does. The caller must pass the array zeroed.
        int from = m_round.RankOf(trick.topSlot);
        if (!m_round.Rules().AllowToPlayEqualCard) {
            ++from;
        } else if (m_round.IsJumpContext() && Count(from) > 0) {
            playable[static_cast<std::size_t>(from)] = Count(from);
            return true;
        }
        bool any = false;
        for (int rank = from; rank < RANKS; ++rank)
            if (Count(rank) >= m_asked) {
                playable[static_cast<std::size_t>(rank)] = Count(rank);
                any = true;
            }
        return any;
    }
    int Count(int rank) const {
        // Ranks out of range count as zero, which lets the -1 of a failed search through; Out has
        // no such check and needs a valid rank.
        return rank < 0 || rank >= RANKS ? 0 : m_counts[static_cast<std::size_t>(rank)];
    }
    int Out(int rank) const { return m_out[static_cast<std::size_t>(rank)]; }
    int GroupCount(int groupSize) const { return hand_shape::GroupCount(m_counts, groupSize); }
    int WeakestGroup(int groupSize) const { return hand_shape::WeakestGroup(m_counts, groupSize); }
    int StrongestGroup(int groupSize) const { return hand_shape::StrongestGroup(m_counts, groupSize); }
    int SmallCards() const {
        return hand_shape::CardsBelow(m_counts, GorlakPlayerScript::WEAK_CARD_MAX_RANK);
    }
    int StrongestRankBelow(int limit) const { return hand_shape::StrongestHeldBelow(m_counts, limit); }
    int StrongestRank() const { return StrongestRankBelow(RANKS); }
    // The weakest rank held; -1 for an empty hand.
    int WeakestHeld() const { return hand_shape::WeakestHeld(m_counts); }
    bool IsTimeToPlayBest() const {
        return m_size > 0 && Count(BEST_RANK) > 0 && hand_shape::RanksHeld(m_counts) == 2;
    }
    // Integer division at both steps: four players give 13 / 3 = 4, five give 10 / 3 = 3.
    int LowCardCount() const { return (TOTAL_CARDS / m_round.Players()) / 3; }
    bool IsBetterCardsStillInGameExceptMine(int rank) const {
        for (int above = rank + 1; above < RANKS; ++above) {
            const int out = Out(above);
            if (out > 0 && out - Count(above) > 0) return true;
        }
        return false;
    }
    // Looks at each rank alone, never at a sum: for a pair, one higher rank needs three cards
    // elsewhere, and several with two each are not enough.
    bool IsEnoughBetterCardsStillInGameExceptMine(int rank, int count) const {
        for (int above = rank + 1; above < RANKS; ++above)
            if (Out(above) - Count(above) > count) return true;
        return false;
    }
    bool DoIHaveCardsToWinSomePli() const {
        if (Count(BEST_RANK) > 0) return true;
        const int strongest = StrongestRank();
        return strongest >= 0 && IsBetterCardsStillInGameExceptMine(strongest);
    }
    FastMove SmallCardNotGrouped() const {
        const int rank = WeakestGroup(1);
        return rank < 0 ? FastMove::Pass() : Single(rank, FastMove::Pick::First);
    }
    FastMove Group(int rank) const { return rank < 0 ? FastMove::Pass() : Cards(rank, Count(rank)); }
    FastMove Cards(int rank, int count) const {
        // Asking for more cards than are held turns into a pass rather than an illegal move.
        if (rank < 0 || count <= 0 || Count(rank) < count) return FastMove::Pass();
        return FastMove{static_cast<std::int8_t>(m_round.SlotOf(rank)), static_cast<std::int8_t>(count)};
    }
    FastMove Single(int rank, FastMove::Pick pick) const {
        if (rank < 0) return FastMove::Pass();
        return FastMove{static_cast<std::int8_t>(m_round.SlotOf(rank)), 1, pick};
    }
    // A value from 0 to n - 1, so comparing it with one such number succeeds one time in n. Each
    // call advances the shared stream.
    int R(int n) { return m_random.Range(0, n); }

    const FastRound& m_round;
    RandomSource& m_random;
    int m_seat;
    int m_asked;
    int m_size = 0;
    Counts m_counts{};
    Counts m_out{};
};

}  // namespace

FastMove ChooseStandardMove(const FastRound& round, RandomSource& random) {
    return StandardChoice(round, random).Choose();
}

}  // namespace zenarch
