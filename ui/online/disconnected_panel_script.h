#pragma once

#include <functional>
#include <string>

#include "platform/scene/button.h"
#include "platform/scene/grid.h"
#include "platform/scene/label.h"
#include "platform/scene/panel.h"

namespace zenarch {

class AppContext;

// The panel of a lost connection or of an ejection: what happened, the way back to the
// menus and, when the options allow it, the bug-report button.
class DisconnectedPanelScript : public scene::Panel {
public:
    using Callback = std::function<void()>;
    static constexpr const char* MENU_BUTTON = "MenuButton";
    static constexpr const char* BUG_REPORT_BUTTON = "BugReportButton";

    DisconnectedPanelScript(std::string name, AppContext& context);

    void SetMenuClick(Callback click) { m_menu = std::move(click); }
    void SetBugReportClick(Callback click) { m_bugReport = std::move(click); }

    // Shows the panel; the bug-report button follows the option of the moment.
    void Open();
    void Close();

    scene::Label& Message() { return m_message; }
    scene::Button& MenuButton() { return m_menuButton; }
    scene::Button& BugReportButton() { return m_bugReportButton; }

private:
    AppContext& m_context;
    scene::Label& m_message;
    scene::Grid& m_buttons;
    scene::Button& m_menuButton;
    scene::Button& m_bugReportButton;
    Callback m_menu;
    Callback m_bugReport;
};

}  // namespace zenarch
