#pragma once

#include "profile/kovo_player.h"

namespace zenarch {

class AppContext;

// How the profile is kept in the preferences store: the keys, their order and their texts.
// Every key is listed in docs/preferences-keys.md. A value that does not have its form is
// skipped with a log line while everything else loads, and is left as it is in the store
// until the player changes that part of the profile.
class KovoPlayerStorage {
public:
    static constexpr const char* MATCH_COUNT_KEY = "KovoMatchCount";
    static constexpr const char* NAME_KEY = "KovoName";
    static constexpr const char* COMPETITION_RESULTS_KEY = "CompetitionsResults";
    static constexpr const char* TROPHIES_KEY = "TournamentTrophies";
    static constexpr const char* LAST_LOGIN_KEY = "LastLogin";
    static constexpr const char* UNLOCKED_SENTENCES_KEY = "UnlockedChatKey";
    static constexpr const char* WARNED_MULTIPLAYER_KEY = "PlayerAlreadyWarnedMultiplayer";
    static constexpr const char* V1_UPGRADE_KEY = "WasV1UpgradeHandled";
    static constexpr const char* SEASON_PROGRESS_KEY = "KSRP";
    // Kept by this game only: the parts of the profile a former version did not store.
    static constexpr const char* SEX_KEY = "KovoSex";
    static constexpr const char* AVATAR_KEY = "KovoAvatar";
    static constexpr const char* UNLOCKED_ITEMS_KEY = "KovoUnlockedItems";
    static constexpr const char* REVEALED_ITEMS_KEY = "KovoRevealedItems";

    // The profile the store holds, or a new one when it holds none. An existing profile
    // without a stored sex or avatar gets a sex drawn once and its default avatar, both
    // written to the store at once so that every later launch sees the same face.
    static KovoPlayer Read(AppContext& context);
    // Every key in order, then a flush. False when the store could not be written.
    static bool Write(KovoPlayer& player, AppContext& context);

    // The stored texts, shared by Write and by the fallbacks of Read.
    static std::string ResultsText(const std::array<std::int32_t, 4>& results);
    static std::string TrophiesText(const std::optional<std::vector<TournamentTrophy>>& trophies);
    static std::string SentencesText(const std::vector<std::int32_t>& sentences);
    static std::string ItemsText(const std::vector<std::string>& items);
};

}  // namespace zenarch
