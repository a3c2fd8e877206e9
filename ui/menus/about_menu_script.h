#pragma once

#include "ui/menus/gorlak_menu_panel.h"

namespace zenarch {

// What Zenarch is, its version, and a way to write to its makers: the contact command opens
// a new e-mail to the support address whose subject names this platform and the version.
class AboutMenuScript : public GorlakMenuPanel {
public:
    explicit AboutMenuScript(AppContext& context);

    // The address the contact command opens.
    static std::string ContactAddress();
    // Opens it; false when the desktop could not open it (the player is told).
    bool Contact();

protected:
    void OnNavigatedTo() override;
};

}  // namespace zenarch
