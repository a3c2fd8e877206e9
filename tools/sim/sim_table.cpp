/*
 * Plays whole games without a display, one seed at a time, on a table kept between games. Make
 * prepares the context, the constructor sets up the configuration, rules and seats, and Play runs
 * a game to its end or until the guard stops it.
 */
#include "tools/sim/sim_table.h"

#include <fmt/core.h>

#include "core/game_configuration.h"
#include "game/game_manager_script.h"
#include "tools/sim/commands.h"

namespace zenarch::sim {

std::unique_ptr<SimTable> SimTable::Make(const AppOptions& shared, const SimTableSetup& setup,
                                         std::ostream& errors) {
    std::unique_ptr<AppContext> context = MakeSimContext(shared, errors);
    if (!context) return nullptr;
    return std::unique_ptr<SimTable>(new SimTable(std::move(context), setup));
}

// The guard's callback reads m_table when it is called, so the null it has here is replaced before
// a game can stall.
SimTable::SimTable(std::unique_ptr<AppContext> context, const SimTableSetup& setup)
    : m_context(std::move(context)),
      m_setup(setup),
      m_table(nullptr),
      m_guard(nullptr, [this] { m_table->StopSimulation(); }) {
    GameConfiguration::Setup(setup.players, setup.rounds);
    Rules::Current() = setup.rules;
    m_table = &m_context->Get<GameManagerScript>();
    // The seats' players draw from the random source: made before any game is seeded.
    m_table->SetupSimulationSeats();
    m_table->SetEventListener(&m_guard);
}

bool SimTable::Play(std::uint64_t seed, GameLogWriter* log) {
    // The context is activated again since another may have become active between games. Seeding,
    // clearing the guard and writing the game's opening line all come before the first event.
    m_context->Activate();
    m_context->Random().Seed(seed);
    m_guard.Reset(log);
    if (log) log->WriteGame(m_setup.players, m_setup.rounds, seed, m_setup.rules);
    m_table->SimulateGame();
    return !m_guard.Stalled();
}

std::string SimTable::StallMessage(std::uint64_t seed) const {
    return fmt::format(
        "the game of seed {} ({} players, {} rounds, rules: {}) stopped in round {}, trick {}: "
        "{} tricks in a row ended with no card laid, the table went round without moving on",
        seed, m_setup.players, m_setup.rounds, RulesText(m_setup.rules), m_guard.StallRound(),
        m_guard.StallTrick(), StallGuard::EMPTY_TRICKS_IN_A_ROW);
}

}  // namespace zenarch::sim
