/*
 * Filters writes to the preferences store, holding back those that would replace an unreadable
 * value with its unchanged fallback. After a different value is written the key is forgotten, so
 * later writes go through, even of the fallback itself.
 */
#include "profile/unread_keys.h"

#include "platform/preferences_store.h"

namespace zenarch {

bool UnreadKeys::KeepsStoredValue(const std::string& key, const std::string& text) const {
    const auto it = m_fallbacks.find(key);
    return it != m_fallbacks.end() && it->second == text;
}

void UnreadKeys::WriteInt(PreferencesStore& store, const std::string& key, int value) {
    if (KeepsStoredValue(key, std::to_string(value))) return;
    store.SetInt(key, value);
    Forget(key);
}

void UnreadKeys::WriteString(PreferencesStore& store, const std::string& key, const std::string& value) {
    if (KeepsStoredValue(key, value)) return;
    store.SetString(key, value);
    Forget(key);
}

}  // namespace zenarch
