#pragma once

#include <functional>

#include "game/table_display.h"
#include "platform/scene/element.h"
#include "platform/scene/label.h"

namespace zenarch {

class AppContext;

// The banner that drops in with the table's announcements ("RevolutionText", "Deal"…),
// stays for one of three display times, leaves downwards and then calls back, once.
class GameStatusScript : public scene::Element {
public:
    using Duration = StatusDuration;

    GameStatusScript(std::string name, AppContext& context);

    void ShowUp(const std::string& status, Duration duration, std::function<void()> callBack = {});
    const std::string& Text() const { return m_label.Text(); }
    bool IsShowing() const { return ActiveSelf(); }

private:
    void Update(double deltaTime);
    void Leave();

    AppContext& m_context;
    scene::Label& m_label;
    scene::Vec2 m_startPosition;
    double m_statusDisplayDuration = 0.0;
    double m_gameStatusVisibilityTimer = 0.0;
    bool m_isHiding = false;
    std::function<void()> m_gameStatusActionToCall;
};

}  // namespace zenarch
