#include "server/settings.h"

#include <array>

#include <fmt/format.h>

namespace zenarch::server {
namespace {

struct SettingSpec {
    const char* name;
    double fallback;
    double low;
    double high;
    const char* description;
    void (*apply)(ServerSettings&, double);
};

// Every numeric setting, once. Durations are seconds; sizes are bytes.
const std::array<SettingSpec, 14> kSettings{{
    {"--port", 7700, 0, 65535, "TCP port to listen on (0: any free port, printed at start)",
     [](ServerSettings& s, double v) { s.port = static_cast<int>(v); }},
    {"--max-clients", 20000, 1, 1000000,
     "connections served at once; the next one is told the server is full",
     [](ServerSettings& s, double v) { s.host.maxClients = static_cast<std::uint32_t>(v); }},
    {"--max-rooms", 10000, 1, 1000000, "rooms open at once",
     [](ServerSettings& s, double v) { s.host.maxRooms = static_cast<std::uint32_t>(v); }},
    {"--max-frame", 64 * 1024, 256, 16 * 1024 * 1024, "largest frame a client may send, header included",
     [](ServerSettings& s, double v) { s.host.wire.maxFrameBytes = static_cast<std::uint32_t>(v); }},
    {"--max-messages-per-second", 100, 1, 65535,
     "messages one client may send per second (burst: one second's worth)",
     [](ServerSettings& s, double v) { s.host.messagesPerSecond = static_cast<std::uint32_t>(v); }},
    {"--max-name", 64, 1, 1024, "longest game version, method name, property key",
     [](ServerSettings& s, double v) { s.host.wire.maxNameBytes = static_cast<std::uint16_t>(v); }},
    {"--max-property", 256, 1, 65535, "largest room property value or stream write",
     [](ServerSettings& s, double v) { s.host.wire.maxPropertyBytes = static_cast<std::uint16_t>(v); }},
    {"--max-properties", 16, 1, 256, "properties per room, per filter, per change",
     [](ServerSettings& s, double v) { s.host.wire.maxProperties = static_cast<std::uint16_t>(v); }},
    {"--max-objects", 256, 1, 4096, "observed objects with an owner other than the master, per room",
     [](ServerSettings& s, double v) { s.host.maxObjectsPerRoom = static_cast<std::uint16_t>(v); }},
    {"--idle-timeout", 10, 0.05, 3600,
     "seconds of silence before a client is dropped (clients ping every second)",
     [](ServerSettings& s, double v) { s.host.idleTimeout = v; }},
    {"--background-timeout", 45, 0.05, 3600,
     "the most silence a client in the background may ask for, seconds",
     [](ServerSettings& s, double v) { s.host.backgroundTimeout = v; }},
    {"--stream-interval", 1.0 / 3.0, 0, 5,
     "stream writes of a room go out together this often, seconds (0: at once)",
     [](ServerSettings& s, double v) { s.host.streamInterval = v; }},
    {"--players-online-interval", 1, 0.01, 60, "the most often players online is pushed, seconds",
     [](ServerSettings& s, double v) { s.host.playersOnlineInterval = v; }},
    {"--max-output", 1024 * 1024, 4096, 1024.0 * 1024 * 1024,
     "bytes queued for a client that does not read, before it is dropped",
     [](ServerSettings& s, double v) { s.maxOutputBytes = static_cast<std::size_t>(v); }},
}};

}  // namespace

std::vector<room::Rule> DefaultRules() {
    return {{"AllowToPlayEqualCard", true},
            {"FinishWith2TurnGorlak", false},
            {"AllowRevolution", false},
            {"AllowJumpTurnIf2CardsSameValue", false}};
}

bool ApplyRule(std::vector<room::Rule>& rules, const std::string& option, std::string& error) {
    const auto eq = option.find('=');
    const std::string key = option.substr(0, eq);
    const std::string value = eq == std::string::npos ? "" : option.substr(eq + 1);
    if (value != "true" && value != "false") {
        error = "--rule " + option + ": expected Key=true or Key=false";
        return false;
    }
    for (auto& r : rules)
        if (r.key == key) {
            r.value = value == "true";
            return true;
        }
    error = "--rule " + option +
            ": unknown rule (known: AllowToPlayEqualCard, FinishWith2TurnGorlak, "
            "AllowRevolution, AllowJumpTurnIf2CardsSameValue)";
    return false;
}

SettingsParser::SettingsParser(CLI::App& app) {
    m_values.resize(kSettings.size());
    for (std::size_t i = 0; i < kSettings.size(); ++i) {
        const SettingSpec& spec = kSettings[i];
        m_values[i] = spec.fallback;
        app.add_option(spec.name, m_values[i], spec.description)
            ->type_name("NUM")
            ->check(
                CLI::Range(spec.low, spec.high).description(fmt::format("in [{} - {}]", spec.low, spec.high)))
            ->default_str(fmt::format("{}", spec.fallback));
    }
    app.add_option("--bind", m_bind, "address to listen on")->capture_default_str();
    app.add_option("--rule", m_rules, "an online rule served to clients, Key=true|false (repeatable)");
}

bool SettingsParser::Finish(ServerSettings& out, std::string& error) const {
    for (std::size_t i = 0; i < kSettings.size(); ++i) kSettings[i].apply(out, m_values[i]);
    out.bind = m_bind;
    out.host.rules = DefaultRules();
    for (const auto& r : m_rules)
        if (!ApplyRule(out.host.rules, r, error)) return false;
    return true;
}

}  // namespace zenarch::server
