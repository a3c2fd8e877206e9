#include "ui/menus/developer_commands.h"

#include <array>

#include "game/game_state.h"
#include "platform/app_context.h"
#include "profile/session.h"
#include "profile/settings.h"

namespace zenarch {
namespace {

struct SwitchCommand {
    const char* name;
    bool Settings::*field;
    const char* onMessage;
    const char* offMessage;
};

// The messages are the developers' own and are shown as written, in every language.
constexpr std::array<SwitchCommand, 5> SWITCH_COMMANDS = {{
    {"#logo", &Settings::ShowDisconnectLogo, "Show Disconnect logo activated",
     "Show Disconnect logo disactivated"},
    {"#fastplay", &Settings::DebugFastPlay, "Fast Play activated", "Fast Play desactivated"},
    {"#lobby", &Settings::DebugFastLobby, "Instant lobby activated", "Instant lobby desactivated"},
    {"#exchange", &Settings::DebugFastExchange, "Fast Exchange activated", "Fast Exchange desactivated"},
    {"#scores", &Settings::DebugFastScores, "Instant Score activated", "Instant Score desactivated"},
}};

// The name field holds 12 characters: a longer state name is typed as its first 12.
constexpr std::size_t STATE_NAME_PREFIX = 12;
constexpr int GAME_STATE_COUNT = static_cast<int>(GameState::DISCONNECTED) + 1;

std::optional<GameState> GameStateNamed(const std::string& text) {
    for (int value = 0; value < GAME_STATE_COUNT; ++value) {
        const std::string name = GameStateName(static_cast<GameState>(value));
        if (text == name || (name.size() > STATE_NAME_PREFIX && text == name.substr(0, STATE_NAME_PREFIX)))
            return static_cast<GameState>(value);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> RunDeveloperCommand(AppContext& context, const std::string& text) {
    AppContext::Scope active(context);
    for (const SwitchCommand& command : SWITCH_COMMANDS) {
        if (text != command.name) continue;
        bool& value = Settings::Current(AppContext::Active()).*command.field;
        value = !value;
        return std::string(value ? command.onMessage : command.offMessage);
    }
    const std::string prefix = NET_CONFIG_COMMAND_PREFIX;
    if (text.size() > prefix.size() && text.compare(0, prefix.size(), prefix) == 0) {
        const std::string version = text.substr(prefix.size());
        Session::Current(AppContext::Active()).DebugNetworkConfig = version;
        return "Net config redefine in version : " + version;
    }
    // Development builds only: a table state's name picks where the next table rehearses a
    // disconnection. (The multiplayer states join this when the online table exists.)
    if (ZENARCH_DEV_BUILD) {
        if (const auto state = GameStateNamed(text)) {
            Session::Current(AppContext::Active()).DebugDisconnectedGameState = static_cast<int>(*state);
            return std::string("Disconnection rehearsed at game state ") + GameStateName(*state);
        }
    }
    return std::nullopt;
}

}  // namespace zenarch
