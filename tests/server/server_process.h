#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/room/room_client.h"

namespace zenarch::room::test {

// A zenarch-server started for one test on a free loopback port, stopped with SIGTERM.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> extraArgs = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    bool Started() const { return m_port > 0; }
    std::string Address() const { return "127.0.0.1:" + std::to_string(m_port); }
    // Reads what the server wrote to stderr so far (it must never block on a full pipe).
    const std::string& Log();
    // SIGTERM, then the exit status (-1 when it had to be killed).
    int Stop();

private:
    int m_pid = -1;
    int m_stderr = -1;
    int m_port = 0;
    std::string m_log;
};

// Seconds on the steady clock, the time the network clients are serviced with.
double SteadyNow();

// A network client of the server at `address`.
std::unique_ptr<RoomClient> MakeTcpClient(const std::string& address, RemoteConfig* remote = nullptr);

}  // namespace zenarch::room::test

namespace zenarch::room::test {

struct ProgramRun {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};
// Runs a program (no shell) to its end, at most `seconds`, and collects what it printed.
ProgramRun RunProgram(std::vector<std::string> args, double seconds);

}  // namespace zenarch::room::test
