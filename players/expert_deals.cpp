/*
 * Deals the cards a viewer cannot see to the other seats at random, respecting what is known of
 * each seat's hand. SampleDeal works out the unseen cards and the room at each place, then repeats
 * DealOnce from that same start until a try agrees with the knowledge or the tries run out. The
 * last try is used either way, and the returned flag tells whether it agreed. Cards that belong to
 * no hand go to one extra place, so that room never falls short of the cards left.
 */
#include "players/expert_deals.h"

#include <algorithm>
#include <array>

namespace zenarch {
namespace {

constexpr int SLOTS = FastRound::SLOTS;
constexpr int TOTAL_CARDS = 52;
constexpr int TRIES = 8;
// The cards left out of the deal take any value.
constexpr int UNDEALT = FastRound::MAX_SEATS;

// The last index of room is UNDEALT; hands has no such entry, because cards that land there are
// simply not recorded.
struct Dealing {
    std::array<int, FastRound::MAX_SEATS + 1> room{};  // cards each place still takes
    std::array<FastRound::Counts, FastRound::MAX_SEATS> hands{};
};

// A negative capSlot means no cap; a cap of 6 accepts slots 0 to 6 and refuses 7. UNDEALT is
// answered before the seat serves as an index.
bool Accepts(const RoundKnowledge::View& knowledge, int seat, int slot) {
    if (seat == UNDEALT) return true;
    const auto s = static_cast<std::size_t>(seat);
    if ((knowledge.voids[s] >> slot) & 1u) return false;
    return knowledge.capSlot[s] < 0 || slot <= knowledge.capSlot[s];
}

// One try: the cards most seats refuse go first, each to a place that takes it, drawn in
// proportion to the room left. False when a card found no place that takes it (it then
// goes anywhere with room, so the sizes still hold).
bool DealOnce(const FastRound& round, int viewer, const RoundKnowledge::View& knowledge,
              std::array<int, SLOTS> unseen, RandomSource& random, Dealing& dealing) {
    const int players = round.Players();
    for (int seat = 0; seat < players; ++seat) {
        if (seat == viewer) continue;
        for (int slot = 0; slot < SLOTS; ++slot) {
            // Cards a seat must hold are placed before any draw, limited by the copies unseen and
            // the seat's room so that neither count goes negative.
            const int held = std::min<int>(
                knowledge.mustHold[static_cast<std::size_t>(seat)][static_cast<std::size_t>(slot)],
                unseen[static_cast<std::size_t>(slot)]);
            const int placed = std::min(held, dealing.room[static_cast<std::size_t>(seat)]);
            dealing.hands[static_cast<std::size_t>(seat)][static_cast<std::size_t>(slot)] +=
                static_cast<std::int8_t>(placed);
            dealing.room[static_cast<std::size_t>(seat)] -= placed;
            unseen[static_cast<std::size_t>(slot)] -= placed;
        }
    }
    std::array<std::int8_t, TOTAL_CARDS> cards{};
    int cardCount = 0;
    for (int slot = 0; slot < SLOTS; ++slot)
        for (int k = 0; k < unseen[static_cast<std::size_t>(slot)]; ++k)
            cards[static_cast<std::size_t>(cardCount++)] = static_cast<std::int8_t>(slot);
    // The shuffle sets the order among cards with equally many takers, which the stable sort below
    // preserves.
    for (int i = cardCount - 1; i > 0; --i)
        std::swap(cards[static_cast<std::size_t>(i)],
                  cards[static_cast<std::size_t>(random.Range(0, i + 1))]);
    std::array<int, SLOTS> takers{};
    for (int slot = 0; slot < SLOTS; ++slot)
        for (int seat = 0; seat < players; ++seat)
            takers[static_cast<std::size_t>(slot)] +=
                seat != viewer && Accepts(knowledge, seat, slot) ? 1 : 0;
    // Placing the cards with the fewest takers first keeps freely accepted cards from filling the
    // only seats that could take them.
    std::stable_sort(cards.begin(), cards.begin() + cardCount, [&takers](std::int8_t a, std::int8_t b) {
        return takers[static_cast<std::size_t>(a)] < takers[static_cast<std::size_t>(b)];
    });
    bool agrees = true;
    for (int i = 0; i < cardCount; ++i) {
        const int slot = cards[static_cast<std::size_t>(i)];
        int total = 0;
        for (int place = 0; place <= UNDEALT; ++place)
            if ((place == UNDEALT || (place < players && place != viewer)) && Accepts(knowledge, place, slot))
                total += dealing.room[static_cast<std::size_t>(place)];
        const bool strict = total > 0;
        agrees = agrees && strict;
        // The viewer and the places beyond the players have no room, so adding them changes
        // nothing. The total is above zero here, since the room left is at least the number of
        // cards left.
        if (!strict)
            for (int place = 0; place <= UNDEALT; ++place)
                total += dealing.room[static_cast<std::size_t>(place)];
        int draw = random.Range(0, total);
        for (int place = 0; place <= UNDEALT; ++place) {
            if (place != UNDEALT && (place >= players || place == viewer)) continue;
            if (strict && !Accepts(knowledge, place, slot)) continue;
            // Each place owns a stretch of the draw as long as its room: with rooms 3, 1 and 2,
            // draws 0 to 2 pick the first, 3 the second, 4 and 5 the third.
            draw -= dealing.room[static_cast<std::size_t>(place)];
            if (draw >= 0) continue;
            --dealing.room[static_cast<std::size_t>(place)];
            if (place != UNDEALT)
                ++dealing.hands[static_cast<std::size_t>(place)][static_cast<std::size_t>(slot)];
            break;
        }
    }
    return agrees;
}

}  // namespace

bool SampleDeal(const FastRound& round, int viewer, const RoundKnowledge::View& knowledge,
                RandomSource& random, FastRound& deal) {
    const int players = round.Players();
    std::array<int, SLOTS> unseen{};
    int unseenCount = 0;
    for (int slot = 0; slot < SLOTS; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        // Four cards per slot, less those played and those the viewer holds.
        unseen[s] = std::max(0, 4 - round.Played()[s] - round.CountOf(viewer, slot));
        unseenCount += unseen[s];
    }
    Dealing empty;
    int held = 0;
    for (int seat = 0; seat < players; ++seat) {
        if (seat == viewer) continue;
        empty.room[static_cast<std::size_t>(seat)] = round.HandSize(seat);
        held += round.HandSize(seat);
    }
    empty.room[UNDEALT] = std::max(0, unseenCount - held);
    // The copy brings over the viewer's hand and the rest of the round; only the other seats'
    // hands are replaced below.
    deal = round;
    Dealing dealing;
    bool agrees = false;
    for (int attempt = 0; attempt < TRIES && !agrees; ++attempt) {
        dealing = empty;
        agrees = DealOnce(round, viewer, knowledge, unseen, random, dealing);
    }
    for (int seat = 0; seat < players; ++seat)
        if (seat != viewer) deal.SetHand(seat, dealing.hands[static_cast<std::size_t>(seat)]);
    return agrees;
}

}  // namespace zenarch
