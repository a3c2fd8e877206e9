#include "platform/remote_config.h"

// First cut: values in memory; the cache file comes next.
namespace zenarch {

RemoteConfig::RemoteConfig(std::filesystem::path cacheFile) : m_cacheFile(std::move(cacheFile)) { Load(); }

void RemoteConfig::Load() {}

bool RemoteConfig::GetBool(const std::string& key, bool fallback) const { return Find(key).value_or(fallback); }

std::optional<bool> RemoteConfig::Find(const std::string& key) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return std::nullopt;
    return it->second;
}

void RemoteConfig::SetBool(const std::string& key, bool value) { m_values[key] = value; }

void RemoteConfig::ReplaceAll(const std::map<std::string, bool>& values) {
    m_values = values;
    Save();
}

bool RemoteConfig::Save() const { return true; }

}  // namespace zenarch
