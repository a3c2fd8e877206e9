/*
 * Keeps a table of French and English texts by key and answers lookups in the current language.
 * LoadFolder reads the files and hands each to LoadTable, which cuts the text into lines; AddLine
 * checks one line and stores it through Add. Get chooses the text by the current language, and
 * GetFormatted passes the result on to Format. Problems go to the log given to SetLog, so it has
 * to be set before loading for skipped lines to be reported.
 */
#include "platform/localization.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "platform/diagnostic_log.h"
#include "platform/durable_file.h"

namespace zenarch {
namespace {

// A table is a few hundred lines; anything far larger is not a table.
constexpr std::size_t MAX_TABLE_BYTES = 4u << 20;
constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

// The escapes a table may use inside its texts; any other backslash is a typo worth a log line.
std::optional<std::string> UnescapeText(std::string_view text) {
    // Each backslash is consumed together with the letter after it, so a doubled backslash
    // followed by n gives one backslash and the letter n, not a newline.
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash that ends the text has no letter to go with it, and reading on would run
        // past the end.
        if (++i == text.size()) return std::nullopt;
        const char letter = text[i];
        if (letter == 't')
            out += '\t';
        else if (letter == 'n')
            out += '\n';
        else if (letter == '\\')
            out += '\\';
        else
            return std::nullopt;
    }
    return out;
}

// Handles ASCII letters only, so the result does not vary with the C locale.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal is given no end for b and would read past a
    // shorter one.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

}  // namespace

bool Localization::LoadFolder(const std::filesystem::path& folder) {
    // With an error code, a folder that cannot be opened yields an empty iteration instead of an
    // exception, so the result is then false.
    std::error_code ec;
    std::vector<std::filesystem::path> tables;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".tsv") tables.push_back(entry.path());
    // Name order, so that which table wins a duplicated key does not depend on the disk.
    std::sort(tables.begin(), tables.end());
    bool any = false;
    for (const auto& table : tables) {
        const auto read = durable::ReadFile(table, MAX_TABLE_BYTES);
        // A truncated read is refused whole, since its last line could be cut in the middle of a
        // text.
        if (read.status != durable::ReadStatus::Read || read.truncated) {
            Report("Localization: cannot read " + table.filename().string());
            continue;
        }
        LoadTable(read.bytes, table.filename().string());
        // Counts a table that was read, even if LoadTable skipped some or all of its lines.
        any = true;
    }
    return any;
}

int Localization::LoadTable(const std::string& text, const std::string& sourceName) {
    std::string_view rest(text);
    // Left in place, the mark would become part of the first key, or hide the '#' of an opening
    // comment.
    if (rest.starts_with(UTF8_BOM)) rest.remove_prefix(UTF8_BOM.size());
    int skipped = 0;
    for (int lineNumber = 1; !rest.empty(); ++lineNumber) {
        // find gives npos on a last line without a newline; the minimum turns that into the rest
        // of the text.
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        // Steps over the newline, but never beyond the end, which remove_prefix does not allow:
        // for a final "ab", end is 2 and min(3, 2) removes 2.
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        // Blank and comment lines are not counted as skipped, yet the loop still numbers them, so
        // logged line numbers match the file.
        if (line.empty() || line.front() == '#') continue;
        std::string reason;
        if (AddLine(line, &reason)) continue;
        ++skipped;
        Report("Localization: skipped " + sourceName + ":" + std::to_string(lineNumber) + ": " + reason);
    }
    return skipped;
}

// Exactly three fields: a stray or missing tab would shift the languages, so such a line is
// refused whole rather than guessed at.
bool Localization::AddLine(std::string_view line, std::string* reason) {
    const std::size_t first = line.find('\t');
    // The second search is skipped when there is no first tab, because npos + 1 wraps to 0 and
    // would search from the start again.
    const std::size_t second = first == std::string_view::npos ? first : line.find('\t', first + 1);
    if (second == std::string_view::npos || line.find('\t', second + 1) != std::string_view::npos) {
        *reason = "expected key<TAB>French<TAB>English";
        return false;
    }
    // The key is taken as written: escapes are decoded in the two texts only.
    const std::string key(line.substr(0, first));
    // For "k<TAB>Oui<TAB>Yes" the tabs are at 1 and 5, so the French text starts at 2 and has 5 -
    // 1 - 1 = 3 characters.
    auto french = UnescapeText(line.substr(first + 1, second - first - 1));
    auto english = UnescapeText(line.substr(second + 1));
    if (key.empty()) *reason = "empty key";
    if (!french || !english) *reason = "bad escape (use \\t, \\n or \\\\)";
    // The reason doubles as the failure flag, so the caller must pass it in empty. Both texts are
    // known to be present after this check, which makes the dereferences below valid.
    if (!reason->empty()) return false;
    if (HasKey(key)) Report("Localization: key defined again, the later text wins: " + key);
    Add(key, std::move(*french), std::move(*english));
    return true;
}

void Localization::Report(const std::string& line) const {
    // Without a log the message is dropped; loading goes on the same way.
    if (m_log) m_log->Write(line);
}

void Localization::Add(const std::string& key, std::string french, std::string english) {
    m_entries[key] = Entry{std::move(french), std::move(english)};
}

std::string Localization::LanguageOfLocale(std::string_view locale) {
    return locale.starts_with("fr") ? FRENCH : ENGLISH;
}

std::string Localization::SystemLanguageFrom(const char* lcAll, const char* lcMessages, const char* lang) {
    // The first value that is set decides alone: with "", "C" and "fr_FR" the answer is English,
    // as "C" ends the search.
    for (const char* value : {lcAll, lcMessages, lang})
        if (value && *value) return LanguageOfLocale(value);
    return ENGLISH;
}

std::string Localization::SystemLanguageFromEnvironment() {
    return SystemLanguageFrom(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

std::optional<std::string> Localization::ParseLanguageName(std::string_view name) {
    if (EqualsIgnoringCase(name, "fr") || EqualsIgnoringCase(name, FRENCH)) return std::string(FRENCH);
    if (EqualsIgnoringCase(name, "en") || EqualsIgnoringCase(name, ENGLISH)) return std::string(ENGLISH);
    return std::nullopt;
}

void Localization::SetCurrentLanguage(std::string language) {
    // Only the exact name "French" selects French. A short form such as "fr" would give English,
    // so user input has to go through ParseLanguageName first.
    m_currentLanguage = language == FRENCH ? FRENCH : ENGLISH;
}

std::string Localization::Get(const std::string& key) const {
    auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        // insert tells whether the key is new, which limits the log to one line per key. The set
        // is touched only when a log is set, so a key missed earlier is still reported once a log
        // exists.
        if (m_log && m_reportedMissing.insert(key).second) m_log->Write("Missing localization key: " + key);
        return key;
    }
    return IsFrench() ? it->second.french : it->second.english;
}

bool Localization::HasKey(const std::string& key) const { return m_entries.count(key) != 0; }

std::vector<std::string> Localization::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : m_entries) keys.push_back(key);
    // The map has no defined order; sorting makes the list the same on each call.
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Works in one pass and never rescans an inserted argument, so an argument containing "{1}"
// appears literally. With the single argument "a", "{0}/{12}" becomes "a/{12}".
std::string Localization::Format(const std::string& text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            std::size_t close = i + 1;
            while (close < text.size() && text[close] >= '0' && text[close] <= '9') ++close;
            // from_chars reports overflow instead of throwing, so any run of digits is safe.
            std::size_t index = 0;
            const auto [end, ec] = std::from_chars(text.data() + i + 1, text.data() + close, index);
            if (close > i + 1 && close < text.size() && text[close] == '}' && ec == std::errc() &&
                index < args.size()) {
                out += args[index];
                // Leaves i on the closing brace; the loop's own increment then moves past it.
                i = close;
                continue;
            }
        }
        // A brace that opens no valid placeholder is copied alone and scanning resumes right after
        // it, so "{{0}" with "x" gives "{x".
        out += text[i];
    }
    return out;
}

std::string Localization::GetFormatted(const std::string& key, const std::vector<std::string>& args) const {
    return Format(Get(key), args);
}

}  // namespace zenarch
