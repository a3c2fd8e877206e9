#include "platform/preferences_store.h"

// First cut: entries live in memory only. The file format, the atomic flush and the
// recovery of damaged files come next.
namespace zenarch {

PreferencesStore::PreferencesStore(std::filesystem::path file) : m_file(std::move(file)) { Load(); }

void PreferencesStore::Load() {}

bool PreferencesStore::HasKey(const std::string& key) const { return m_entries.count(key) != 0; }

std::optional<int> PreferencesStore::GetInt(const std::string& key) const {
    auto it = m_entries.find(key);
    if (it == m_entries.end() || !std::holds_alternative<int>(it->second)) return std::nullopt;
    return std::get<int>(it->second);
}

std::optional<std::string> PreferencesStore::GetString(const std::string& key) const {
    auto it = m_entries.find(key);
    if (it == m_entries.end() || !std::holds_alternative<std::string>(it->second)) return std::nullopt;
    return std::get<std::string>(it->second);
}

int PreferencesStore::GetInt(const std::string& key, int fallback) const { return GetInt(key).value_or(fallback); }

std::string PreferencesStore::GetString(const std::string& key, const std::string& fallback) const {
    return GetString(key).value_or(fallback);
}

void PreferencesStore::SetInt(const std::string& key, int value) { m_entries[key] = value; }
void PreferencesStore::SetString(const std::string& key, std::string value) { m_entries[key] = std::move(value); }
void PreferencesStore::DeleteKey(const std::string& key) { m_entries.erase(key); }
void PreferencesStore::DeleteAll() { m_entries.clear(); }
bool PreferencesStore::Flush() { return true; }

std::optional<std::filesystem::path> PreferencesStore::TakeDamageReport() {
    if (m_damageReported) return std::nullopt;
    m_damageReported = m_damagedCopy.has_value();
    return m_damagedCopy;
}

}  // namespace zenarch
