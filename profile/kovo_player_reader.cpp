/*
 * Fills a KovoPlayer from the preferences store, or gives it a drawn sex and default avatar when
 * the store holds none of the profile's keys. Int, Count and Text fetch a value of the right kind
 * and report one that is not, while the Read methods check its content. What cannot be read is
 * noted in DamageNotice for the player's message and remembered in the profile's m_unreadKeys,
 * beside the stored form of the value memory holds instead. The store itself is written only for a
 * missing sex or avatar.
 */
#include "profile/kovo_player_reader.h"

#include "core/text_pieces.h"
#include "platform/app_context.h"
#include "profile/damage_notice.h"
#include "profile/kovo_player_storage.h"

namespace zenarch {
namespace {

using Storage = KovoPlayerStorage;

// A key that ReadAll reads belongs in this list too: a store holding only an unlisted key would be
// taken for a new profile and the key never read.
constexpr const char* kProfileKeys[] = {Storage::MATCH_COUNT_KEY,
                                        Storage::NAME_KEY,
                                        Storage::COMPETITION_RESULTS_KEY,
                                        Storage::TROPHIES_KEY,
                                        Storage::LAST_LOGIN_KEY,
                                        Storage::UNLOCKED_SENTENCES_KEY,
                                        Storage::WARNED_MULTIPLAYER_KEY,
                                        Storage::V1_UPGRADE_KEY,
                                        Storage::SEASON_PROGRESS_KEY,
                                        Storage::SEX_KEY,
                                        Storage::AVATAR_KEY,
                                        Storage::UNLOCKED_ITEMS_KEY,
                                        Storage::REVEALED_ITEMS_KEY};

bool IsSentenceIndex(std::int32_t index) {
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    return index >= 0 && static_cast<std::size_t>(index) < KovoPlayer::CHAT_SENTENCE_COUNT;
}

}  // namespace

KovoPlayerReader::KovoPlayerReader(AppContext& context, KovoPlayer& player)
    : m_context(context), m_store(context.Preferences()), m_player(player) {}

// The name marks a stored profile. A store that lost the name but kept other parts of the
// profile (a damaged file) is read too: the player chooses a name again and keeps the rest.
bool KovoPlayerReader::StoreHoldsProfile() const {
    for (const char* key : kProfileKeys)
        if (m_store.HasKey(key)) return true;
    return false;
}

// The profile passed in must be a fresh one: sentences and items are appended to its lists, and
// several missing keys leave their field as it is.
void KovoPlayerReader::ReadAll() {
    if (!StoreHoldsProfile()) {
        ReadNewProfile();
        return;
    }
    ReadCounters();
    ReadCompetitionResults();
    ReadTrophies();
    ReadLastLogin();
    ReadSentences();
    ReadFlags();
    ReadSexAndAvatar();
    ReadItems(Storage::UNLOCKED_ITEMS_KEY, m_player.UnlockedItems);
    ReadItems(Storage::REVEALED_ITEMS_KEY, m_player.RevealedItems);
}

// Nothing is written for a new profile: it is stored when the player chooses a name.
void KovoPlayerReader::ReadNewProfile() {
    // The sex comes first because the default avatar depends on it.
    m_player.Sex = DrawSex();
    m_player.Avatar = KovoPlayer::DefaultAvatar(m_player.Sex);
}

void KovoPlayerReader::ReadCounters() {
    m_player.TotalMatchPlayed = Count(Storage::MATCH_COUNT_KEY).value_or(0);
    m_player.Name = Text(Storage::NAME_KEY, "").value_or("");
}

void KovoPlayerReader::ReadCompetitionResults() {
    // The stored form of four zero results, which is what memory keeps if the value turns out
    // unreadable.
    const std::string zeros = Storage::ResultsText({});
    const auto text = Text(Storage::COMPETITION_RESULTS_KEY, zeros);
    if (!text) return;
    const auto pieces = SplitDroppingEmpty(*text, ',');
    std::array<std::int32_t, 4> results{};
    // The place of a number tells its competition, so a bad piece cannot be skipped as in the
    // other lists: the whole value is refused. "3,1" gives 3, 1, 0, 0, while "3,x,2,1" or a fifth
    // number leaves all results at 0. The local array keeps a half-read value out of the profile.
    bool wellFormed = pieces.size() <= results.size();
    for (std::size_t i = 0; wellFormed && i < pieces.size(); ++i) {
        const auto value = ParseInt32(pieces[i]);
        wellFormed = value && *value >= 0;
        if (wellFormed) results[i] = *value;
    }
    if (!wellFormed) {
        Unreadable(Storage::COMPETITION_RESULTS_KEY, *text, zeros);
        return;
    }
    m_player.BestCompetitionResults = results;
}

// A trophy that cannot be read is skipped; the others are kept.
void KovoPlayerReader::ReadTrophies() {
    const auto text = Text(Storage::TROPHIES_KEY, "");
    if (!text) return;
    std::vector<TournamentTrophy> trophies;
    bool damaged = false;
    for (const auto piece : SplitDroppingEmpty(*text, ';')) {
        if (auto trophy = TournamentTrophy::FromString(piece)) {
            trophies.push_back(std::move(*trophy));
        } else {
            damaged = true;
            m_context.Get<DamageNotice>().NoteUnreadValue(Storage::TROPHIES_KEY, piece);
        }
    }
    // Set even when no trophy could be read, so the list is absent only if the key is missing or
    // of the wrong kind.
    m_player.WonTrophies = std::move(trophies);
    // Remembered after the loop, because the text has to describe the complete list of trophies
    // that were kept.
    if (damaged)
        m_player.m_unreadKeys.Remember(Storage::TROPHIES_KEY, Storage::TrophiesText(m_player.WonTrophies));
}

void KovoPlayerReader::ReadLastLogin() {
    if (!m_store.HasKey(Storage::LAST_LOGIN_KEY)) return;  // stays the smallest date
    // Taken once, so the date in memory and the fallback text remembered for it are the same
    // moment.
    const LoginDate now = LoginDate::Now();
    const auto text = Text(Storage::LAST_LOGIN_KEY, now.ToStoredString());
    // Text has already reported the wrong kind; reporting it here too would count it twice.
    if (!text) {
        m_player.LastLoginDate = now;
        return;
    }
    if (const auto date = LoginDate::Parse(*text)) {
        m_player.LastLoginDate = *date;
        return;
    }
    m_player.LastLoginDate = now;
    Unreadable(Storage::LAST_LOGIN_KEY, *text, now.ToStoredString());
}

// A piece that is not a sentence index is skipped and the reading goes on, so a sentence
// bought after it is not lost.
void KovoPlayerReader::ReadSentences() {
    const auto text = Text(Storage::UNLOCKED_SENTENCES_KEY, "");
    if (!text) return;
    bool damaged = false;
    for (const auto piece : SplitDroppingEmpty(*text, ';')) {
        const auto index = ParseInt32(piece);
        // "3;99;7" keeps 3 and 7, and notes 99 because the table has 24 sentences.
        if (index && IsSentenceIndex(*index)) {
            m_player.UnlockedSentences.push_back(*index);
        } else {
            damaged = true;
            m_context.Get<DamageNotice>().NoteUnreadValue(Storage::UNLOCKED_SENTENCES_KEY, piece);
        }
    }
    if (damaged)
        m_player.m_unreadKeys.Remember(Storage::UNLOCKED_SENTENCES_KEY,
                                       Storage::SentencesText(m_player.UnlockedSentences));
}

void KovoPlayerReader::ReadFlags() {
    // Only 1 counts as set. Another number reads as false and is not reported, since it has the
    // right kind.
    m_player.DidPlayerAlreadyWarnedMultiplayer = Int(Storage::WARNED_MULTIPLAYER_KEY, "0").value_or(0) == 1;
    m_player.WasV1UpgradeHandled = Int(Storage::V1_UPGRADE_KEY, "0").value_or(0) == 1;
    m_player.SeasonTotalProgress = Count(Storage::SEASON_PROGRESS_KEY).value_or(0);
}

void KovoPlayerReader::ReadSexAndAvatar() {
    // Both are noted before anything is written, to tell a missing value from an unreadable one.
    // Only a missing one is stored at the end; an unreadable one stays in the store as it was.
    const bool sexMissing = !m_store.HasKey(Storage::SEX_KEY);
    const bool avatarMissing = !m_store.HasKey(Storage::AVATAR_KEY);
    // Read directly and not through Int, because a number such as 2 has the right kind but is no
    // sex, and because the fallback text is known only once the sex has been drawn.
    const auto sex = m_store.GetInt(Storage::SEX_KEY);
    if (sex && (*sex == 0 || *sex == 1)) {
        m_player.Sex = static_cast<KovoPlayer::PlayerSex>(*sex);
    } else {
        m_player.Sex = DrawSex();
        if (!sexMissing)
            Unreadable(Storage::SEX_KEY, RawText(Storage::SEX_KEY),
                       std::to_string(static_cast<int>(m_player.Sex)));
    }
    // Set before the stored avatar is looked at, so a missing or unreadable one leaves an avatar
    // that suits the sex just settled.
    m_player.Avatar = KovoPlayer::DefaultAvatar(m_player.Sex);
    const std::string fallback = m_player.Avatar.ToSaveString();
    if (const auto text = Text(Storage::AVATAR_KEY, fallback)) {
        if (const auto avatar = KovoPlayerAvatar::FromString(*text))
            m_player.Avatar = *avatar;
        else
            Unreadable(Storage::AVATAR_KEY, *text, fallback);
    }
    StoreMissingSexAndAvatar(sexMissing, avatarMissing);
}

// Drawn once and kept: the same profile must not change face from one launch to the next.
void KovoPlayerReader::StoreMissingSexAndAvatar(bool sexMissing, bool avatarMissing) {
    if (!sexMissing && !avatarMissing) return;
    if (sexMissing) m_store.SetInt(Storage::SEX_KEY, static_cast<int>(m_player.Sex));
    if (avatarMissing) m_store.SetString(Storage::AVATAR_KEY, m_player.Avatar.ToSaveString());
    // Reached only when something was missing, so reading a complete profile writes nothing. A
    // failed write is logged and the profile stays usable in memory.
    if (!m_store.Flush())
        m_context.Log().Write("Could not write the profile's avatar to the preferences store");
}

// Serves both the owned and the revealed items. Each bad piece is noted separately, but the key is
// remembered once, with the text of the items that were kept.
void KovoPlayerReader::ReadItems(const char* key, std::vector<std::string>& items) {
    const auto text = Text(key, "");
    if (!text) return;
    bool damaged = false;
    for (const auto piece : SplitDroppingEmpty(*text, ';')) {
        if (KovoPlayerItem::IsExportId(piece)) {
            items.emplace_back(piece);
        } else {
            damaged = true;
            m_context.Get<DamageNotice>().NoteUnreadValue(key, piece);
        }
    }
    if (damaged) m_player.m_unreadKeys.Remember(key, Storage::ItemsText(items));
}

// An absent result means either a missing key or a value already reported, so callers just put
// their default in its place.
std::optional<int> KovoPlayerReader::Int(const char* key, const std::string& fallbackText) {
    if (!m_store.HasKey(key)) return std::nullopt;
    if (const auto value = m_store.GetInt(key)) return value;
    Unreadable(key, RawText(key), fallbackText);
    return std::nullopt;
}

// A count or a sum of points: below zero it can only be damage, which is kept and reported
// like a value of the wrong kind.
std::optional<int> KovoPlayerReader::Count(const char* key) {
    // An absent value is passed on at once, as Int has reported it if need be. A stored -5 gets
    // through Int, is reported here as "-5", and the caller falls back to 0.
    const auto value = Int(key, "0");
    if (!value || *value >= 0) return value;
    Unreadable(key, RawText(key), "0");
    return std::nullopt;
}

std::optional<std::string> KovoPlayerReader::Text(const char* key, const std::string& fallbackText) {
    if (!m_store.HasKey(key)) return std::nullopt;
    if (auto value = m_store.GetString(key)) return value;
    Unreadable(key, RawText(key), fallbackText);
    return std::nullopt;
}

// Does both halves of the report: the notice logs and counts the value for the player's message,
// and the profile remembers the key for Save.
void KovoPlayerReader::Unreadable(const std::string& key, std::string_view raw, std::string fallbackText) {
    m_context.Get<DamageNotice>().NoteUnreadValue(key, raw);
    m_player.m_unreadKeys.Remember(key, std::move(fallbackText));
}

// What a value of the wrong kind holds, for the log line.
std::string KovoPlayerReader::RawText(const char* key) const {
    // Tried as a number first: that covers a number found where Text wanted a string, and a
    // negative count. Otherwise the string is given, or an empty text if there is none.
    if (const auto number = m_store.GetInt(key)) return std::to_string(*number);
    return m_store.GetString(key, "");
}

// R(2): 0 gives a woman, 1 a man.
KovoPlayer::PlayerSex KovoPlayerReader::DrawSex() {
    return m_context.Random().Range(0, 2) == 0 ? KovoPlayer::PlayerSex::Female : KovoPlayer::PlayerSex::Male;
}

}  // namespace zenarch
