/*
 * Starts programs for the tests and collects what they print through a pipe. A ServerProcess waits
 * until the server has logged its port, then gathers its log until it is stopped; RunProgram runs
 * a program to its end or to a time limit and returns its output and exit code. The steady clock
 * and the TCP client that the tests share are here too.
 */
#include "server_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "platform/room/tcp_transport.h"

extern char** environ;

namespace zenarch::room::test {

ServerProcess::ServerProcess(std::vector<std::string> extraArgs) {
    // Port 0 lets the system pick a free port, which is read from the log below.
    std::vector<std::string> args{ZENARCH_SERVER_BIN, "--port", "0"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipeFds[2];
    // Close-on-exec keeps the pipe's own descriptors out of the child; the copy made on descriptor
    // 2 stays open.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this end stayed open, reading would never reach the end of the output.
    close(pipeFds[1]);
    m_stderr = pipeFds[0];
    fcntl(m_stderr, F_SETFL, O_NONBLOCK);
    if (rc != 0) return;
    m_pid = pid;
    const std::string marker = "listening on 127.0.0.1:";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{m_stderr, POLLIN, 0};
        poll(&p, 1, 50);
        const auto at = Log().find(marker);
        // Waits for the whole line, or a port such as 40123 might be read as 40.
        if (at != std::string::npos && m_log.find('\n', at) != std::string::npos) {
            m_port = std::stoi(m_log.substr(at + marker.size()));
            return;
        }
    }
}

ServerProcess::~ServerProcess() {
    Stop();
    if (m_stderr >= 0) close(m_stderr);
}

const std::string& ServerProcess::Log() {
    char buffer[4096];
    while (m_stderr >= 0) {
        const ssize_t n = read(m_stderr, buffer, sizeof buffer);
        // Stops at the end of the output, or when nothing is waiting, as the pipe does not block.
        if (n <= 0) break;
        m_log.append(buffer, static_cast<std::size_t>(n));
    }
    return m_log;
}

// Returns the exit code, or -1 if nothing was running, a signal ended the server or it outlasted
// about five seconds. The log is drained meanwhile so a full pipe cannot hold up the shutdown.
int ServerProcess::Stop() {
    if (m_pid <= 0) return -1;
    kill(m_pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 500; ++i) {
        Log();
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            // Makes a second Stop, as from the destructor, do nothing.
            m_pid = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(m_pid, SIGKILL);
    waitpid(m_pid, &status, 0);
    m_pid = -1;
    return -1;
}

ProgramRun RunProgram(std::vector<std::string> args, double seconds) {
    ProgramRun run;
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return run;
    }
    const double end = SteadyNow() + seconds;
    char buffer[4096];
    while (SteadyNow() < end) {
        pollfd p{fds[0], POLLIN, 100};
        if (poll(&p, 1, 100) <= 0) continue;
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        run.output.append(buffer, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    // Past the limit the program is killed, which gives exit code -1.
    if (SteadyNow() >= end) kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

double SteadyNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::unique_ptr<RoomClient> MakeTcpClient(const std::string& address, RemoteConfig* remote) {
    return std::make_unique<RoomClient>(
        [address](const ServiceSettings& s) {
            return std::make_unique<TcpTransport>(address, static_cast<unsigned>(s.maxResends * 1000));
        },
        remote, nullptr);
}

}  // namespace zenarch::room::test
