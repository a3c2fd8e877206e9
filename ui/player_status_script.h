#pragma once

#include "platform/scene/element.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"

namespace zenarch {

class AppContext;

// The speech bubble beside a seat (chat sentences). A timed text hides itself once it has
// been visible long enough; an untimed one stays.
class PlayerStatusScript : public scene::Element {
public:
    enum ANCHOR { RIGHT = 0, BOTTOM = 1, LEFT = 2 };

    PlayerStatusScript(std::string name, AppContext& context);

    void SetStatus(const std::string& newStatus, bool isTimed);
    void ClearStatus();
    void Setup(int anchor);
    const std::string& Text() const { return m_label.Text(); }

private:
    void Update(double deltaTime);

    scene::Sprite& m_bubbleSprite;
    scene::Sprite& m_tailSprite;
    scene::Label& m_label;
    bool m_isTimedStatus = false;
    double m_statusClearTimer = 0.0;
    double m_statusDisplayDuration;
};

}  // namespace zenarch
