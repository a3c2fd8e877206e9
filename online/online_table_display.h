#pragma once

#include <functional>
#include <string>

#include "online/lobby_manager_script.h"

namespace zenarch {

// What an online table shows besides the offline table (TableDisplay): the joining panel,
// the lobby, the chat, the human's turn timer bar, the network sign and the disconnected
// panel. The table scene implements it on the scene graph; a headless table (bots, tests)
// uses NullOnlineTableDisplay.
class OnlineTableDisplay {
public:
    virtual ~OnlineTableDisplay() = default;

    // The lobby's view (owned by the display).
    virtual LobbyView& Lobby() = 0;

    // The joining panel. Loading: spinner, "JoiningRoom". Error: error sign, the retry button,
    // and `message` (already looked up: "ErrorCheckConnection" or a plainer text naming the
    // address nothing answered at), with the host button when this game can host the room
    // service itself.
    virtual void ShowJoiningLoading() = 0;
    virtual void ShowJoiningError(const std::string& message, bool offerHost) = 0;
    virtual void HideJoiningPanel() = 0;

    // The open-chat button and the chat panel (the sentences and their lock come from the
    // profile; the panel calls back the table's ProcessChat / BuyChat).
    virtual void SetChatButtonShown(bool shown) = 0;
    virtual void SetChatButtonEnabled(bool enabled) = 0;
    virtual void CloseChatPanel() = 0;
    virtual void RebuildChatPanel() = 0;
    // A sentence in the status bubble of the seat at `visualIndex`.
    virtual void ShowSeatChat(int visualIndex, const std::string& sentence) = 0;

    // The human's turn timer: a bar of `fraction` (time left / full length), or hidden.
    virtual void SetPlayTimerBar(bool shown, float fraction) = 0;
    // The sign that the connection is in trouble.
    virtual void SetNetworkSignShown(bool shown) = 0;
    // The panel of a lost connection or of an ejection, with its way back to the menus.
    virtual void ShowDisconnectedPanel(bool shown) = 0;
    // The message box: `key` looked up, with an OK button; `onOk` may be empty.
    virtual void ShowMessage(const std::string& key, std::function<void()> onOk) = 0;
};

class NullOnlineTableDisplay final : public OnlineTableDisplay {
public:
    LobbyView& Lobby() override { return m_lobby; }
    void ShowJoiningLoading() override {}
    void ShowJoiningError(const std::string&, bool) override {}
    void HideJoiningPanel() override {}
    void SetChatButtonShown(bool) override {}
    void SetChatButtonEnabled(bool) override {}
    void CloseChatPanel() override {}
    void RebuildChatPanel() override {}
    void ShowSeatChat(int, const std::string&) override {}
    void SetPlayTimerBar(bool, float) override {}
    void SetNetworkSignShown(bool) override {}
    void ShowDisconnectedPanel(bool) override {}
    void ShowMessage(const std::string&, std::function<void()> onOk) override {
        if (onOk) onOk();
    }

private:
    NullLobbyView m_lobby;
};

}  // namespace zenarch
