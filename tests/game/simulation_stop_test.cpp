// A simulated game stopped from one of its events ends there, and the next game is whole.
#include <gtest/gtest.h>

#include "core/game_configuration.h"
#include "game/game_manager_script.h"
#include "platform/app_context.h"

namespace zenarch {
namespace {

constexpr int ROUNDS = 3;

// Stops the game at the end of trick `stopAt` of round 2 and counts what comes after.
struct StopAtTrick : GameEventListener {
    // Must be set before a game runs, since Seen() reads it at every event.
    GameManagerScript* table = nullptr;
    int stopAt = 0;
    int round = 0;
    int trick = 0;
    int eventsAfterStop = 0;
    int games = 0;
    void OnTrickStart(int r, int index, int) override {
        round = r;
        trick = index;
        Seen();
    }
    void OnPlay(int, const CardList&) override { Seen(); }
    void OnPass(int) override { Seen(); }
    void OnRoundEnd(int, const std::vector<int>&) override { Seen(); }
    void OnGameEnd(const std::vector<int>&, const std::vector<int>&) override {
        Seen();
        ++games;
    }
    void OnTrickEnd(int) override {
        // Counted before the stop is asked for, so the event that stops the game is not itself one
        // that came after.
        Seen();
        // stopAt 0 lets a game run to its end.
        if (round == 2 && trick == stopAt && stopAt > 0) table->StopSimulation();
    }
    void Seen() { eventsAfterStop += table->SimulationStopped() ? 1 : 0; }
};

TEST(SimulationStop, EndsTheGameAtTheEventAndTheNextGameIsWhole) {
    AppContext context(AppPaths{}, 7);
    AppContext::Scope active(context);
    GameConfiguration::Setup(4, ROUNDS);
    Rules::Current() = RuleFlags{true, false, true, true};
    GameManagerScript& table = context.Get<GameManagerScript>();
    table.SetupSimulationSeats();
    StopAtTrick listener;
    listener.table = &table;
    listener.stopAt = 3;
    table.SetEventListener(&listener);

    // The stop falls in round 2, so only round 1 has scores to return.
    EXPECT_EQ(table.SimulateGame().size(), 1u);
    EXPECT_TRUE(table.SimulationStopped());
    EXPECT_FALSE(table.IsGameSimulation());
    EXPECT_EQ(listener.eventsAfterStop, 0);
    EXPECT_EQ(listener.games, 0);

    // The same table and listener play on without a stop. All three rounds are scored, and games
    // reaches 1 because the stopped game never reported an end.
    listener.stopAt = 0;
    EXPECT_EQ(table.SimulateGame().size(), static_cast<std::size_t>(ROUNDS));
    EXPECT_FALSE(table.SimulationStopped());
    EXPECT_EQ(listener.games, 1);
}

}  // namespace
}  // namespace zenarch
