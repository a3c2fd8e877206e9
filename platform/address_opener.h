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
    bool Open(const std::string& address) const;

    static bool LaunchWithXdgOpen(const std::string& address);

private:
    Launcher m_launcher;
};

}  // namespace zenarch
