#pragma once

#include <string>

#include "platform/scene/element.h"
#include "platform/scene/label.h"

namespace zenarch {

class AppContext;

// The title bar over the menus: it slides down from above the screen with a screen's title
// and slides back up when the screen changes.
class MenuHeaderScript : public scene::Element {
public:
    explicit MenuHeaderScript(AppContext& context);

    scene::Label* HeaderLabel;
    float HeaderPositionY;
    float HiddenPositionY;

    void SetupAndShow(const std::string& text);
    void Hide();
    // At its shown place or on its way there.
    bool IsShown() const { return m_shown; }

private:
    AppContext& m_context;
    bool m_shown = false;
};

}  // namespace zenarch
