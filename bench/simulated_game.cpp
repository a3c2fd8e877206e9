// One whole simulated game (4 seats, 5 rounds, every seat a computer player), as a
// tournament plays each of its other tables, and the same loop over 10,000 games as
// `zenarch-sim game --games 10000` runs it. Each is measured both ways: through the table's
// own steps ("Steps", as every game was played before the compact round) and on the compact
// round ("Fast", what an unobserved simulation now uses); both play the same games.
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

    SimulatedTable(int players, int rounds, bool fast) {
        GameConfiguration::Setup(players, rounds);
        Rules::Current() = RuleFlags{true, false, false, false};
        table.SetupSimulationSeats();
        table.SetFastSimulation(fast);
    }
};

void BM_SimulatedGame4Seats5Rounds(benchmark::State& state, bool fast) {
    SimulatedTable simulated(4, 5, fast);
    std::uint64_t seed = 0;
    for (auto _ : state) {
        simulated.context.Random().Seed(++seed);
        benchmark::DoNotOptimize(simulated.table.SimulateGame());
    }
}
BENCHMARK_CAPTURE(BM_SimulatedGame4Seats5Rounds, Steps, false)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_SimulatedGame4Seats5Rounds, Fast, true)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_TenThousandGames(benchmark::State& state, bool fast) {
    SimulatedTable simulated(4, 5, fast);
    for (auto _ : state) {
        for (std::uint64_t seed = 1; seed <= 10'000; ++seed) {
            simulated.context.Random().Seed(seed);
            benchmark::DoNotOptimize(simulated.table.SimulateGame());
        }
    }
    state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK_CAPTURE(BM_TenThousandGames, Steps, false)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_TenThousandGames, Fast, true)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zenarch

BENCHMARK_MAIN();
