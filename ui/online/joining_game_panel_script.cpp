/*
 * Builds one panel with two looks, loading and error, and switches between them by turning its
 * children on and off. ShowLoading and ShowError both set the text, pass through SetLook, then
 * call Open, so the content is ready before the panel appears. An update registered in the
 * constructor turns the spinner while it is visible.
 */
#include "ui/online/joining_game_panel_script.h"

#include <cmath>

#include "platform/app_context.h"
#include "platform/scene/screen.h"
#include "ui/online/online_panel_look.h"
#include "ui/online/online_scene_constants.h"
#include "ui/table/table_look.h"
#include "ui/table/table_widgets.h"

namespace zenarch {

namespace look = table_look;

// The spinner and the error sign share one place and size, so SetLook has to keep exactly one of
// them active. The row is declared before its buttons because they are created inside it.
JoiningGamePanelScript::JoiningGamePanelScript(std::string name, AppContext& context)
    : scene::Panel(std::move(name)),
      m_context(context),
      m_spinner(online_look::AddSign(*this, SPINNER, "OnlineSpinner", OnlineScene::JOINING_ICON_Y,
                                     OnlineScene::JOINING_ICON_SIZE)),
      m_errorSign(online_look::AddSign(*this, ERROR_SIGN, "ConnectionErrorSign", OnlineScene::JOINING_ICON_Y,
                                       OnlineScene::JOINING_ICON_SIZE)),
      m_message(
          online_look::AddMessage(*this, OnlineScene::JOINING_MESSAGE_Y, OnlineScene::JOINING_MESSAGE_WRAP)),
      m_buttons(online_look::AddButtonRow(*this, OnlineScene::JOINING_BUTTONS_Y)),
      m_retryButton(online_look::AddRowButton(m_buttons, RETRY_BUTTON, context.Texts().Get("ConnectionRetry"),
                                              look::GREEN_BUTTON,
                                              [this] {
                                                  if (m_retry) m_retry();
                                              })),
      m_hostButton(online_look::AddRowButton(m_buttons, HOST_BUTTON, context.Texts().Get("HostGame"),
                                             look::BLUE_BUTTON,
                                             [this] {
                                                 if (m_host) m_host();
                                             })),
      m_exitButton(online_look::AddRowButton(m_buttons, EXIT_BUTTON, context.Texts().Get("BackToMenu"),
                                             look::RED_BUTTON, [this] {
                                                 if (m_exit) m_exit();
                                             })) {
    const scene::Screen& screen = context.Get<scene::Screen>();
    online_look::DressCoveringPanel(*this, {screen.Width(), screen.Height()},
                                    OnlineScene::JOINING_PANEL_SIZE);
    // Registered once for the panel's Lifetime(), since the lambda holds this; Turn itself decides
    // whether there is anything to do.
    context.Schedule().AddUpdate(Lifetime(), [this](double deltaTime) { Turn(deltaTime); });
    SetActive(false);
}

void JoiningGamePanelScript::ShowLoading() {
    m_message.SetText(m_context.Texts().Get("JoiningRoom"));
    SetLook(false, false);
    Open();
}

void JoiningGamePanelScript::ShowError(const std::string& message, bool offerHost) {
    m_message.SetText(message);
    SetLook(true, offerHost);
    Open();
}

// Loading leaves just the exit button in the row; an error gives two buttons, or three with
// offerHost. The exit button is not touched here because it belongs to both looks.
void JoiningGamePanelScript::SetLook(bool error, bool offerHost) {
    m_spinner.SetActive(!error);
    m_errorSign.SetActive(error);
    m_retryButton.SetActive(error);
    // offerHost counts only together with an error.
    m_hostButton.SetActive(error && offerHost);
    m_buttons.Reposition();
}

// The panel goes from one look to the other without showing itself again.
void JoiningGamePanelScript::Open() {
    if (!IsShown()) Show(look::SHOW_ANIMATION);
}

void JoiningGamePanelScript::Turn(double deltaTime) {
    // The spinner's own flag can stay on while the panel is hidden, so the parents are checked
    // too.
    if (!m_spinner.ActiveInHierarchy()) return;
    // At 60 updates a second a step is 360 / 60 / 1.2 = 5 degrees, whatever the frame rate a full
    // turn takes 1.2 seconds.
    const float step = static_cast<float>(360.0 * deltaTime / OnlineScene::SPINNER_TURN_DURATION);
    // Clockwise: the rotation grows anticlockwise, y being up.
    m_spinner.SetRotation(std::fmod(m_spinner.Rotation() - step, 360.0f));
}

}  // namespace zenarch
