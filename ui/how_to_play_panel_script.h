#pragma once

#include <functional>
#include <vector>

#include "core/rules.h"
#include "platform/scene/button.h"
#include "platform/scene/element.h"
#include "platform/scene/label.h"
#include "platform/scene/scroll_view.h"
#include "ui/how_to_play_text.h"

namespace zenarch {

class AppContext;

// The how-to-play page: a sheet over the whole screen with the page's sections in a view
// that scrolls, and a button that closes it (the back key does too). The rule screen of
// the menus and the table's pause sheet open it, each with the rules and seat count of the
// table it speaks of.
class HowToPlayPanelScript : public scene::Element {
public:
    static constexpr const char* CLOSE_BUTTON = "CloseButton";

    HowToPlayPanelScript(std::string name, AppContext& context);

    void Show(const RuleFlags& rules, int playerCount);
    void Hide();
    // Called once the page has closed (a screen that made room for it takes its place back).
    void SetOnHidden(std::function<void()> onHidden) { m_onHidden = std::move(onHidden); }
    bool IsShown() const { return ActiveSelf(); }
    const std::vector<HowToPlaySection>& Sections() const { return m_sections; }
    scene::ScrollView& View() { return m_view; }

private:
    void Fill();

    AppContext& m_context;
    scene::ScrollView& m_view;
    scene::Button& m_closeButton;
    std::vector<HowToPlaySection> m_sections;
    std::function<void()> m_onHidden;
    bool m_backKeyTaken = false;
};

}  // namespace zenarch
