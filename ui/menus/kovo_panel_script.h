#pragma once

#include <string>

#include "platform/scene/element.h"

namespace zenarch {

class AppContext;

// A pop-up drawn over the menus: a dim backdrop that takes every press (nothing below can be
// pressed while it is up) and a window that grows from small when shown and shrinks when
// hidden. Derived pop-ups put their content under Window().
class KovoPanelScript : public scene::Element {
public:
    KovoPanelScript(AppContext& context, std::string name);

    double PanelShowDuration = 0.4;
    double PanelHideDuration = 0.3;

    void Show();
    void Hide();
    // Up, and not on its way out.
    bool IsShown() const { return ActiveSelf() && !m_hiding; }

    scene::Element& Window() { return *m_window; }
    scene::Element& Backdrop() { return *m_backdrop; }

protected:
    virtual void OnShow() {}
    virtual void OnHide() {}
    AppContext& Context() const { return m_context; }

private:
    AppContext& m_context;
    scene::Element* m_backdrop;
    scene::Element* m_window;
    bool m_hiding = false;
};

}  // namespace zenarch
