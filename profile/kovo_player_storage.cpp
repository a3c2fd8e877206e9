/*
 * Moves a KovoPlayer between memory and the preferences store. Reading hands an empty record to
 * KovoPlayerReader, which fills it in place. Writing turns the parts of the record into integers
 * or texts and passes them through the record's own m_unreadKeys, so a profile should be saved
 * from the record that was loaded: a fresh one would not know which stored values could not be
 * read.
 */
#include "profile/kovo_player_storage.h"

#include "core/text_pieces.h"
#include "platform/app_context.h"
#include "profile/kovo_player_reader.h"

namespace zenarch {

KovoPlayer KovoPlayerStorage::Read(AppContext& context) {
    KovoPlayer player;
    KovoPlayerReader(context, player).ReadAll();
    return player;
}

bool KovoPlayerStorage::Write(KovoPlayer& player, AppContext& context) {
    PreferencesStore& store = context.Preferences();
    UnreadKeys& keys = player.m_unreadKeys;
    keys.WriteInt(store, MATCH_COUNT_KEY, player.TotalMatchPlayed);
    keys.WriteString(store, NAME_KEY, player.Name);
    keys.WriteString(store, COMPETITION_RESULTS_KEY, ResultsText(player.BestCompetitionResults));
    keys.WriteString(store, TROPHIES_KEY, TrophiesText(player.WonTrophies));
    keys.WriteString(store, LAST_LOGIN_KEY, player.LastLoginDate.ToStoredString());
    keys.WriteString(store, UNLOCKED_SENTENCES_KEY, SentencesText(player.UnlockedSentences));
    keys.WriteInt(store, WARNED_MULTIPLAYER_KEY, player.DidPlayerAlreadyWarnedMultiplayer ? 1 : 0);
    keys.WriteInt(store, V1_UPGRADE_KEY, player.WasV1UpgradeHandled ? 1 : 0);
    keys.WriteInt(store, SEASON_PROGRESS_KEY, player.SeasonTotalProgress);
    // Sex is stored as its enumerator's number, so renumbering that enumeration changes what saved
    // profiles mean.
    keys.WriteInt(store, SEX_KEY, static_cast<int>(player.Sex));
    keys.WriteString(store, AVATAR_KEY, player.Avatar.ToSaveString());
    keys.WriteString(store, UNLOCKED_ITEMS_KEY, ItemsText(player.UnlockedItems));
    keys.WriteString(store, REVEALED_ITEMS_KEY, ItemsText(player.RevealedItems));
    // One flush covers all the keys set above; a failure is logged and reported to the caller,
    // with no retry here.
    if (store.Flush()) return true;
    context.Log().Write("Could not write the profile to the preferences store");
    return false;
}

std::string KovoPlayerStorage::ResultsText(const std::array<std::int32_t, 4>& results) {
    return JoinEachFollowedBy(results, ',', [](std::int32_t value) { return std::to_string(value); });
}

std::string KovoPlayerStorage::TrophiesText(const std::optional<std::vector<TournamentTrophy>>& trophies) {
    // An absent list must be caught before it is dereferenced; its key is still written, with an
    // empty text.
    if (!trophies) return "";
    return JoinEachFollowedBy(*trophies, ';',
                              [](const TournamentTrophy& trophy) { return trophy.ToSaveString(); });
}

std::string KovoPlayerStorage::SentencesText(const std::vector<std::int32_t>& sentences) {
    return JoinEachFollowedBy(sentences, ';', [](std::int32_t index) { return std::to_string(index); });
}

std::string KovoPlayerStorage::ItemsText(const std::vector<std::string>& items) {
    return JoinEachFollowedBy(items, ';', [](const std::string& id) { return id; });
}

}  // namespace zenarch
