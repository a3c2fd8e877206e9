#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zenarch {

class DiagnosticLog;

// Texts by key in French and English, read from the tables in assets/lang/*.tsv: one entry a
// line, key<TAB>French<TAB>English, `#` starting a comment line, and the escapes \t, \n and
// \\ inside the texts. Every branch of the team adds its own table file, so a bad line of one
// is skipped and logged rather than spoiling the others.
class Localization {
public:
    static constexpr const char* FRENCH = "French";
    static constexpr const char* ENGLISH = "English";

    Localization() = default;

    // Reads every table file of `folder` (*.tsv) in name order. False when none could be read.
    bool LoadFolder(const std::filesystem::path& folder);
    // Adds one table given as text. Returns the number of lines skipped as malformed.
    int LoadTable(const std::string& text, const std::string& sourceName = "table");
    void Add(const std::string& key, std::string french, std::string english);

    // "French" when the system language (LC_ALL, LC_MESSAGES, LANG in that order, the first
    // one set and not empty) is French, "English" otherwise.
    static std::string SystemLanguageFromEnvironment();
    // The same choice from given values (null or empty meaning unset).
    static std::string SystemLanguageFrom(const char* lcAll, const char* lcMessages, const char* lang);
    // "French" for a locale name of the French language (fr, fr_FR.UTF-8, fr_CA…), "English"
    // for any other, "C" and "POSIX" included.
    static std::string LanguageOfLocale(std::string_view locale);
    // The language a command line asks for: "fr"/"French" or "en"/"English", in any case.
    // Absent for anything else, so that the program can say what it accepts.
    static std::optional<std::string> ParseLanguageName(std::string_view name);
    const std::string& SystemLanguage() const { return m_systemLanguage; }
    void SetSystemLanguage(std::string language) { m_systemLanguage = std::move(language); }
    const std::string& CurrentLanguage() const { return m_currentLanguage; }
    void SetCurrentLanguage(std::string language);
    bool IsFrench() const { return m_currentLanguage == FRENCH; }

    // The text of `key` in the current language; the key itself when missing (logged once).
    std::string Get(const std::string& key) const;
    bool HasKey(const std::string& key) const;
    std::vector<std::string> Keys() const;

    // Replaces "{0}", "{1}", … by the arguments. A malformed or out-of-range placeholder
    // ("{", "{x}", "{-1}", "{99}" with fewer arguments) is left as written: formatting never
    // fails. Leading zeros are allowed ("{01}" is argument 1).
    static std::string Format(const std::string& text, const std::vector<std::string>& args);
    std::string GetFormatted(const std::string& key, const std::vector<std::string>& args) const;

    void SetLog(DiagnosticLog* log) { m_log = log; }

private:
    bool AddLine(std::string_view line, std::string* reason);
    void Report(const std::string& line) const;

    struct Entry {
        std::string french;
        std::string english;
    };
    std::unordered_map<std::string, Entry> m_entries;
    std::string m_systemLanguage = ENGLISH;
    std::string m_currentLanguage = ENGLISH;
    DiagnosticLog* m_log = nullptr;
    mutable std::set<std::string> m_reportedMissing;
};

}  // namespace zenarch
