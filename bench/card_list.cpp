// The card list queries the computer player makes on a 13-card hand: by value, by rank (read
// in the card order handed in), counts, copies, ranges and the byte form.
#include <benchmark/benchmark.h>

#include "core/card_order.h"
#include "core/deck.h"
#include "platform/app_context.h"

namespace zenarch {
namespace {

// Holds one hand for the benchmarks below. The library calls SetUp and TearDown around each run,
// outside the timed loop, so dealing the hand is not part of the measured time.
class HandFixture : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        context = std::make_unique<AppContext>(AppPaths{}, 3);
        // The context is made active before the deck is built, since Deck::Init is handed no
        // context here.
        context->Activate();
        Deck::Init();
        hand = Deck::Cards().GetRange(0, 13);
    }
    void TearDown(const benchmark::State&) override {
        // The hand is emptied while the context still exists.
        hand = CardList();
        context.reset();
    }

    std::unique_ptr<AppContext> context;
    CardOrderState order;
    CardList hand;
};

// DoNotOptimize keeps the compiler from dropping a result that nothing else reads.
BENCHMARK_F(HandFixture, CardsForValue)(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(hand.CardsForValue(Card::DAME));
}
BENCHMARK_F(HandFixture, CardsForRank)(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(hand.CardsForRank(9, order));
}
BENCHMARK_F(HandFixture, ValueCount)(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(hand.ValueCount(Card::DAME));
}
BENCHMARK_F(HandFixture, RankCount)(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(hand.RankCount(9, order));
}
// One iteration covers the whole sweep of ranks; divide its time by ORDER_LENGTH to compare it
// with RankCount.
BENCHMARK_F(HandFixture, RankCountAllRanks)(benchmark::State& state) {
    for (auto _ : state)
        for (int rank = 0; rank < Card::ORDER_LENGTH; ++rank)
            benchmark::DoNotOptimize(hand.RankCount(rank, order));
}
// Index 5 is the sixth of the 13 cards, so the time includes the list access as well as the rank
// lookup.
BENCHMARK_F(HandFixture, CardRank)(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(hand[5]->Rank(order));
}
BENCHMARK_F(HandFixture, Clone)(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(hand.Clone());
}
BENCHMARK_F(HandFixture, GetRange)(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(hand.GetRange(0, 4));
}
BENCHMARK_F(HandFixture, GetBytes)(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(hand.GetBytes());
}

}  // namespace
}  // namespace zenarch

BENCHMARK_MAIN();
