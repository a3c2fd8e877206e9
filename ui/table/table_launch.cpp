/*
 * Turns launch option words into settings values and readies an offline game from them. The three
 * parsers match exact spellings and return nullopt for anything else, which leaves the reaction to
 * a bad word to their caller. PrepareOfflineTable checks both counts before it touches any state,
 * so a refused launch leaves settings and session as they were.
 */
#include "ui/table/table_launch.h"

#include <array>
#include <utility>

#include "core/game_configuration.h"
#include "platform/app_context.h"
#include "profile/session.h"

namespace zenarch {

std::optional<Settings::SPEED> TableLaunch::SpeedFromName(const std::string& name) {
    using S = Settings::SPEED;
    constexpr std::array<std::pair<const char*, S>, 3> NAMES{
        {{"slow", S::SLOW}, {"medium", S::MEDIUM}, {"fast", S::FAST}}};
    for (const auto& [text, speed] : NAMES)
        if (name == text) return speed;
    return std::nullopt;
}

std::optional<Settings::INTERFACE_SCALE> TableLaunch::CardSizeFromPercent(const std::string& percent) {
    using I = Settings::INTERFACE_SCALE;
    // Percentages are compared as text: "80" gives MEDIUM, while "080" or "80%" gives nullopt.
    constexpr std::array<std::pair<const char*, I>, 5> SIZES{
        {{"100", I::LARGE}, {"80", I::MEDIUM}, {"60", I::SMALL}, {"40", I::XSMALL}, {"20", I::XXSMALL}}};
    for (const auto& [text, size] : SIZES)
        if (percent == text) return size;
    return std::nullopt;
}

std::optional<bool> TableLaunch::ExpertFromLevelName(const std::string& name) {
    if (name == "standard") return false;
    if (name == "expert") return true;
    return std::nullopt;
}

bool PrepareOfflineTable(AppContext& context, const TableLaunch& launch, std::string* error) {
    if (launch.players < TableLaunch::MIN_PLAYERS || launch.players > TableLaunch::MAX_PLAYERS) {
        if (error) *error = "a table has 3 to 7 players";
        return false;
    }
    if (launch.rounds < 1 || launch.rounds > TableLaunch::MAX_ROUNDS) {
        if (error) *error = "a game has 1 to 100 rounds";
        return false;
    }
    // The scope stays open until the return, around all the static calls below. Loading comes
    // first so that the launch's choices land on top of the stored settings.
    AppContext::Scope active(context);
    Settings::Load();
    Settings& settings = Settings::Current();
    Settings::HoldForThisRun({launch.speed, launch.cardSize, launch.expert});
    // Without autoplay the flag keeps the value it already had.
    if (launch.autoplay) settings.DebugFastPlay = true;
    GameConfiguration::Setup(launch.players, launch.rounds);
    Session::Current().LoadExistingGame = launch.resume;
    return true;
}

}  // namespace zenarch
