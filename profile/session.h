#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zenarch {

class AppContext;

// Flags that live as long as the running app and are never stored. One set per app context:
//
//     if (!Session::Current(context).WasInitialized) ...
class Session {
public:
    // Set when the splash screen is left; until then the next start of the menus runs the
    // one-time start-up.
    bool WasInitialized = false;
    // The rating prompt has been shown by this run of the game.
    bool WasRatingAsked = false;
    // The menu to open instead of the main menu next time the menus are entered (a
    // `GorlakMenuManagerScript::Menus` value); cleared when used.
    std::optional<int> TargetMenu;
    // Which avatar the avatar editor works on: 0 the player's, i + 1 the computer player of
    // names entry i.
    std::int32_t AvatarToEdit = 0;
    // The next offline game resumes the saved one.
    bool LoadExistingGame = false;
    // Set by a table as it hands over to the menus, which then open without the splash.
    bool IsBackFromGame = false;
    // When not empty, used instead of the network configuration version to connect.
    std::string DebugNetworkConfig;
    // Development: the game state and multiplayer state (`GameManagerScript::GameState`,
    // `GameManagerScript::MultiPlayerState` values) at which a table rehearses a
    // disconnection.
    std::optional<int> DebugDisconnectedGameState;
    std::optional<int> DebugDisconnectedMultiPlayerState;

    // The context's session.
    static Session& Current(AppContext& context);
};

}  // namespace zenarch
