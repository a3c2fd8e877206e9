#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "core/rules.h"
#include "game/game_log_writer.h"
#include "platform/app_context.h"
#include "platform/app_options.h"
#include "tools/sim/stall_guard.h"

namespace zenarch {
class GameManagerScript;
}

namespace zenarch::sim {

struct SimTableSetup {
    int players = 4;
    int rounds = 5;
    RuleFlags rules;
};

// A table of computer players in a context of its own, playing whole games from chosen
// seeds. The game of a seed is the same whichever games the table played before, so a
// game of any run replays alone. Every game is watched by a StallGuard: a game that goes
// round the table without moving on is stopped rather than played without end.
class SimTable {
public:
    // Null, after a message on `errors`, when the shared options could not be applied.
    static std::unique_ptr<SimTable> Make(const AppOptions& shared, const SimTableSetup& setup,
                                          std::ostream& errors);

    // Plays the game of `seed`; `log`, when given, receives its events from its first line
    // on. False when the game was stopped by the guard.
    bool Play(std::uint64_t seed, GameLogWriter* log);

    AppContext& Context() { return *m_context; }
    GameManagerScript& Table() { return *m_table; }
    const GameManagerScript& Table() const { return *m_table; }
    // What the table tells: the guard, which passes each event on to the game's log. A
    // listener put between the table and the guard passes them on to this.
    GameEventListener* Listener() { return &m_guard; }
    const SimTableSetup& Setup() const { return m_setup; }
    const StallGuard& Guard() const { return m_guard; }
    // "the game of seed 12571 (3 players, rules: revolution) went round the table ...".
    std::string StallMessage(std::uint64_t seed) const;

private:
    SimTable(std::unique_ptr<AppContext> context, const SimTableSetup& setup);

    std::unique_ptr<AppContext> m_context;
    SimTableSetup m_setup;
    GameManagerScript* m_table;
    StallGuard m_guard;
};

}  // namespace zenarch::sim
