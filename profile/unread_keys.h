#pragma once

#include <map>
#include <string>

namespace zenarch {

class PreferencesStore;

// Keys whose stored value this build could not read, each with the text its field would be
// written as right after loading fell back. While the field still holds that fallback the
// key is left as it is on the next save: a value we could not understand is never replaced
// by a default the player did not choose. Once the player changes the field it is written.
class UnreadKeys {
public:
    void Remember(const std::string& key, std::string fallbackText) {
        m_fallbacks[key] = std::move(fallbackText);
    }
    void Forget(const std::string& key) { m_fallbacks.erase(key); }
    bool Contains(const std::string& key) const { return m_fallbacks.count(key) != 0; }
    bool Empty() const { return m_fallbacks.empty(); }
    void Clear() { m_fallbacks.clear(); }

    // Writes `value` under `key` unless the key was unreadable and `value` is still the
    // fallback text.
    void WriteInt(PreferencesStore& store, const std::string& key, int value);
    void WriteString(PreferencesStore& store, const std::string& key, const std::string& value);

private:
    bool KeepsStoredValue(const std::string& key, const std::string& text) const;

    std::map<std::string, std::string> m_fallbacks;
};

}  // namespace zenarch
