/*
 * Keeps boolean settings by key in memory, backed by a cache file that is read once on
 * construction. Lookups never touch the disk, and Save always writes the complete map.
 */
#include "platform/remote_config.h"

#include "platform/durable_file.h"
#include "platform/record_file.h"

namespace zenarch {
namespace {

constexpr std::string_view BOOL_KIND = "b";

}  // namespace

RemoteConfig::RemoteConfig(std::filesystem::path cacheFile) : m_cacheFile(std::move(cacheFile)) { Load(); }

void RemoteConfig::Load() {
    const auto read = durable::ReadFile(m_cacheFile, MAX_FILE_BYTES);
    // An unreadable cache just leaves the store empty, so callers get their fallbacks.
    if (read.status != durable::ReadStatus::Read) return;
    // The intact flag is ignored on purpose of use here: every record that passed its own checksum
    // is taken, even from a damaged file.
    for (const auto& record : records::DecodeFile(read.bytes, FORMAT, VERSION).records) {
        if (record.size() != 3 || record[0] != BOOL_KIND) continue;
        // Any value other than "1" or "0" sets nothing.
        if (record[2] == "1") m_values[record[1]] = true;
        if (record[2] == "0") m_values[record[1]] = false;
    }
}

bool RemoteConfig::GetBool(const std::string& key, bool fallback) const {
    return Find(key).value_or(fallback);
}

std::optional<bool> RemoteConfig::Find(const std::string& key) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return std::nullopt;
    return it->second;
}

void RemoteConfig::SetBool(const std::string& key, bool value) { m_values[key] = value; }

bool RemoteConfig::ReplaceAll(const std::map<std::string, bool>& values) {
    // Drops keys absent from the new values, including those set through SetBool. Memory changes
    // even when saving fails; the result speaks only for the file.
    m_values = values;
    return Save();
}

bool RemoteConfig::Save() const {
    if (m_cacheFile.empty()) return true;
    std::vector<records::Record> lines;
    for (const auto& [key, value] : m_values)
        lines.push_back({std::string(BOOL_KIND), key, value ? "1" : "0"});
    if (!durable::EnsureFolder(m_cacheFile.parent_path())) return false;
    return durable::WriteAtomically(m_cacheFile, records::EncodeFile(FORMAT, VERSION, lines));
}

}  // namespace zenarch
