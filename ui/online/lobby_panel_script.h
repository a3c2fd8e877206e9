#pragma once

#include <array>
#include <functional>
#include <string>

#include "online/lobby_manager_script.h"
#include "platform/scene/button.h"
#include "platform/scene/element.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"

namespace zenarch {

class AppContext;

// The lobby on the table's scene graph: a window with the header, one entry per seat in
// game order (a person's name on the human colour, a computer's seat number on the computer
// colour, and a chat bubble above each), the waiting line, the join timer, the spinner, the
// loading indicator of a client that has no seat records yet, "Or" and the start button,
// and the button that leaves the lobby. The lobby's logic (LobbyManagerScript) says what
// to show; the table says what the two buttons do.
class LobbyPanelScript : public scene::Element, public LobbyView {
public:
    static constexpr const char* NAME = "LobbyPanel";
    static constexpr const char* HEADER = "Header";
    static constexpr const char* WAITING_LABEL = "WaitingLabel";
    static constexpr const char* TIMER_LABEL = "TimerLabel";
    static constexpr const char* OR_LABEL = "OrLabel";
    static constexpr const char* SPINNER = "Spinner";
    static constexpr const char* LOADING = "LoadingIndicator";
    static constexpr const char* ENTRIES = "Entries";
    static constexpr const char* START_BUTTON = "StartButton";
    static constexpr const char* EXIT_BUTTON = "ExitButton";
    // Entry g is "Entries/Entry<g>", with its "Plate", "Label" and "Chat" (its "Label").
    static std::string EntryName(int gameIndex);

    explicit LobbyPanelScript(AppContext& context);

    void SetStartClick(std::function<void()> onClick) { m_startClick = std::move(onClick); }
    void SetExitClick(std::function<void()> onClick) { m_exitClick = std::move(onClick); }

    // LobbyView
    void SetShown(bool shown) override;
    void SetHeader(const std::string& text) override;
    void SetWaitingLabel(const std::string& text, bool shown) override;
    void SetTimerLabel(const std::string& text, bool shown) override;
    void SetOrLabelShown(bool shown) override;
    void SetSpinner(bool on) override;
    void SetStartButtonShown(bool shown) override;
    void SetLoadingIndicator(bool shown) override;
    void SetEntriesShown(bool shown) override;
    void SetupEntry(int gameIndex, const GorlakPlayer& player) override;
    void ShowEntryChat(int gameIndex, const std::string& sentence) override;

private:
    struct Entry {
        scene::Sprite* plate = nullptr;
        scene::Label* label = nullptr;
        scene::Element* chat = nullptr;
        scene::Label* chatLabel = nullptr;
    };

    void BuildEntries();
    Entry BuildEntry(scene::Element& parent, int gameIndex);
    scene::Button& AddButton(const char* name, const std::string& text, const char* sprite,
                             std::function<void()> press);
    scene::Label& AddText(const char* name, float size, float y);
    void TurnSpinner();

    AppContext& m_context;
    scene::Label* m_header = nullptr;
    scene::Label* m_waiting = nullptr;
    scene::Label* m_timer = nullptr;
    scene::Label* m_or = nullptr;
    scene::Sprite* m_spinner = nullptr;
    scene::Label* m_loading = nullptr;
    scene::Element* m_entries = nullptr;
    scene::Button* m_start = nullptr;
    std::array<Entry, LobbyManagerScript::SEATS> m_entry{};
    std::function<void()> m_startClick;
    std::function<void()> m_exitClick;
};

}  // namespace zenarch
