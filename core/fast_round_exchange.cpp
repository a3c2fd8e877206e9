/*
 * Works out exchange gifts as counts per slot and applies them to a round. Apply first collects up
 * to two swaps, reading both gifts of each from the untouched hands, and changes the hands in a
 * second pass. WorstByGroupSize supplies the downward gift unless the caller chose one, and Best
 * supplies the upward gift.
 */
#include "core/fast_round_exchange.h"

#include <algorithm>

#include "core/exchange_rules.h"

namespace zenarch::FastRoundExchange {

namespace {
constexpr int SLOTS = FastRound::SLOTS;
}

FastRound::Counts WorstByGroupSize(const FastRound::Counts& hand, int count) {
    FastRound::Counts gift{};
    int taken = 0;
    for (int group = 1; group <= 4 && taken < count; ++group)
        for (int slot = 0; slot < SLOTS && taken < count; ++slot) {
            if (hand[static_cast<std::size_t>(slot)] != group) continue;
            // The last group may be split to hit the count exactly. With 2 cards to give from a
            // lone card in slot 4 and pairs in slots 0 and 6, the lone card goes first, then one
            // card of the pair in slot 0.
            const int take = std::min(group, count - taken);
            gift[static_cast<std::size_t>(slot)] = static_cast<std::int8_t>(take);
            taken += take;
        }
    return gift;
}

FastRound::Counts Best(const FastRound::Counts& hand, int count) {
    FastRound::Counts gift{};
    int taken = 0;
    for (int slot = SLOTS - 1; slot >= 0 && taken < count; --slot) {
        // An empty slot takes 0 and the walk goes on; a hand with fewer cards than `count` gives
        // all it has.
        const int take = std::min<int>(hand[static_cast<std::size_t>(slot)], count - taken);
        gift[static_cast<std::size_t>(slot)] = static_cast<std::int8_t>(take);
        taken += take;
    }
    return gift;
}

void Apply(FastRound& round, const std::array<int, FastRound::MAX_SEATS>& places, int chosenBy,
           const FastRound::Counts& chosen) {
    const int players = round.Players();
    struct Swap {
        int top, bottom;
        FastRound::Counts down, up;
    };
    std::array<Swap, 2> swaps{};
    int swapCount = 0;
    for (int top = 0; top < players && swapCount < 2; ++top) {
        const int place = places[static_cast<std::size_t>(top)];
        const int count = ExchangeRules::GiftCount(place, players);
        // A seat whose gift is forced does not start a swap; it is found below as the partner of a
        // seat that does.
        if (count == 0 || ExchangeRules::GiftIsForced(place, players)) continue;
        const int partnerPlace = ExchangeRules::PartnerPlace(place, players);
        for (int bottom = 0; bottom < players; ++bottom) {
            if (places[static_cast<std::size_t>(bottom)] != partnerPlace) continue;
            const FastRound::Counts down =
                top == chosenBy ? chosen : WorstByGroupSize(round.Hand(top), count);
            swaps[static_cast<std::size_t>(swapCount++)] =
                Swap{top, bottom, down, Best(round.Hand(bottom), count)};
            break;
        }
    }
    for (int i = 0; i < swapCount; ++i) {
        const Swap& swap = swaps[static_cast<std::size_t>(i)];
        for (int slot = 0; slot < SLOTS; ++slot) {
            const int down = swap.down[static_cast<std::size_t>(slot)];
            const int up = swap.up[static_cast<std::size_t>(slot)];
            // Only the net change is applied: with 1 card down and 2 up in a slot, the top seat
            // gains 1 and the bottom seat loses 1.
            round.AddCards(swap.top, slot, up - down);
            round.AddCards(swap.bottom, slot, down - up);
        }
    }
}

}  // namespace zenarch::FastRoundExchange
