#pragma once

namespace CLI {
class App;
}

namespace zenarch::sim {

// `zenarch-sim game`: whole simulated games of computer players, their results, a summary
// of many games and a JSON Lines log of every event.
void AddGameCommand(CLI::App& app);

}  // namespace zenarch::sim
