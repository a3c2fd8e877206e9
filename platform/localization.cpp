#include "platform/localization.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/diagnostic_log.h"

// First cut: plain tab-separated tables; the hardening of the reader comes next.
namespace zenarch {

bool Localization::LoadFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    bool any = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".tsv") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        LoadTable(text.str(), entry.path().filename().string());
        any = true;
    }
    return any;
}

void Localization::LoadTable(const std::string& text, const std::string&) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        auto a = line.find('\t');
        auto b = a == std::string::npos ? a : line.find('\t', a + 1);
        if (b == std::string::npos) continue;
        Add(line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1));
    }
}

void Localization::Add(const std::string& key, std::string french, std::string english) {
    m_entries[key] = Entry{std::move(french), std::move(english)};
}

std::string Localization::SystemLanguageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return std::string(value).rfind("fr", 0) == 0 ? FRENCH : ENGLISH;
    }
    return ENGLISH;
}

void Localization::SetCurrentLanguage(std::string language) {
    m_currentLanguage = language == FRENCH ? FRENCH : ENGLISH;
}

std::string Localization::Get(const std::string& key) const {
    auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        if (m_log && m_reportedMissing.insert(key).second) m_log->Write("Missing localization key: " + key);
        return key;
    }
    return IsFrench() ? it->second.french : it->second.english;
}

bool Localization::HasKey(const std::string& key) const { return m_entries.count(key) != 0; }

std::vector<std::string> Localization::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : m_entries) keys.push_back(key);
    return keys;
}

std::string Localization::Format(const std::string& text, const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            auto close = text.find('}', i);
            if (close != std::string::npos && close > i + 1 && close - i <= 4) {
                const std::string digits = text.substr(i + 1, close - i - 1);
                if (digits.find_first_not_of("0123456789") == std::string::npos) {
                    const auto index = static_cast<std::size_t>(std::stoul(digits));
                    if (index < args.size()) {
                        out += args[index];
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += text[i];
    }
    return out;
}

std::string Localization::GetFormatted(const std::string& key, const std::vector<std::string>& args) const {
    return Format(Get(key), args);
}

}  // namespace zenarch
