#pragma once

#include <functional>
#include <string>

#include "platform/scene/button.h"
#include "platform/scene/grid.h"
#include "platform/scene/label.h"
#include "platform/scene/panel.h"
#include "platform/scene/sprite.h"

namespace zenarch {

class AppContext;

// The panel over the table while it joins a room. Loading: a turning spinner and
// "JoiningRoom". Error: the error sign, what went wrong, the retry button and, when this
// game can run the room service itself, the host button. Both looks keep the way back to
// the menus.
class JoiningGamePanelScript : public scene::Panel {
public:
    using Callback = std::function<void()>;
    static constexpr const char* SPINNER = "Spinner";
    static constexpr const char* ERROR_SIGN = "ErrorSign";
    static constexpr const char* RETRY_BUTTON = "RetryButton";
    static constexpr const char* HOST_BUTTON = "HostButton";
    static constexpr const char* EXIT_BUTTON = "ExitButton";

    JoiningGamePanelScript(std::string name, AppContext& context);

    void SetRetryClick(Callback click) { m_retry = std::move(click); }
    void SetHostClick(Callback click) { m_host = std::move(click); }
    void SetExitClick(Callback click) { m_exit = std::move(click); }

    void ShowLoading();
    void ShowError(const std::string& message, bool offerHost);

    bool IsErrorLook() const { return m_errorSign.ActiveSelf(); }
    scene::Sprite& Spinner() { return m_spinner; }
    scene::Sprite& ErrorSign() { return m_errorSign; }
    scene::Label& Message() { return m_message; }
    scene::Button& RetryButton() { return m_retryButton; }
    scene::Button& HostButton() { return m_hostButton; }
    scene::Button& ExitButton() { return m_exitButton; }

private:
    void SetLook(bool error, bool offerHost);
    void Open();
    void Turn(double deltaTime);

    AppContext& m_context;
    scene::Sprite& m_spinner;
    scene::Sprite& m_errorSign;
    scene::Label& m_message;
    scene::Grid& m_buttons;
    scene::Button& m_retryButton;
    scene::Button& m_hostButton;
    scene::Button& m_exitButton;
    Callback m_retry;
    Callback m_host;
    Callback m_exit;
};

}  // namespace zenarch
