#pragma once

#include <filesystem>
#include <initializer_list>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace zenarch {

class DiagnosticLog;

// Texts by key in French and English, read from the tables in assets/lang/.
class Localization {
public:
    static constexpr const char* FRENCH = "French";
    static constexpr const char* ENGLISH = "English";

    Localization() = default;

    // Reads every table file of `folder` (*.tsv). False when none could be read.
    bool LoadFolder(const std::filesystem::path& folder);
    // Adds one table given as text (key, French, English separated by tabs, one per line).
    void LoadTable(const std::string& text, const std::string& sourceName = "table");
    void Add(const std::string& key, std::string french, std::string english);

    // "French" when the system language (LC_ALL, LC_MESSAGES, LANG in that order) is French.
    static std::string SystemLanguageFromEnvironment();
    const std::string& SystemLanguage() const { return m_systemLanguage; }
    void SetSystemLanguage(std::string language) { m_systemLanguage = std::move(language); }
    const std::string& CurrentLanguage() const { return m_currentLanguage; }
    void SetCurrentLanguage(std::string language);
    bool IsFrench() const { return m_currentLanguage == FRENCH; }

    // The text of `key` in the current language; the key itself when missing (logged once).
    std::string Get(const std::string& key) const;
    bool HasKey(const std::string& key) const;
    std::vector<std::string> Keys() const;

    // Replaces "{0}", "{1}", … by the arguments. A malformed or out-of-range placeholder is
    // left as written: formatting never fails.
    static std::string Format(const std::string& text, const std::vector<std::string>& args);
    std::string GetFormatted(const std::string& key, const std::vector<std::string>& args) const;

    void SetLog(DiagnosticLog* log) { m_log = log; }

private:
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
