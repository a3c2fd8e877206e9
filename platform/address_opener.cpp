#include "platform/address_opener.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace zenarch {

AddressOpener::AddressOpener() : m_launcher(&AddressOpener::LaunchWithXdgOpen) {}

bool AddressOpener::Open(const std::string& address) const {
    if (address.empty() || !m_launcher) return false;
    return m_launcher(address);
}

bool AddressOpener::LaunchWithXdgOpen(const std::string& address) {
    // The address is one argument of xdg-open: no shell sees it.
    std::string program = "xdg-open";
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace zenarch
