/*
 * Builds the panel shown when the online game is lost, then shows or hides it on request. The
 * constructor creates the sign, the message and both buttons once and leaves the panel inactive;
 * Open refreshes the button row before showing it. Presses are forwarded to callbacks that the
 * owner sets after construction.
 */
#include "ui/online/disconnected_panel_script.h"

#include "platform/app_context.h"
#include "platform/scene/screen.h"
#include "profile/settings.h"
#include "ui/online/online_panel_look.h"
#include "ui/online/online_scene_constants.h"
#include "ui/table/table_look.h"
#include "ui/table/table_widgets.h"

namespace zenarch {

namespace look = table_look;

// Members are initialised in the order the header declares them, so m_buttons must stay declared
// before the two buttons that are added to it.
DisconnectedPanelScript::DisconnectedPanelScript(std::string name, AppContext& context)
    : scene::Panel(std::move(name)),
      m_context(context),
      m_message(online_look::AddMessage(*this, OnlineScene::DISCONNECTED_MESSAGE_Y,
                                        OnlineScene::JOINING_MESSAGE_WRAP)),
      m_buttons(online_look::AddButtonRow(*this, OnlineScene::DISCONNECTED_BUTTONS_Y)),
      m_menuButton(online_look::AddRowButton(m_buttons, MENU_BUTTON, context.Texts().Get("BackToMenu"),
                                             look::RED_BUTTON,
                                             [this] {
                                                 // Read at press time, so a callback set later still
                                                 // counts; calling an empty std::function would
                                                 // throw.
                                                 if (m_menu) m_menu();
                                             })),
      m_bugReportButton(online_look::AddRowButton(
          m_buttons, BUG_REPORT_BUTTON, context.Texts().Get("BugReport"), look::BLUE_BUTTON, [this] {
              if (m_bugReport) m_bugReport();
          })) {
    const scene::Screen& screen = context.Get<scene::Screen>();
    online_look::DressCoveringPanel(*this, {screen.Width(), screen.Height()},
                                    OnlineScene::DISCONNECTED_PANEL_SIZE);
    online_look::AddSign(*this, "Sign", "ConnectionErrorSign", OnlineScene::DISCONNECTED_ICON_Y,
                         OnlineScene::JOINING_ICON_SIZE);
    m_message.SetText(context.Texts().Get("DisconnectedFromGame"));
    SetActive(false);
}

void DisconnectedPanelScript::Open() {
    // Read again on each Open, even when the panel is already up; the row is laid out after this
    // change.
    m_bugReportButton.SetActive(Settings::Current(m_context).BugReportEnabled);
    m_buttons.Reposition();
    if (!IsShown()) Show(look::SHOW_ANIMATION);
}

void DisconnectedPanelScript::Close() {
    if (IsShown()) Hide(look::HIDE_ANIMATION);
}

}  // namespace zenarch
