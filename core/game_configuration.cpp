#include "core/game_configuration.h"

#include <string>

#include "platform/app_context.h"

namespace zenarch {

GameConfiguration& GameConfiguration::Current() { return AppContext::Active().Get<GameConfiguration>(); }

bool GameConfiguration::WasInitialized() { return AppContext::Active().Has<GameConfiguration>(); }

void GameConfiguration::Setup(std::int32_t nbPlayers, std::int32_t roundNumber) {
    Apply(nbPlayers, roundNumber, OFFLINE);
}

void GameConfiguration::Setup(const GameConfiguration& config) {
    Apply(config.NbPlayers, config.GameLimit, OFFLINE);
}

void GameConfiguration::SetupOnline(GAME_TYPE type) { Apply(4, 5, type); }

void GameConfiguration::SetupTournament() { Apply(4, 5, TOURNAMENT); }

void GameConfiguration::SetupDailyDeal() { Apply(4, 4, DAILY_DEAL); }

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
    return "UNKNOWN";
}

void GameConfiguration::Apply(std::int32_t nbPlayers, std::int32_t gameLimit, GAME_TYPE type) {
    GameConfiguration& current = Current();
    current.NbPlayers = nbPlayers;
    current.GameLimit = gameLimit;
    current.GameType = type;
    AppContext::Active().Log().UsageEvent("GameSetup", {{"count", std::to_string(nbPlayers)},
                                                        {"limit", std::to_string(gameLimit)},
                                                        {"type", TypeName(type)}});
}

}  // namespace zenarch
