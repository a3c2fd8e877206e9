// One decision of the computer player, in the situations of a real game: the benchmark
// plays a simulated game and, at the first turn of the kind it measures, times that seat's
// choice again and again (the choice keeps no state between calls).
#include <benchmark/benchmark.h>

#include "core/game_configuration.h"
#include "core/rules.h"
#include "game/game_manager_script.h"
#include "platform/app_context.h"

namespace zenarch {
namespace {

// Runs the benchmark loop at the `turn`-th decision (from 0) of a 4-seat game that matches
// `wanted` (leading: no cards asked; following: a trick to follow).
void MeasureDecision(benchmark::State& state, bool following, int turn) {
    AppContext context(AppPaths{}, 7);
    AppContext::Scope active(context);
    AppContext::Active().Get<GameConfiguration>().Setup(4, 1, AppContext::Active().Log());
    AppContext::Active().Get<RuleFlags>() = RuleFlags{true, false, true, true};
    GameManagerScript& table = context.Get<GameManagerScript>();
    table.SetupSimulationSeats();
    int seen = 0;
    bool measured = false;
    table.SetTurnChooser([&](GorlakPlayerScript& seat) {
        const bool isFollowing = table.CurrentPliCardToPlayCount() > 0;
        if (!measured && isFollowing == following && seen++ == turn) {
            measured = true;
            for (auto _ : state) benchmark::DoNotOptimize(seat.GetCardsToPlay());
        }
        return seat.GetCardsToPlay();
    });
    table.SimulateGame();
    if (!measured) state.SkipWithError("no such turn in the game");
}

void BM_ComputerDecisionFollowing(benchmark::State& state) { MeasureDecision(state, true, 6); }
BENCHMARK(BM_ComputerDecisionFollowing)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ComputerDecisionLeading(benchmark::State& state) { MeasureDecision(state, false, 2); }
BENCHMARK(BM_ComputerDecisionLeading)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace zenarch

BENCHMARK_MAIN();
