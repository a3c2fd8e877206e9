#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace zenarch {

// The persistent key-value store: integers and strings by key, kept in one file.
// Flush writes a new file, syncs it and renames it over the old one, so a crash leaves
// either the old or the new store. A file that cannot be read whole is kept aside under a
// new name, every readable entry of it is used, and the damage is reported once.
class PreferencesStore {
public:
    using Value = std::variant<int, std::string>;

    // An empty store with no file behind it (Flush succeeds and writes nothing).
    PreferencesStore() = default;
    // Opens the store kept at `file` (created on the first Flush).
    explicit PreferencesStore(std::filesystem::path file);

    bool HasKey(const std::string& key) const;
    // Absent when the key is missing or holds the other kind of value.
    std::optional<int> GetInt(const std::string& key) const;
    std::optional<std::string> GetString(const std::string& key) const;
    int GetInt(const std::string& key, int fallback) const;
    std::string GetString(const std::string& key, const std::string& fallback) const;
    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, std::string value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes the store to its file. False (and the file untouched) when writing failed.
    bool Flush();

    const std::filesystem::path& File() const { return m_file; }
    // Set when the file could not be read whole: where the damaged file was kept aside.
    // Cleared by TakeDamageReport, so the player is told once.
    std::optional<std::filesystem::path> TakeDamageReport();
    bool WasDamaged() const { return m_damagedCopy.has_value(); }
    const std::map<std::string, Value>& Entries() const { return m_entries; }

private:
    void Load();

    std::filesystem::path m_file;
    std::map<std::string, Value> m_entries;
    std::optional<std::filesystem::path> m_damagedCopy;
    bool m_damageReported = false;
};

}  // namespace zenarch
