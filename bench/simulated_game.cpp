// One whole simulated game (4 seats, 5 rounds, every seat a computer player), as a
// tournament plays each of its other tables, and the same loop over 10,000 games as
// `zenarch-sim game --games 10000` runs it.
#include <benchmark/benchmark.h>

#include "core/game_configuration.h"
#include "core/rules.h"
#include "game/game_manager_script.h"
#include "platform/app_context.h"

namespace zenarch {
namespace {

struct SimulatedTable {
    AppContext context{AppPaths{}, 1};
    AppContext::Scope active{context};
    GameManagerScript& table = context.Get<GameManagerScript>();

    SimulatedTable(int players, int rounds) {
        GameConfiguration::Setup(players, rounds);
        Rules::Current() = RuleFlags{true, false, false, false};
        table.SetupSimulationSeats();
    }
};

void BM_SimulatedGame4Seats5Rounds(benchmark::State& state) {
    SimulatedTable simulated(4, 5);
    std::uint64_t seed = 0;
    for (auto _ : state) {
        simulated.context.Random().Seed(++seed);
        benchmark::DoNotOptimize(simulated.table.SimulateGame());
    }
}
BENCHMARK(BM_SimulatedGame4Seats5Rounds)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_TenThousandGames(benchmark::State& state) {
    SimulatedTable simulated(4, 5);
    for (auto _ : state) {
        for (std::uint64_t seed = 1; seed <= 10'000; ++seed) {
            simulated.context.Random().Seed(seed);
            benchmark::DoNotOptimize(simulated.table.SimulateGame());
        }
    }
    state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(BM_TenThousandGames)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zenarch

BENCHMARK_MAIN();
