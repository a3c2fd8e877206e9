#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "avatar/kovo_player_avatar.h"
#include "avatar/kovo_player_item.h"
#include "profile/login_date.h"
#include "profile/tournament_trophy.h"
#include "profile/unread_keys.h"

namespace zenarch {

// The profile of the person using the device, and the plain identity record (name, sex,
// avatar) of everyone else at a table. The current profile of an app is loaded from the
// preferences store on first use and written back by Save after every change.
class KovoPlayer {
public:
    using PlayerSex = zenarch::PlayerSex;

    static constexpr const char* TOKENNAME = "Tokens";
    static constexpr int SEASON_MAX_RANK = 21;
    static constexpr std::string_view ValidUsernameChars =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
        "ÀÂÄÇÈÉÊËÌÍÎÏÒÓÔÖÙÚÛÜàáâãäæçèéêëìíîïòóôõöùúûü";
    static constexpr const char* DefaultMaleAvatarString = KovoPlayerAvatar::DefaultMaleAvatarString;
    static constexpr const char* DefaultFemaleAvatarString = KovoPlayerAvatar::DefaultFemaleAvatarString;

    static const std::vector<std::string_view> DEFAULT_PLAYERS_MALE_NAMES_EN;
    static const std::vector<std::string_view> DEFAULT_PLAYERS_FEMALE_NAMES_EN;
    static const std::vector<std::string_view> DEFAULT_PLAYERS_MALE_NAMES_FR;
    static const std::vector<std::string_view> DEFAULT_PLAYERS_FEMALE_NAMES_FR;
    // The preset sentences of the in-game chat, the same in every language. 0 to 5 are
    // free; the others once bought (UnlockedSentences).
    static constexpr std::size_t CHAT_SENTENCE_COUNT = 24;
    static const std::array<std::string_view, CHAT_SENTENCE_COUNT> ChatSentences;

    std::string Name;
    KovoPlayerAvatar Avatar;
    std::int32_t TotalMatchPlayed = 0;
    std::int32_t SeasonTotalProgress = 0;
    PlayerSex Sex = PlayerSex::Male;
    std::vector<std::string> UnlockedItems;  // export identifiers of owned avatar items
    std::vector<std::string> RevealedItems;  // export identifiers of revealed surprise items
    // The best final position per competition (1 for a win), 0 when never finished.
    std::array<std::int32_t, 4> BestCompetitionResults{};
    // Absent until the first trophy when the stored profile has none.
    std::optional<std::vector<TournamentTrophy>> WonTrophies;
    LoginDate LastLoginDate = LoginDate::MinValue();
    bool DidPlayerAlreadyWarnedMultiplayer = false;
    bool WasV1UpgradeHandled = false;
    std::vector<std::int32_t> UnlockedSentences;  // indexes into ChatSentences

    // The current profile of the active app, loaded on first use.
    static KovoPlayer& Current();
    static bool HasCurrent();
    // Reads the current profile from the store again (the same object takes the new values,
    // so references to it stay good).
    static KovoPlayer& Load();
    // Writes the current profile and flushes the store. False when there is no current
    // profile ("Kovo Player instance not initialized") or the store could not be written.
    static bool Save();

    static std::string GetRandomName();
    static std::string GetRandomName(PlayerSex sex);
    // A random name that is none of `taken`: the first draw is GetRandomName's, so a table
    // without a clash draws as it always did; a clash draws again, a bounded number of times,
    // then takes the first free name of the lists.
    static std::string GetRandomNameOtherThan(const std::vector<std::string>& taken);
    // 3 to 12 characters, each one of ValidUsernameChars.
    static bool IsUsername(std::string_view name);
    static KovoPlayerAvatar DefaultAvatar(PlayerSex sex);

    // The token balance of TOKENNAME, through the token store.
    static int TokensCount();
    static void AddTokens(int amount);
    static bool TryUseTokens(int amount);
    // The starting gift: adds INITIAL_TOKEN_AMOUNT and records in the settings that it was
    // given.
    static void GrantInitialTokens();
    // The balance kept by a former version of the game; there is none on this platform.
    static int LegacyTokensCount() { return -1; }
    // Run when the splash screen starts: takes over the former version's balance once and
    // records it in the profile. With no former balance nothing changes, and the next start
    // looks again.
    static void TakeOverLegacyTokens();

    // Appends the trophy and saves, unless one of the same class, level and place was won.
    void UnlockTrophy(const TournamentTrophy& trophy);
    bool IsItemUnlocked(const std::string& exportId) const;
    bool IsItemRevealed(const std::string& exportId) const;
    void UnlockItem(KovoPlayerItem& item);
    // Pays the item's price and unlocks it, both in one write of the store; false (and
    // nothing changed) when the balance is short.
    bool BuyItem(KovoPlayerItem& item);
    void RevealItem(KovoPlayerItem& item);

    int GetSeasonRank() const;
    int GetSeasonRankProgress() const;
    // (rank, progress within the rank) for any total of season points.
    static std::pair<int, int> GetSeasonRankAndRankProgressFromTotalProgress(int totalProgress);

private:
    friend class KovoPlayerStorage;
    friend class KovoPlayerReader;
    // Stored values this build could not read, left untouched by Save until changed.
    UnreadKeys m_unreadKeys;
};

}  // namespace zenarch
