/*
 * Turns the command line into a ServerSettings through one table that ties each numeric option to
 * its range, help text and field. The SettingsParser constructor registers the options with CLI11
 * and hands it references to its own members, the parse fills those members, and Finish then
 * copies them into the settings, so the parser must stay alive and in place from construction
 * until the parse is done. Numbers travel as double whatever the field's type. Finish also lays
 * the --rule options over the default rules and ends by comparing limits that depend on each
 * other.
 */
#include "server/settings.h"

#include <array>
#include <variant>

#include <fmt/format.h>

namespace zenarch::server {
namespace {

// Where a setting lives in ServerSettings. Its default is the field's own initial value,
// so that each default is stated once, beside the field.
using Field = std::variant<int& (*)(ServerSettings&), std::uint32_t& (*)(ServerSettings&),
                           std::uint16_t& (*)(ServerSettings&), std::size_t& (*)(ServerSettings&),
                           double& (*)(ServerSettings&)>;

// The range includes both ends and also protects the cast in Set: high must fit the field's type,
// because converting an out-of-range double to an integer is undefined. A std::uint16_t field can
// therefore go no higher than 65535, as --max-property does.
struct SettingSpec {
    const char* name;
    double low;
    double high;
    const char* description;
    // A lambda without captures converts to a function pointer with its own return type, so the
    // "-> int&" of a table entry is what selects the alternative.
    Field field;
};

// Every numeric setting, once. Durations are seconds; sizes are bytes.
const std::array<SettingSpec, 14> kSettings{{
    {"--port", 0, 65535, "TCP port to listen on (0: any free port, printed at start)",
     [](ServerSettings& s) -> int& { return s.port; }},
    {"--max-clients", 1, 1000000, "connections served at once; the next one is told the server is full",
     [](ServerSettings& s) -> std::uint32_t& { return s.host.maxClients; }},
    {"--max-rooms", 1, 1000000, "rooms open at once",
     [](ServerSettings& s) -> std::uint32_t& { return s.host.maxRooms; }},
    {"--max-frame", 256, 16 * 1024 * 1024, "largest frame a client may send, header included",
     [](ServerSettings& s) -> std::uint32_t& { return s.host.wire.maxFrameBytes; }},
    {"--max-messages-per-second", 1, 65535,
     "messages one client may send per second (burst: one second's worth)",
     [](ServerSettings& s) -> std::uint32_t& { return s.host.messagesPerSecond; }},
    {"--max-name", 1, 1024, "longest game version, method name, property key",
     [](ServerSettings& s) -> std::uint16_t& { return s.host.wire.maxNameBytes; }},
    {"--max-property", 1, 65535, "largest room property value or stream write",
     [](ServerSettings& s) -> std::uint16_t& { return s.host.wire.maxPropertyBytes; }},
    {"--max-properties", 1, 256, "properties per room, per filter, per change",
     [](ServerSettings& s) -> std::uint16_t& { return s.host.wire.maxProperties; }},
    {"--max-objects", 1, 4096, "observed objects with an owner other than the master, per room",
     [](ServerSettings& s) -> std::uint16_t& { return s.host.maxObjectsPerRoom; }},
    {"--idle-timeout", 0.05, 3600,
     "seconds of silence before a client is dropped (clients ping every second)",
     [](ServerSettings& s) -> double& { return s.host.idleTimeout; }},
    {"--background-timeout", 0.05, 3600, "the most silence a client in the background may ask for, seconds",
     [](ServerSettings& s) -> double& { return s.host.backgroundTimeout; }},
    {"--stream-interval", 0, 5, "stream writes of a room go out together this often, seconds (0: at once)",
     [](ServerSettings& s) -> double& { return s.host.streamInterval; }},
    {"--players-online-interval", 0.01, 60, "the most often players online is pushed, seconds",
     [](ServerSettings& s) -> double& { return s.host.playersOnlineInterval; }},
    {"--max-output", 4096, 1024.0 * 1024 * 1024,
     "bytes held for a client that does not read, before it is dropped (at least --max-frame + 1024)",
     [](ServerSettings& s) -> std::size_t& { return s.maxOutputBytes; }},
}};

double Get(const Field& field, ServerSettings& s) {
    return std::visit([&](auto access) { return static_cast<double>(access(s)); }, field);
}

void Set(const Field& field, ServerSettings& s, double value) {
    std::visit(
        [&](auto access) {
            auto& target = access(s);
            // The cast drops a fraction, so --max-clients 2.9 gives 2. Whole numbers within the
            // table's ranges are exact in a double and arrive unchanged.
            target = static_cast<std::remove_reference_t<decltype(target)>>(value);
        },
        field);
}

}  // namespace

// ApplyRule only changes values of keys listed here and never adds one. Its error text repeats the
// four names by hand, so a new rule has to be entered in both places.
std::vector<room::Rule> DefaultRules() {
    return {{"AllowToPlayEqualCard", true},
            {"FinishWith2TurnGorlak", false},
            {"AllowRevolution", false},
            {"AllowJumpTurnIf2CardsSameValue", false}};
}

// Splits at the first '=', so "AllowRevolution=true" gives the key "AllowRevolution" and the value
// "true". The value is checked before the key, case counts in both, and rules is untouched when
// the result is false.
bool ApplyRule(std::vector<room::Rule>& rules, const std::string& option, std::string& error) {
    const auto eq = option.find('=');
    const std::string key = option.substr(0, eq);
    // Without the npos case, npos + 1 would wrap to 0 and the whole option would be taken as the
    // value, letting a bare "true" past the check below.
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

// A receiver must be able to hold at least one relayed frame of the largest size a sender
// may send, or one legal call would drop it as a reader that does not read.
bool CheckConsistent(const ServerSettings& s, std::string& error) {
    // The range of each option cannot catch this: --max-output 4096 and --max-frame 16777216 are
    // both allowed alone, but not together. The sum is made in std::size_t so that a large frame
    // limit is widened before the margin is added.
    const std::size_t largestRelayed = std::size_t{s.host.wire.maxFrameBytes} + room::kRelayMarginBytes;
    if (s.maxOutputBytes >= largestRelayed) return true;
    error = fmt::format(
        "--max-output {} is less than --max-frame {} plus {}: a receiver could not hold one relayed "
        "frame of the largest size; raise --max-output to at least {} or lower --max-frame",
        s.maxOutputBytes, s.host.wire.maxFrameBytes, room::kRelayMarginBytes, largestRelayed);
    return false;
}

SettingsParser::SettingsParser(CLI::App& app) {
    ServerSettings defaults;
    // Sized once, before any option is added: CLI11 keeps a reference to each element, and growing
    // the vector later would leave it writing to freed memory.
    m_values.resize(kSettings.size());
    for (std::size_t i = 0; i < kSettings.size(); ++i) {
        const SettingSpec& spec = kSettings[i];
        // An option that is not given keeps this value, which lets Finish copy every entry without
        // asking whether it was set.
        m_values[i] = Get(spec.field, defaults);
        app.add_option(spec.name, m_values[i], spec.description)
            ->type_name("NUM")
            ->check(
                CLI::Range(spec.low, spec.high).description(fmt::format("in [{} - {}]", spec.low, spec.high)))
            ->default_str(fmt::format("{}", m_values[i]));
    }
    // The default is only help text here. m_bind stays empty unless the option is given, and
    // Finish then leaves the address in its output alone.
    app.add_option("--bind", m_bind, "address to listen on")->default_str(defaults.bind);
    app.add_option("--rule", m_rules, "an online rule served to clients, Key=true|false (repeatable)");
}

bool SettingsParser::Finish(ServerSettings& out, std::string& error) const {
    for (std::size_t i = 0; i < kSettings.size(); ++i) Set(kSettings[i].field, out, m_values[i]);
    if (!m_bind.empty()) out.bind = m_bind;
    out.host.rules = DefaultRules();
    // Applied in the order given, so the last option for a key wins: AllowRevolution=true followed
    // by AllowRevolution=false ends as false. A failure stops here with the numbers and the
    // earlier rules already written to out.
    for (const auto& r : m_rules)
        if (!ApplyRule(out.host.rules, r, error)) return false;
    return CheckConsistent(out, error);
}

}  // namespace zenarch::server
