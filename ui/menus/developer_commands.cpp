#include "ui/menus/developer_commands.h"

#include <array>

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

}  // namespace

std::optional<std::string> RunDeveloperCommand(AppContext& context, const std::string& text) {
    AppContext::Scope active(context);
    for (const SwitchCommand& command : SWITCH_COMMANDS) {
        if (text != command.name) continue;
        bool& value = Settings::Current().*command.field;
        value = !value;
        return std::string(value ? command.onMessage : command.offMessage);
    }
    const std::string prefix = NET_CONFIG_COMMAND_PREFIX;
    if (text.size() > prefix.size() && text.compare(0, prefix.size(), prefix) == 0) {
        const std::string version = text.substr(prefix.size());
        Session::Current().DebugNetworkConfig = version;
        return "Net config redefine in version : " + version;
    }
    return std::nullopt;
}

}  // namespace zenarch
