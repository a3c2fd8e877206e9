/*
 * Open checks an address and passes it to the stored launcher, by default LaunchWithXdgOpen, which
 * ends in Launch. There posix_spawnp starts the program and the calling thread blocks until the
 * child exits. A refused address, a failed spawn and a non-zero exit all come back as the same
 * false.
 */
#include "platform/address_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>

extern char** environ;

namespace zenarch {
namespace {

// Reaps the child; false unless it exited with status 0.
bool WaitForExit(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        // A signal can interrupt the wait while the child still runs, so EINTR means wait again.
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

AddressOpener::AddressOpener() : m_launcher(&AddressOpener::LaunchWithXdgOpen) {}

bool AddressOpener::Open(const std::string& address) const {
    if (!IsSafeAddress(address) || !m_launcher) return false;
    return m_launcher(address);
}

bool AddressOpener::IsSafeAddress(const std::string& address) {
    if (address.empty() || address.front() == '-') return false;
    return std::none_of(address.begin(), address.end(), [](char c) {
        // Where char is signed, the UTF-8 byte 0xC3 would compare as -61, below 0x20, and be
        // refused.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

bool AddressOpener::Launch(const std::string& program, const std::string& address) {
    std::string name = program;
    std::string argument = address;
    char* argv[] = {name.data(), argument.data(), nullptr};
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return false;
#if defined(__GLIBC__) && __GLIBC_PREREQ(2, 34)
    // The desktop's browser outlives us: it must not inherit our sockets and files.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, name.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number directly; pid names a child only when that is 0.
    return failed == 0 && WaitForExit(pid);
}

bool AddressOpener::LaunchWithXdgOpen(const std::string& address) { return Launch("xdg-open", address); }

}  // namespace zenarch
