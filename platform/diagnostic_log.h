#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace zenarch {

// The diagnostic log. Its sink writes nothing unless a file is given (--log FILE or the
// ZENARCH_LOG environment variable) or a test installs a capture with SetSink. Lines have no
// effect on behaviour: writing one never fails and never throws.
class DiagnosticLog {
public:
    using Sink = std::function<void(const std::string& line)>;

    // Opens the file named by ZENARCH_LOG when it is set. False only when it is set and the
    // file cannot be opened.
    bool OpenFromEnvironment();
    // Appends to `file`. Control characters of a line are escaped there, so a name that came
    // from the network cannot forge further lines.
    bool OpenFile(const std::filesystem::path& file);
    void SetSink(Sink sink) { m_sink = std::move(sink); }
    bool Enabled() const { return static_cast<bool>(m_sink); }

    void Write(const std::string& line);

    // Usage events go to the diagnostic log only: nothing leaves the machine.
    void UsageEvent(const std::string& name, const std::map<std::string, std::string>& fields = {});

private:
    Sink m_sink;
};

}  // namespace zenarch
