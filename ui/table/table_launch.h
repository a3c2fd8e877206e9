#pragma once

#include <optional>
#include <string>

#include "game/game_save.h"
#include "profile/settings.h"

namespace zenarch {

class AppContext;

// What `zenarch --table` asks for: an offline table opened directly, before the menus lead
// there, with the player's stored settings unless told otherwise.
struct TableLaunch {
    // The tables a saved game can come from, so that every launch's save can be resumed.
    static constexpr int MIN_PLAYERS = GameSave::MIN_PLAYERS;
    static constexpr int MAX_PLAYERS = Settings::MAX_PLAYERS;
    static constexpr int MAX_ROUNDS = GameSave::MAX_ROUNDS;

    int players = 4;
    int rounds = 5;
    // Continue the quick-play game saved in the data folder, as the menus' continue does.
    bool resume = false;
    // The computer plays the human's seat too (the developers' fast play): for watching a
    // game go by, and for pictures of its later steps.
    bool autoplay = false;
    std::optional<Settings::SPEED> speed;
    std::optional<Settings::INTERFACE_SCALE> cardSize;
    // The computer players' level: true for the expert.
    std::optional<bool> expert;

    // "slow", "medium", "fast"; the card size as the options screen shows it: "100" … "20".
    static std::optional<Settings::SPEED> SpeedFromName(const std::string& name);
    static std::optional<Settings::INTERFACE_SCALE> CardSizeFromPercent(const std::string& percent);
    // "standard" or "expert": whether the computer players are experts.
    static std::optional<bool> ExpertFromLevelName(const std::string& name);
};

// Reads the stored settings, applies the launch's choices for this run only (nothing is
// stored) and sets up the game the table scene will start. False, with the reason in
// `error`, for a count out of range.
bool PrepareOfflineTable(AppContext& context, const TableLaunch& launch, std::string* error);

}  // namespace zenarch
