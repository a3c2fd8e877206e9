#pragma once

#include <functional>
#include <string>

#include "platform/scene/button.h"
#include "platform/scene/label.h"
#include "platform/scene/panel.h"

namespace zenarch {

class AppContext;

// The online table's message box: a text and an OK button that closes it, then runs the
// callback it was given. A new message replaces the one shown (and its callback).
class TableMessageBoxScript : public scene::Panel {
public:
    using Callback = std::function<void()>;
    static constexpr const char* OK_BUTTON = "OkButton";

    TableMessageBoxScript(std::string name, AppContext& context);

    // `text` is shown as given (already looked up).
    void SetupAndShow(const std::string& text, Callback onOk);
    void Ok();

    scene::Label& Message() { return m_message; }
    scene::Button& OkButton() { return m_okButton; }

private:
    scene::Label& m_message;
    scene::Button& m_okButton;
    Callback m_onOk;
};

}  // namespace zenarch
