/*
 * Holds integers and strings in a map that is filled from the file on construction and written
 * back as a whole by Flush. Setters and deletions change memory only, so they are lost unless
 * Flush follows. Loading passes each decoded record to AddRecord and keeps the good ones even when
 * others are bad. The damage flags set during loading then govern Flush, which must have a copy of
 * the damaged file before it may replace it.
 */
#include "platform/preferences_store.h"

#include <charconv>

#include "platform/durable_file.h"
#include "platform/record_file.h"

namespace zenarch {
namespace {

// Record kinds of the file: one letter, then the key and the value.
constexpr std::string_view INT_KIND = "i";
constexpr std::string_view STRING_KIND = "s";

std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number that fits an int: "12x", "+5" and "99999999999" are all
    // refused.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

PreferencesStore::PreferencesStore(std::filesystem::path file) : m_file(std::move(file)) { Load(); }

void PreferencesStore::Load() {
    const auto read = durable::ReadFile(m_file, MAX_FILE_BYTES);
    // No file yet is the normal first start, not damage.
    if (read.status == durable::ReadStatus::Missing) return;
    // Any other failure counts as damage, but decoding still runs on whatever bytes were read.
    bool intact = read.status == durable::ReadStatus::Read && !read.truncated;
    const auto decoded = records::DecodeFile(read.bytes, FORMAT, VERSION);
    intact = intact && decoded.intact;
    // AddRecord stands before && so that it runs for every record; the other way round, the first
    // bad one would stop the loading of all that follow.
    for (const auto& record : decoded.records) intact = AddRecord(record) && intact;
    if (!intact) MarkDamaged();
}

// A record of an unknown kind or with a value out of range is damage, not an entry.
bool PreferencesStore::AddRecord(const std::vector<std::string>& record) {
    if (record.size() != 3) return false;
    if (record[0] == STRING_KIND) {
        // A key that occurs twice keeps its later value, even when the two are of different kinds.
        m_entries[record[1]] = record[2];
        return true;
    }
    if (record[0] != INT_KIND) return false;
    const auto value = ParseInt(record[2]);
    if (!value) return false;
    m_entries[record[1]] = *value;
    return true;
}

void PreferencesStore::MarkDamaged() {
    m_damaged = true;
    m_copyPending = true;
    // Until a copy exists the report names the store's own file; KeepDamagedCopy replaces it with
    // the path of the copy.
    m_damageReport = m_file;
    KeepDamagedCopy();
}

bool PreferencesStore::KeepDamagedCopy() {
    const auto copy = durable::KeepAside(m_file);
    // On failure m_copyPending stays set, which makes the next Flush try again.
    if (!copy) return false;
    m_copyPending = false;
    m_damageReport = *copy;
    return true;
}

std::string PreferencesStore::Encode() const {
    std::vector<records::Record> lines;
    // The map iterates in key order, so equal contents always encode to the same text.
    for (const auto& [key, value] : m_entries) {
        if (const int* number = std::get_if<int>(&value))
            lines.push_back({std::string(INT_KIND), key, std::to_string(*number)});
        else
            lines.push_back({std::string(STRING_KIND), key, std::get<std::string>(value)});
    }
    return records::EncodeFile(FORMAT, VERSION, lines);
}

bool PreferencesStore::HasKey(const std::string& key) const { return m_entries.count(key) != 0; }

std::optional<int> PreferencesStore::GetInt(const std::string& key) const {
    auto it = m_entries.find(key);
    // The kind is checked before std::get, which would throw on the other one.
    if (it == m_entries.end() || !std::holds_alternative<int>(it->second)) return std::nullopt;
    return std::get<int>(it->second);
}

std::optional<std::string> PreferencesStore::GetString(const std::string& key) const {
    auto it = m_entries.find(key);
    if (it == m_entries.end() || !std::holds_alternative<std::string>(it->second)) return std::nullopt;
    return std::get<std::string>(it->second);
}

int PreferencesStore::GetInt(const std::string& key, int fallback) const {
    return GetInt(key).value_or(fallback);
}

std::string PreferencesStore::GetString(const std::string& key, const std::string& fallback) const {
    return GetString(key).value_or(fallback);
}

void PreferencesStore::SetInt(const std::string& key, int value) { m_entries[key] = value; }
void PreferencesStore::SetString(const std::string& key, std::string value) {
    m_entries[key] = std::move(value);
}
void PreferencesStore::DeleteKey(const std::string& key) { m_entries.erase(key); }
// Clears the entries only: the file keeps its contents until Flush, and the damage state is
// unchanged.
void PreferencesStore::DeleteAll() { m_entries.clear(); }

bool PreferencesStore::Flush() {
    if (m_file.empty()) return true;
    // The damaged file is the only copy of what could not be read: keep it before replacing it.
    if (m_copyPending && !KeepDamagedCopy()) return false;
    if (!durable::EnsureFolder(m_file.parent_path())) return false;
    return durable::WriteAtomically(m_file, Encode());
}

std::optional<std::filesystem::path> PreferencesStore::TakeDamageReport() {
    if (m_damageReported || !m_damageReport) return std::nullopt;
    // From here on the answer is empty, even if a later Flush makes the copy and changes the path.
    // WasDamaged still tells of the damage.
    m_damageReported = true;
    return m_damageReport;
}

}  // namespace zenarch
