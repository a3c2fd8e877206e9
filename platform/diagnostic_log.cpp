#include "platform/diagnostic_log.h"

#include <cstdlib>

namespace zenarch {

void DiagnosticLog::OpenFromEnvironment() {
    if (const char* file = std::getenv("ZENARCH_LOG"); file && *file) OpenFile(file);
}

bool DiagnosticLog::OpenFile(const std::filesystem::path& file) {
    auto stream = std::make_shared<std::ofstream>(file, std::ios::app);
    if (!*stream) return false;
    m_file = stream;
    m_sink = [stream](const std::string& line) { *stream << line << '\n' << std::flush; };
    return true;
}

void DiagnosticLog::Write(const std::string& line) {
    if (m_sink) m_sink(line);
}

void DiagnosticLog::UsageEvent(const std::string& name, const std::map<std::string, std::string>& fields) {
    if (!m_sink) return;
    std::string line = "Event " + name;
    for (const auto& [key, value] : fields) line += " " + key + "=" + value;
    Write(line);
}

}  // namespace zenarch
