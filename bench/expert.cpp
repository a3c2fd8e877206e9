// The compact round and the expert level: playouts per second of the compact round, the
// standard decision on it, and the expert's decision at its default budget, in the
// situations of a real game (the first turn of each kind after a few, as
// computer_player.cpp measures the table's own decision).
#include <benchmark/benchmark.h>

#include "core/game_configuration.h"
#include "core/rules.h"
#include "game/computer_levels.h"
#include "game/game_manager_script.h"
#include "platform/app_context.h"
#include "players/fast_computer_player.h"

namespace zenarch {
namespace {

constexpr RuleFlags BENCH_RULES{true, false, true, true};

// Runs `measure` at the `turn`-th decision (from 0) of a 4-seat game that is a lead or a
// follow with at least two plays to choose from.
template <typename Measure>
void AtDecision(benchmark::State& state, bool following, int turn, Measure measure) {
    AppContext context(AppPaths{}, 7);
    AppContext::Scope active(context);
    GameConfiguration::Setup(4, 1);
    Rules::Current() = BENCH_RULES;
    GameManagerScript& table = context.Get<GameManagerScript>();
    table.SetupSimulationSeats();
    ComputerLevels levels(table, 7);
    levels.Install(nullptr);
    int seen = 0;
    bool measured = false;
    table.SetTurnChooser([&](GorlakPlayerScript& seat) {
        const bool isFollowing = table.CurrentPliCardToPlayCount() > 0;
        // Only a real choice: a turn with a single legal move costs the expert nothing.
        FastMoveList moves;
        FastRoundOfTable(table).LegalMoves(moves);
        if (!measured && isFollowing == following && moves.size >= 3 && seen++ == turn) {
            measured = true;
            measure(table, levels, seat);
        }
        return seat.GetCardsToPlay();
    });
    table.SimulateGame();
    if (!measured) state.SkipWithError("no such turn in the game");
}

// A whole round from that decision to its end, every seat standard: one playout.
void BM_FastRoundPlayout(benchmark::State& state) {
    AtDecision(state, false, 0, [&state](GameManagerScript& table, ComputerLevels&, GorlakPlayerScript&) {
        const FastRound start = FastRoundOfTable(table);
        RandomSource random(1);
        for (auto _ : state) {
            FastRound round = start;
            while (!round.IsOver()) round.Apply(ChooseStandardMove(round, random));
            benchmark::DoNotOptimize(round.PlaceOf(0));
        }
        state.SetItemsProcessed(state.iterations());
    });
}
BENCHMARK(BM_FastRoundPlayout)->Repetitions(3)->ReportAggregatesOnly(true);

void FastStandardDecision(benchmark::State& state, bool following, int turn) {
    AtDecision(state, following, turn,
               [&state](GameManagerScript& table, ComputerLevels&, GorlakPlayerScript&) {
                   const FastRound round = FastRoundOfTable(table);
                   RandomSource random(1);
                   for (auto _ : state) benchmark::DoNotOptimize(ChooseStandardMove(round, random));
               });
}
void BM_FastStandardDecisionFollowing(benchmark::State& state) { FastStandardDecision(state, true, 2); }
BENCHMARK(BM_FastStandardDecisionFollowing)->Repetitions(3)->ReportAggregatesOnly(true);
void BM_FastStandardDecisionLeading(benchmark::State& state) { FastStandardDecision(state, false, 2); }
BENCHMARK(BM_FastStandardDecisionLeading)->Repetitions(3)->ReportAggregatesOnly(true);

void ExpertDecision(benchmark::State& state, bool following, int turn) {
    AtDecision(state, following, turn,
               [&state](GameManagerScript&, ComputerLevels& levels, GorlakPlayerScript& seat) {
                   for (auto _ : state) benchmark::DoNotOptimize(levels.ExpertCards(seat));
               });
}
// The first lead of the round holds the most candidates and the longest playouts.
void BM_ExpertDecisionFirstLead(benchmark::State& state) { ExpertDecision(state, false, 0); }
BENCHMARK(BM_ExpertDecisionFirstLead)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
void BM_ExpertDecisionFollowing(benchmark::State& state) { ExpertDecision(state, true, 2); }
BENCHMARK(BM_ExpertDecisionFollowing)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
void BM_ExpertDecisionLeading(benchmark::State& state) { ExpertDecision(state, false, 2); }
BENCHMARK(BM_ExpertDecisionLeading)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace zenarch

BENCHMARK_MAIN();
