#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zenarch::sim {

// A program this run started (a bot, a server), its output read line by line without ever
// blocking, ended only by its id.
class ChildProcess {
public:
    // Starts `args` (no shell); `readStderr` reads the child's stderr instead of its stdout
    // (the other one is inherited). Started() is false when it could not be started.
    explicit ChildProcess(std::vector<std::string> args, bool readStderr = false);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return m_pid > 0 || m_exitCode; }
    int Pid() const { return m_pid; }
    // The complete lines it printed since the last call.
    std::vector<std::string> NewLines();
    // Its exit code once it has ended (-1 when killed by a signal); nothing while it runs.
    std::optional<int> Poll();
    bool Running() { return !Poll().has_value(); }
    void Signal(int signal);
    // SIGTERM, then SIGKILL after `graceSeconds`; the exit code.
    int Stop(double graceSeconds);

private:
    int m_pid = -1;
    int m_output = -1;
    std::string m_pending;
    std::optional<int> m_exitCode;
};

// Seconds on the steady clock.
double SteadySeconds();
// The folder of the running program (for the programs built beside it).
std::string ProgramFolder();

}  // namespace zenarch::sim
