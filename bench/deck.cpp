// A new round's deck: build the 52 cards, shuffle them and deal them into four hands from
// the front, as the table does at the start of every round.
#include <benchmark/benchmark.h>

#include "core/deck.h"
#include "platform/app_context.h"

namespace zenarch {
namespace {

void BM_DeckInitShuffleDealFour(benchmark::State& state) {
    AppContext context(AppPaths{}, 1);
    AppContext::Scope active(context);
    for (auto _ : state) {
        AppContext::Active().Get<Deck>().Init(AppContext::Active().Random());
        CardList hands[4];
        for (int card = 0; card < Deck::TOTAL_CARDS; ++card) {
            hands[card % 4].Add(AppContext::Active().Get<Deck>().Cards()[0]);
            AppContext::Active().Get<Deck>().Cards().RemoveAt(0);
        }
        benchmark::DoNotOptimize(hands);
    }
}
BENCHMARK(BM_DeckInitShuffleDealFour);

void BM_DeckInitShuffle(benchmark::State& state) {
    AppContext context(AppPaths{}, 1);
    AppContext::Scope active(context);
    for (auto _ : state) {
        AppContext::Active().Get<Deck>().Init(AppContext::Active().Random());
        benchmark::DoNotOptimize(AppContext::Active().Get<Deck>().Cards().Count());
    }
}
BENCHMARK(BM_DeckInitShuffle);

}  // namespace
}  // namespace zenarch

BENCHMARK_MAIN();
