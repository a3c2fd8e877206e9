#include "players/fast_simulated_game.h"

#include "core/card.h"
#include "core/fast_round_cards.h"
#include "core/fast_round_exchange.h"
#include "players/fast_computer_player.h"

namespace zenarch {
namespace {

constexpr int TOTAL_CARDS = 52;
constexpr int MAX_CHOICES_PER_ROUND = 5000;

}  // namespace

// The deck is built colour by colour, values from the ace to the king, then each card is
// drawn uniformly from those left: the same draws as the table's deck makes.
std::array<std::int8_t, TOTAL_CARDS> ShuffledSlots(RandomSource& random) {
    std::array<std::int8_t, TOTAL_CARDS> source{};
    int count = 0;
    for (int color = 0; color < 4; ++color)
        for (std::int32_t value = Card::AS; value <= Card::ROI; ++value)
            source[static_cast<std::size_t>(count++)] =
                static_cast<std::int8_t>(FastRoundCards::SlotOfValue(value));
    std::array<std::int8_t, TOTAL_CARDS> shuffled{};
    for (int taken = 0; taken < TOTAL_CARDS; ++taken) {
        const int index = random.Range(0, count);
        shuffled[static_cast<std::size_t>(taken)] = source[static_cast<std::size_t>(index)];
        for (int i = index; i + 1 < count; ++i)
            source[static_cast<std::size_t>(i)] = source[static_cast<std::size_t>(i + 1)];
        --count;
    }
    return shuffled;
}

FastGameResult PlayFastGame(int players, int rounds, const RuleFlags& rules, RandomSource& random) {
    FastGameResult result;
    std::array<std::int8_t, TOTAL_CARDS> deck = ShuffledSlots(random);
    int dealer = random.Range(0, players);
    result.firstDealer = dealer;
    // What the table keeps from one round to the next: who laid last, whether a skip was used.
    FastRound::TrickState carried;
    std::array<int, FastRound::MAX_SEATS> previous{};
    for (int round = 0; round < rounds; ++round) {
        if (round > 0) {
            dealer = (dealer + 1) % players;
            deck = ShuffledSlots(random);
        }
        FastRound game(players, rules);
        const int dealt = TOTAL_CARDS - TOTAL_CARDS % players;
        for (int i = 0; i < dealt; ++i)
            game.AddCards((dealer + 1 + i) % players, deck[static_cast<std::size_t>(i)], 1);
        int leader = (dealer + 1) % players;
        if (round > 0) {
            FastRoundExchange::Apply(game, previous);
            for (int seat = 0; seat < players; ++seat)
                if (previous[static_cast<std::size_t>(seat)] == players - 1) leader = seat;
        }
        FastRound::TrickState trick;
        trick.lastPlayer = carried.lastPlayer;
        trick.turnWasAlreadyJumped = carried.turnWasAlreadyJumped;
        game.SetTrick(trick);
        game.StartTrick(leader);
        for (int choice = 0; choice < MAX_CHOICES_PER_ROUND && !game.IsOver(); ++choice)
            game.Apply(ChooseStandardMove(game, random));
        if (!game.IsOver() || game.Stalled()) {
            // A round that would not end: the seats still holding cards take the places left in seat order.
            ++result.stalledRounds;
            for (int seat = 0; seat < players; ++seat)
                if (game.PlaceOf(seat) < 0)
                    for (int place = 0; place < players; ++place)
                        if (game.SeatAtPlace(place) < 0) {
                            game.SetPlace(place, seat);
                            break;
                        }
        }
        carried = game.Trick();
        for (int seat = 0; seat < players; ++seat)
            previous[static_cast<std::size_t>(seat)] = game.PlaceOf(seat);
        result.places.push_back(previous);
    }
    return result;
}

}  // namespace zenarch
