#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace zenarch {

// Booleans by key with a default, as a remote configuration service serves them. Values
// come from the room service when it connects, cached in a file of the data folder so
// that the last values seen are used before the next connection.
class RemoteConfig {
public:
    RemoteConfig() = default;
    explicit RemoteConfig(std::filesystem::path cacheFile);

    bool GetBool(const std::string& key, bool fallback) const;
    std::optional<bool> Find(const std::string& key) const;
    void SetBool(const std::string& key, bool value);
    // Replaces every value at once (what the service sent) and writes the cache.
    void ReplaceAll(const std::map<std::string, bool>& values);
    bool Save() const;

private:
    void Load();

    std::filesystem::path m_cacheFile;
    std::map<std::string, bool> m_values;
};

}  // namespace zenarch
