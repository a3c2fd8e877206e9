#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/button.h"
#include "platform/scene/grid.h"
#include "platform/scene/panel.h"
#include "platform/scene/scroll_view.h"
#include "ui/online/chat_button_script.h"

namespace zenarch {

class AppContext;

// The chat panel of an online table: a scrolling grid of the preset sentences, the ones
// this player may send first (in index order), then, when listed, the locked ones with
// their price. Pressing an available sentence calls the chat callback, a locked one the
// unlock callback, each with the sentence's text.
class ChatPanelScript : public scene::Panel {
public:
    using Callback = ChatButtonScript::Callback;
    static constexpr const char* SCROLL_VIEW = "ScrollView";
    static constexpr const char* GRID = "Grid";
    static constexpr const char* CLOSE_BUTTON = "CloseButton";

    ChatPanelScript(std::string name, AppContext& context);

    // Keeps the callbacks and builds the buttons (rebuilds them when they exist).
    void Setup(Callback chatCallback, Callback unlockCallback, bool displayLocked);
    void Build(bool displayLocked);
    // Removes every button, then builds them again from the profile's unlocked sentences.
    void Rebuild();
    // Lays the grid out again and scrolls back to the top.
    void Reset();

    // Opens the panel (the grid is reset a moment later, once it shows) and closes it.
    void Open();
    void Close();

    // The sentence buttons in the panel's order.
    std::vector<ChatButtonScript*> Buttons() const;

private:
    void ScheduleReset();

    AppContext& m_context;
    scene::ScrollView& m_scrollView;
    scene::Grid& m_grid;
    scene::Button& m_closeButton;
    Callback m_chatCallback;
    Callback m_unlockCallback;
    bool m_displayLocked = true;
};

}  // namespace zenarch
