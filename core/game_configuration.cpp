/*
 * Fills in the settings of the requested game and logs them. Each set-up method only chooses a
 * player count, a round limit and a type, then hands them to Apply, which writes the fields and
 * reports the event.
 */
#include "core/game_configuration.h"

#include <string>

namespace zenarch {

void GameConfiguration::Setup(std::int32_t nbPlayers, std::int32_t roundNumber, DiagnosticLog& log) {
    Apply(nbPlayers, roundNumber, OFFLINE, log);
}

void GameConfiguration::Setup(const GameConfiguration& config, DiagnosticLog& log) {
    // Only the two counts are taken; the record's own type and expert flag are ignored.
    Apply(config.NbPlayers, config.GameLimit, OFFLINE, log);
}

void GameConfiguration::SetupOnline(GAME_TYPE type, DiagnosticLog& log) { Apply(4, 5, type, log); }

void GameConfiguration::SetupTournament(DiagnosticLog& log) { Apply(4, 5, TOURNAMENT, log); }

void GameConfiguration::SetupDailyDeal(DiagnosticLog& log) { Apply(4, 4, DAILY_DEAL, log); }

const char* GameConfiguration::TypeName(GAME_TYPE type) {
    switch (type) {
        case OFFLINE:
            return "OFFLINE";
        case ONLINE_CASUAL:
            return "ONLINE_CASUAL";
        case ONLINE_RANKED:
            return "ONLINE_RANKED";
        case TOURNAMENT:
            return "TOURNAMENT";
        case DAILY_DEAL:
            return "DAILY_DEAL";
    }
    // Reached only for a number outside the enum. The switch has no default, so compilers can warn
    // when a new type lacks a case.
    return "UNKNOWN";
}

void GameConfiguration::Apply(std::int32_t nbPlayers, std::int32_t gameLimit, GAME_TYPE type,
                              DiagnosticLog& log) {
    // ExpertComputers is not touched here and keeps its earlier value through every set-up.
    NbPlayers = nbPlayers;
    GameLimit = gameLimit;
    GameType = type;
    log.UsageEvent("GameSetup", {{"count", std::to_string(nbPlayers)},
                                 {"limit", std::to_string(gameLimit)},
                                 {"type", TypeName(type)}});
}

}  // namespace zenarch
