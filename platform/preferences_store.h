#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zenarch {

// The persistent key-value store: integers and strings by key, kept in one file whose form
// is described in docs/preferences.md. Flush writes a new file, syncs it and renames it over
// the old one, so a crash leaves either the old or the new store. A file that cannot be read
// whole is kept aside under a new name, every readable entry of it is used, and the damage
// is reported once.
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
    // Writes the store to its file, creating the data folder when missing. False (and the
    // file untouched) when writing failed.
    bool Flush();

    const std::filesystem::path& File() const { return m_file; }
    // Set when the file could not be read whole: where the damaged file was kept aside (the
    // store's own file when no copy could be made; Flush then retries the copy before it
    // writes, and fails rather than overwrite the only copy). Given once, so the player is
    // told once.
    std::optional<std::filesystem::path> TakeDamageReport();
    bool WasDamaged() const { return m_damaged; }
    const std::map<std::string, Value>& Entries() const { return m_entries; }

    // The file's format name and version (first line of the file).
    static constexpr const char* FORMAT = "zenarch-preferences";
    static constexpr int VERSION = 1;
    // Far above what the game stores (a few kilobytes); a longer file is damaged.
    static constexpr std::size_t MAX_FILE_BYTES = 16u << 20;

private:
    void Load();
    bool AddRecord(const std::vector<std::string>& record);
    void MarkDamaged();
    bool KeepDamagedCopy();
    std::string Encode() const;

    std::filesystem::path m_file;
    std::map<std::string, Value> m_entries;
    bool m_damaged = false;
    bool m_copyPending = false;  // damaged, but not yet copied aside
    std::optional<std::filesystem::path> m_damageReport;
    bool m_damageReported = false;
};

}  // namespace zenarch
