#pragma once

#include <string>

#include "platform/scene/label.h"
#include "platform/scene/panel.h"

namespace zenarch {

class AppContext;

// The panel that tells the player how many tokens the end of an offline game brought. It
// starts hidden. Its look (size, background, place) and its show animation, registered under
// SHOW_ANIMATION, come with the table screen that holds it; without one it opens at once.
class TokenGainPanelScript : public scene::Panel {
public:
    static constexpr const char* MESSAGE_LABEL = "Message";
    static constexpr const char* SHOW_ANIMATION = "TokenGainShowUp";

    TokenGainPanelScript(std::string name, AppContext& context);

    // "TokenGainMessage" with the amount, or "TokenNoGainMessage" for none; then opens.
    void SetupAndShow(int amount);
    scene::Label& Message() { return m_message; }

private:
    AppContext& m_context;
    scene::Label& m_message;
};

}  // namespace zenarch
