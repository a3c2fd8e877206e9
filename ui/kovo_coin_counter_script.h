#pragma once

#include <string>

#include "platform/scene/element.h"
#include "platform/scene/label.h"

namespace zenarch {

class AppContext;

// The token balance shown in the menus. It starts scaled to 0 (invisible), grows in on Show
// and shrinks away on Hide, and reads the balance again every RefreshFrequency seconds, so
// that tokens spent or won anywhere in the menus show without anyone telling it.
class KovoCoinCounterScript : public scene::Element {
public:
    static constexpr const char* COUNT_LABEL = "Count";
    static constexpr double SHOW_DURATION = 0.4;
    static constexpr double HIDE_DURATION = 0.3;

    KovoCoinCounterScript(std::string name, AppContext& context);

    // Seconds between two readings of the balance; the menu scene sets it.
    double RefreshFrequency = 0.5;

    void Show();
    void Hide();
    scene::Label& Count() { return m_count; }

private:
    void Update(double deltaTime);
    void Refresh();

    AppContext& m_context;
    scene::Label& m_count;
    double m_elapsed = 0.0;
};

}  // namespace zenarch
