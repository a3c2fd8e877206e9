#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace zenarch {

// Booleans by key with a default, as a remote configuration service serves them. Values
// come from the room service when it connects, cached in a file of the data folder so
// that the last values seen are used before the next connection. The cache has the form of
// the preferences store (docs/preferences.md); being only a copy of what the service sends,
// a damaged cache keeps its intact entries and is simply rewritten by the next ReplaceAll.
class RemoteConfig {
public:
    RemoteConfig() = default;
    explicit RemoteConfig(std::filesystem::path cacheFile);

    bool GetBool(const std::string& key, bool fallback) const;
    std::optional<bool> Find(const std::string& key) const;
    void SetBool(const std::string& key, bool value);
    // Replaces every value at once (what the service sent) and writes the cache. False when
    // the cache could not be written (the values are in use all the same).
    bool ReplaceAll(const std::map<std::string, bool>& values);
    bool Save() const;
    const std::map<std::string, bool>& Values() const { return m_values; }

    static constexpr const char* FORMAT = "zenarch-remote-config";
    static constexpr int VERSION = 1;
    static constexpr std::size_t MAX_FILE_BYTES = 1u << 20;

private:
    void Load();

    std::filesystem::path m_cacheFile;
    std::map<std::string, bool> m_values;
};

}  // namespace zenarch
