/*
 * Starts a program with one of its output streams tied to a non-blocking pipe, then collects its
 * lines and its exit code on request. The process id and the exit code form the shared state: Poll
 * reaps the child, stores the code and clears the id, and Signal and Stop go through Poll first. A
 * cleared id is never signalled, which matters because the system may give it to another process.
 */
#include "tools/sim/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

extern char** environ;

namespace zenarch::sim {

ChildProcess::ChildProcess(std::vector<std::string> args, bool readStderr) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The pipe ends are close-on-exec, but the copy made by dup2 is not, so the child keeps only
    // the stream it writes to.
    posix_spawn_file_actions_adddup2(&actions, fds[1], readStderr ? 2 : 1);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a write end, the pipe would never report its end.
    close(fds[1]);
    m_output = fds[0];
    fcntl(m_output, F_SETFL, O_NONBLOCK);
    if (rc == 0) m_pid = pid;
}

ChildProcess::~ChildProcess() {
    if (m_pid > 0) Stop(1.0);
    if (m_output >= 0) close(m_output);
}

std::vector<std::string> ChildProcess::NewLines() {
    char buffer[4096];
    while (m_output >= 0) {
        const ssize_t n = read(m_output, buffer, sizeof buffer);
        // Stops both at the end of the stream and when nothing is waiting.
        if (n <= 0) break;
        m_pending.append(buffer, static_cast<std::size_t>(n));
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = m_pending.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(m_pending.substr(start, end - start));
    // An unfinished line stays for the next call: "ab\ncd" returns "ab" and keeps "cd".
    m_pending.erase(0, start);
    return lines;
}

std::optional<int> ChildProcess::Poll() {
    if (m_exitCode || m_pid <= 0) return m_exitCode;
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) != m_pid) return std::nullopt;
    m_pid = -1;
    m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return m_exitCode;
}

void ChildProcess::Signal(int signal) {
    if (m_pid > 0 && !Poll()) kill(m_pid, signal);
}

int ChildProcess::Stop(double graceSeconds) {
    Signal(SIGTERM);
    const double deadline = SteadySeconds() + graceSeconds;
    while (!Poll() && SteadySeconds() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!Poll()) {
        Signal(SIGKILL);
        int status = 0;
        if (m_pid > 0 && waitpid(m_pid, &status, 0) == m_pid) {
            m_pid = -1;
            m_exitCode = -1;
        }
    }
    return m_exitCode.value_or(-1);
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string ProgramFolder() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : self.parent_path().string();
}

}  // namespace zenarch::sim
