#pragma once

// Runs `zenarch-sim` as a user would, from a shell prompt, and keeps what it printed.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace zenarch::testing {

struct SimRun {
    int exitCode = -1;
    std::string output;  // standard output and standard error, interleaved
};

// The arguments are the test's own fixed text, so the shell sees nothing from outside.
inline SimRun RunSim(const std::string& arguments) {
    const std::string command = std::string(ZENARCH_SIM_BIN) + " " + arguments + " 2>&1";
    SimRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace zenarch::testing
