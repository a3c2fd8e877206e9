/*
 * Lines pass through one replaceable sink, and an empty sink drops them. Escaping belongs to the
 * file sink, so one installed with SetSink receives the raw line.
 */
#include "platform/diagnostic_log.h"

#include "platform/control_escape.h"

#include <cstdlib>

namespace zenarch {

bool DiagnosticLog::OpenFromEnvironment() {
    const char* file = std::getenv("ZENARCH_LOG");
    if (!file || !*file) return true;
    return OpenFile(file);
}

bool DiagnosticLog::OpenFile(const std::filesystem::path& file) {
    // Shared because std::function needs a copyable target and a stream is not; the last copy of
    // the sink closes the file.
    auto stream = std::make_shared<std::ofstream>(file, std::ios::app);
    if (!*stream) return false;
    // Flushed per line: the log is read after a crash, when a buffer would be lost.
    m_sink = [stream](const std::string& line) {
        *stream << EscapeControls(line, EscapeForm::LogLine) << '\n' << std::flush;
    };
    return true;
}

void DiagnosticLog::Write(const std::string& line) {
    if (m_sink) m_sink(line);
}

void DiagnosticLog::UsageEvent(const std::string& name, const std::map<std::string, std::string>& fields) {
    if (!m_sink) return;
    std::string line = "Event " + name;
    // The map sorts by key: b=2 and a=1 give " a=1 b=2".
    for (const auto& [key, value] : fields) line += " " + key + "=" + value;
    Write(line);
}

}  // namespace zenarch
