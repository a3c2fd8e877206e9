#pragma once

#include <functional>
#include <string>

#include "ui/menus/kovo_panel_script.h"
#include "ui/menus/menu_widgets.h"

namespace zenarch {

// The one message box of the menus: a text and one or two buttons. The first (or only)
// button runs the callback it was given, and only that (the callback closes the box with
// Hide when it is done); a button without a callback closes the box. A new message replaces
// the one shown.
class KovoMessageBoxScript : public KovoPanelScript {
public:
    using Callback = std::function<void()>;
    enum class ActionType { Ok = 0, OKCancel = 1, YesNo = 2, SingleCustom = 3, DualCustom = 4 };

    explicit KovoMessageBoxScript(AppContext& context);

    // Ok: one button "Ok"; OKCancel: "Ok" and "Cancel"; YesNo: "Yes" and "No"; the first
    // button runs `callback`. Any other type shows nothing.
    void SetupAndShow(ActionType type, const std::string& message, Callback callback);
    // One button with its own label.
    void SetupAndShow(const std::string& message, const std::string& buttonLabel, Callback callback);
    // Two buttons with their own labels and callbacks.
    void SetupAndShow(const std::string& message, const std::string& yesLabel, const std::string& noLabel,
                      Callback yesCallback, Callback noCallback);

    // Closes the box as a button without a callback does (the back key does this).
    void Dismiss() { Hide(); }

    scene::Label* MessageLabel;
    menus::MenuButton* SingleButton;
    scene::Label* SingleLabel;
    menus::MenuButton* YesButton;
    scene::Label* YesLabel;
    menus::MenuButton* NoButton;
    scene::Label* NoLabel;

private:
    void Press(const Callback& callback);
    void ShowButtons(bool single);

    Callback m_singleCallback;
    Callback m_yesCallback;
    Callback m_noCallback;
};

}  // namespace zenarch
