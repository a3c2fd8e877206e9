#pragma once

#include <optional>
#include <string>

#include "profile/kovo_player.h"

namespace zenarch {

class AppContext;
class PreferencesStore;

// Reads one stored profile, key by key. Each key is read on its own: a key that is missing
// gives its default, a key that holds something unreadable is reported, keeps its default in
// memory and is remembered so that Save leaves it in the store.
class KovoPlayerReader {
public:
    KovoPlayerReader(AppContext& context, KovoPlayer& player);
    void ReadAll();

private:
    bool StoreHoldsProfile() const;
    void ReadNewProfile();
    void ReadCounters();
    void ReadCompetitionResults();
    void ReadTrophies();
    void ReadLastLogin();
    void ReadSentences();
    void ReadFlags();
    void ReadSexAndAvatar();
    void ReadItems(const char* key, std::vector<std::string>& items);
    void StoreMissingSexAndAvatar(bool sexMissing, bool avatarMissing);

    // The value under `key` when it has the right kind; a value of the wrong kind is
    // reported as unreadable with `fallbackText`.
    std::optional<int> Int(const char* key, const std::string& fallbackText);
    std::optional<int> Count(const char* key);
    std::optional<std::string> Text(const char* key, const std::string& fallbackText);
    void Unreadable(const std::string& key, std::string_view raw, std::string fallbackText);
    std::string RawText(const char* key) const;
    KovoPlayer::PlayerSex DrawSex();

    AppContext& m_context;
    PreferencesStore& m_store;
    KovoPlayer& m_player;
};

}  // namespace zenarch
