// The simulated part of a tournament: the 9 tables of an international round that are not
// the player's, as the table's next step plays them (one a frame: each must stay far inside
// a 33 ms frame), and a whole international tournament of 10 rounds, every table simulated
// (100 games), as `zenarch-sim tournament --level international` plays it.
#include <benchmark/benchmark.h>

#include "core/rules.h"
#include "game/game_manager_script.h"
#include "platform/app_context.h"
#include "profile/kovo_player.h"
#include "tournament/tournament_progress.h"

namespace zenarch {
namespace {

struct InternationalTournament {
    AppContext context{AppPaths{}, 1};
    AppContext::Scope active{context};
    GameManagerScript& table = context.Get<GameManagerScript>();

    InternationalTournament() {
        KovoPlayer::Current().Name = "Player";
        Rules::Current() = RuleFlags{true, false, false, false};
        Form();
        table.SetupSimulationSeats();
    }
    void Form() { TournamentProgress::StartNew(TournamentCompetition::INTERNATIONAL); }
};

void BM_InternationalRoundOtherTables(benchmark::State& state) {
    InternationalTournament tournament;
    TournoiManagerScript& manager = TournoiManagerScript::Instance();
    const int human = manager.HumanPlayerTableIndex();
    for (auto _ : state) {
        state.PauseTiming();
        tournament.Form();
        state.ResumeTiming();
        for (int t = 0; t < manager.TableCount; ++t)
            if (t != human) manager.ProcessTableResult(t, tournament.table.SimulateGame());
    }
}
BENCHMARK(BM_InternationalRoundOtherTables)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_WholeInternationalTournament(benchmark::State& state) {
    InternationalTournament tournament;
    TournoiManagerScript& manager = TournoiManagerScript::Instance();
    for (auto _ : state) {
        state.PauseTiming();
        tournament.Form();
        state.ResumeTiming();
        // The rounds in memory: the storage of each round is not what is measured here.
        while (manager.CurrentRound() < manager.TotalRounds()) {
            TournamentProgress::SimulateUnplayedTables(tournament.table);
            TournoiGameData& record = TournoiGameData::Current();
            record.CurrentRoundIndex += 1;
            record.Tables = TournoiManagerScript::RotatedTables(record.Tables);
        }
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_WholeInternationalTournament)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace zenarch

BENCHMARK_MAIN();
