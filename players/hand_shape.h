#pragma once

#include <cstddef>

namespace zenarch::hand_shape {

// Questions the computer player asks of a hand held as counts per rank (weakest rank first),
// shared by the table's player and the compact round's copy of it so the two cannot drift.
// `Counts` is any array of counts indexed by rank.

template <class Counts>
constexpr int RankSlots(const Counts& counts) {
    return static_cast<int>(counts.size());
}

template <class Counts>
constexpr int CountAt(const Counts& counts, int rank) {
    return counts[static_cast<std::size_t>(rank)];
}

// The number of ranks held exactly `groupSize` times.
template <class Counts>
constexpr int GroupCount(const Counts& counts, int groupSize) {
    int groups = 0;
    for (int rank = 0; rank < RankSlots(counts); ++rank) groups += CountAt(counts, rank) == groupSize ? 1 : 0;
    return groups;
}

// The weakest rank held exactly `groupSize` times; -1 when there is none.
template <class Counts>
constexpr int WeakestGroup(const Counts& counts, int groupSize) {
    for (int rank = 0; rank < RankSlots(counts); ++rank)
        if (CountAt(counts, rank) == groupSize) return rank;
    return -1;
}

// The strongest rank held exactly `groupSize` times; -1 when there is none.
template <class Counts>
constexpr int StrongestGroup(const Counts& counts, int groupSize) {
    for (int rank = RankSlots(counts) - 1; rank >= 0; --rank)
        if (CountAt(counts, rank) == groupSize) return rank;
    return -1;
}

// The cards held of the ranks below `weakRankLimit`.
template <class Counts>
constexpr int CardsBelow(const Counts& counts, int weakRankLimit) {
    int cards = 0;
    for (int rank = 0; rank < weakRankLimit; ++rank) cards += CountAt(counts, rank);
    return cards;
}

// The weakest rank held; -1 for an empty hand.
template <class Counts>
constexpr int WeakestHeld(const Counts& counts) {
    for (int rank = 0; rank < RankSlots(counts); ++rank)
        if (CountAt(counts, rank) > 0) return rank;
    return -1;
}

// The strongest rank held below `limit`; -1 when there is none.
template <class Counts>
constexpr int StrongestHeldBelow(const Counts& counts, int limit) {
    for (int rank = limit - 1; rank >= 0; --rank)
        if (CountAt(counts, rank) > 0) return rank;
    return -1;
}

// How many different ranks the hand holds.
template <class Counts>
constexpr int RanksHeld(const Counts& counts) {
    int ranks = 0;
    for (int rank = 0; rank < RankSlots(counts); ++rank) ranks += CountAt(counts, rank) > 0 ? 1 : 0;
    return ranks;
}

}  // namespace zenarch::hand_shape
