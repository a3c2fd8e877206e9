#pragma once

#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "room/room_host.h"

namespace zenarch::server {

struct ServerSettings {
    std::string bind = "127.0.0.1";
    int port = 7700;
    std::size_t maxOutputBytes = 1024 * 1024;  // queued for one client before it counts as not reading
    room::HostSettings host;
};

// Declares every option on the command line, from one table of settings (name, default,
// range, description). Call Finish after parsing.
class SettingsParser {
public:
    explicit SettingsParser(CLI::App& app);
    // Fills the settings from the parsed options; false with a message on a bad --rule or
    // options that contradict each other.
    bool Finish(ServerSettings& out, std::string& error) const;

private:
    std::vector<double> m_values;
    std::vector<std::string> m_rules;
    std::string m_bind;  // empty: the default
};

// The online rule set: its four keys and their defaults, changed by "--rule Key=true|false".
std::vector<room::Rule> DefaultRules();
bool ApplyRule(std::vector<room::Rule>& rules, const std::string& option, std::string& error);

// False, with what to change, when the settings contradict each other.
bool CheckConsistent(const ServerSettings& settings, std::string& error);

}  // namespace zenarch::server
