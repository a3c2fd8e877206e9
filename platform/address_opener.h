#pragma once

#include <functional>
#include <string>

namespace zenarch {

// Opens an address (a web page, a mailto: link) outside the application with xdg-open,
// passing the address as one argument and never through a shell.
class AddressOpener {
public:
    using Launcher = std::function<bool(const std::string& address)>;

    AddressOpener();
    // Tests install a launcher that records the address instead of starting a program.
    void SetLauncher(Launcher launcher) { m_launcher = std::move(launcher); }
    // False for an address refused by IsSafeAddress or when the launcher fails.
    bool Open(const std::string& address) const;

    // Not empty, no control byte (a NUL would cut the argument short), and not starting
    // with '-', which xdg-open would read as one of its options.
    static bool IsSafeAddress(const std::string& address);

    // Runs `program` (looked up in PATH) with `address` as its only argument and waits for
    // it: xdg-open hands the address to the desktop and returns at once, and waiting reaps
    // the child so that no zombie is left. True when the program exited with status 0.
    static bool Launch(const std::string& program, const std::string& address);
    static bool LaunchWithXdgOpen(const std::string& address);

private:
    Launcher m_launcher;
};

}  // namespace zenarch
