#pragma once

#include <functional>
#include <memory>
#include <string>

#include "online/online_table_display.h"
#include "platform/scene/button.h"
#include "platform/scene/element.h"
#include "platform/scene/progress_bar.h"
#include "platform/scene/sprite.h"
#include "ui/online/chat_panel_script.h"
#include "ui/online/disconnected_panel_script.h"
#include "ui/online/joining_game_panel_script.h"
#include "ui/online/lobby_panel_script.h"
#include "ui/online/table_message_box_script.h"

namespace zenarch {

class AppContext;
class GameManagerOnline;
class GameManagerScript;
class PlayerStatusScript;

// What an online table shows besides the offline table, on the scene graph: the joining
// panel, the lobby, the open-chat button and the chat panel, the chat in the seats'
// bubbles, the human's turn timer bar, the network sign, the disconnected panel and the
// message box. A child of the table scene; its buttons call the online table once
// Attach has given it one.
class OnlineTableDisplayScript : public scene::Element, public OnlineTableDisplay {
public:
    static constexpr const char* NAME = "OnlineTable";
    static constexpr const char* CHAT_OPEN_BUTTON = "ChatOpenButton";
    static constexpr const char* PLAY_TIMER_BAR = "PlayTimerBar";
    static constexpr const char* NETWORK_SIGN = "NetworkSign";

    // The bubble of the seat at a visual index (null when there is none).
    using SeatBubbles = std::function<PlayerStatusScript*(int visualIndex)>;

    // `overlay` holds the panels that cover the whole table, the pause sheet too: the joining
    // and disconnected panels and the message box (the table scene's top layer). The timer
    // bar goes on the human's name plate, `humanPlate`, where his eyes are in his turn.
    OnlineTableDisplayScript(AppContext& context, GameManagerScript& table, SeatBubbles seatBubbles,
                             scene::Element& overlay, scene::Element& humanPlate);
    ~OnlineTableDisplayScript() override;

    // Wires the buttons (the lobby's too) to the online table and sets the chat panel up (its sentences call
    // ProcessChat, its locked ones BuyChat).
    void Attach(GameManagerOnline& online);
    // ---- OnlineTableDisplay ----
    LobbyView& Lobby() override { return m_lobbyPanel; }
    void ShowJoiningLoading() override { m_joiningPanel.ShowLoading(); }
    void ShowJoiningError(const std::string& message, bool offerHost) override {
        m_joiningPanel.ShowError(message, offerHost);
    }
    void HideJoiningPanel() override;
    void SetChatButtonShown(bool shown) override { m_chatOpenButton.SetActive(shown); }
    void SetChatButtonEnabled(bool enabled) override;
    void CloseChatPanel() override { m_chatPanel.Close(); }
    void RebuildChatPanel() override { m_chatPanel.Rebuild(); }
    void ShowSeatChat(int visualIndex, const std::string& sentence) override;
    void SetPlayTimerBar(bool shown, float fraction) override;
    void SetNetworkSignShown(bool shown) override { m_networkSign.SetActive(shown); }
    void ShowDisconnectedPanel(bool shown) override;
    void ShowMessage(const std::string& key, std::function<void()> onOk) override;

    // ---- The parts, for the tests and screenshots that read them ----
    LobbyPanelScript& LobbyPanel() { return m_lobbyPanel; }
    JoiningGamePanelScript& JoiningPanel() { return m_joiningPanel; }
    ChatPanelScript& ChatPanel() { return m_chatPanel; }
    scene::Button& ChatOpenButton() { return m_chatOpenButton; }
    scene::ProgressBar& PlayTimerBar() { return m_playTimerBar; }
    scene::Sprite& NetworkSign() { return m_networkSign; }
    DisconnectedPanelScript& DisconnectedPanel() { return m_disconnectedPanel; }
    TableMessageBoxScript& MessageBox() { return m_messageBox; }

private:
    void PlaceCornerButtons();
    bool BackKey();

    AppContext& m_context;
    GameManagerScript& m_table;
    SeatBubbles m_seatBubbles;
    LobbyPanelScript& m_lobbyPanel;
    scene::Button& m_chatOpenButton;
    scene::ProgressBar& m_playTimerBar;
    scene::Sprite& m_networkSign;
    ChatPanelScript& m_chatPanel;
    JoiningGamePanelScript& m_joiningPanel;
    DisconnectedPanelScript& m_disconnectedPanel;
    TableMessageBoxScript& m_messageBox;
};

}  // namespace zenarch
