/*
 * Shows what an online table adds to the offline one and carries presses back to the online game.
 * Calls from the game arrive through the overridden methods, which switch the parts on and off,
 * while presses leave through callbacks, most of them wired in Attach. The parts hang under three
 * parents: this element, the overlay that lies over the whole table, and the human's name plate.
 * The back key and the disconnected panel's menu button go straight to the table, so they work
 * before Attach has been called.
 */
#include "ui/online/online_table_display_script.h"

#include "game/game_manager_script.h"
#include "online/game_manager_online.h"
#include "platform/app_context.h"
#include "platform/scene/input_dispatcher.h"
#include "platform/scene/screen.h"
#include "ui/online/online_scene_constants.h"
#include "ui/player_status_script.h"
#include "ui/table/table_look.h"
#include "ui/table/table_widgets.h"

namespace zenarch {

namespace look = table_look;

namespace {

// The bar becomes a child of the plate, so its position counts from the plate and not from the
// online display. It starts hidden and waits for SetPlayTimerBar.
scene::ProgressBar& AddPlayTimerBar(scene::Element& parent) {
    auto& bar =
        parent.AddChild<scene::ProgressBar>(OnlineTableDisplayScript::PLAY_TIMER_BAR, "ProgressFill_9Patch");
    bar.AddChild<scene::Sprite>("Back", "ProgressBack_9Patch").SetSize(OnlineScene::PLAY_TIMER_BAR_SIZE);
    bar.SetSize(OnlineScene::PLAY_TIMER_BAR_SIZE);
    bar.SetPosition(OnlineScene::PLAY_TIMER_BAR_FROM_PLATE);
    bar.SetDepth(OnlineScene::PLAY_TIMER_DEPTH);
    bar.SetActive(false);
    return bar;
}

// The human's play timer runs only in his turn and in his exchange; whatever asks, the bar
// never shows over another moment of the game (the score screen above all).
bool IsPlayTimerState(GameState state) {
    return state == GameState::GAME || state == GameState::CARDS_EXCHANGE;
}

}  // namespace

// The part members are references to elements created here under this element, the overlay or the
// plate. They stay good only as long as those parents keep their children, and the context and the
// table must outlive the display too.
OnlineTableDisplayScript::OnlineTableDisplayScript(AppContext& context, GameManagerScript& table,
                                                   SeatBubbles seatBubbles, scene::Element& overlay,
                                                   scene::Element& humanPlate)
    : scene::Element(NAME),
      m_context(context),
      m_table(table),
      m_seatBubbles(std::move(seatBubbles)),
      m_lobbyPanel(AddChild<LobbyPanelScript>(context)),
      m_chatOpenButton(AddChild<scene::Button>(CHAT_OPEN_BUTTON)),
      m_playTimerBar(AddPlayTimerBar(humanPlate)),
      m_networkSign(AddChild<scene::Sprite>(NETWORK_SIGN, "NetworkWarningSign")),
      m_chatPanel(AddChild<ChatPanelScript>("ChatPanel", context)),
      m_joiningPanel(overlay.AddChild<JoiningGamePanelScript>("JoiningGamePanel", context)),
      m_disconnectedPanel(overlay.AddChild<DisconnectedPanelScript>("DisconnectedPanel", context)),
      m_messageBox(overlay.AddChild<TableMessageBoxScript>("MessageBox", context)) {
    PlaceCornerButtons();
    m_lobbyPanel.SetDepth(OnlineScene::LOBBY_PANEL_DEPTH);
    m_chatPanel.SetDepth(OnlineScene::CHAT_PANEL_DEPTH);
    m_joiningPanel.SetDepth(OnlineScene::JOINING_PANEL_DEPTH);
    m_disconnectedPanel.SetDepth(OnlineScene::DISCONNECTED_PANEL_DEPTH);
    m_messageBox.SetDepth(OnlineScene::MESSAGE_BOX_DEPTH);
    // The press asks the panel itself whether it is open, so the toggle stays right when the back
    // key or a lost connection has closed the chat in between.
    m_chatOpenButton.SetOnPress([this] {
        if (m_chatPanel.IsShown())
            m_chatPanel.Close();
        else
            m_chatPanel.Open();
    });
    m_disconnectedPanel.SetMenuClick([this] { m_table.GoToMenu(); });
    context.Get<scene::InputDispatcher>().SubscribeBackKey(Lifetime(), [this] { return BackKey(); });
}

// The back key answers what covers the table first: the message (as its OK does), the
// disconnected panel (back to the menus), the chat panel (closed); otherwise the table's.
bool OnlineTableDisplayScript::BackKey() {
    // One press answers one layer: with a message over the disconnected panel, the message gets
    // its OK and the method returns before it reaches the panel's way to the menu.
    if (m_messageBox.IsShown()) {
        m_messageBox.Ok();
        return true;
    }
    if (m_disconnectedPanel.IsShown()) {
        m_table.GoToMenu();
        return true;
    }
    if (m_chatPanel.IsShown()) {
        m_chatPanel.Close();
        return true;
    }
    // False tells the dispatcher that nothing here used the key.
    return false;
}

OnlineTableDisplayScript::~OnlineTableDisplayScript() = default;

// The open-chat button and the network sign sit in the top-right corner, left of the pause
// button.
void OnlineTableDisplayScript::PlaceCornerButtons() {
    const scene::Screen& screen = m_context.Get<scene::Screen>();
    // Positions count from the middle of the screen, so half its size is the top-right corner: a
    // 1920 by 1080 screen gives {960, 540}, and the offsets from the constants are added to that.
    const scene::Vec2 corner{screen.Width() / 2, screen.Height() / 2};
    const float size = OnlineScene::CHAT_OPEN_BUTTON_SIZE;
    m_chatOpenButton.SetSize(size, size);
    m_chatOpenButton.AddChild<scene::Sprite>("Icon", "ChatOpenButton").SetSize(size, size);
    m_chatOpenButton.SetPosition(corner + OnlineScene::CHAT_OPEN_BUTTON_FROM_TOP_RIGHT);
    m_chatOpenButton.SetDepth(OnlineScene::CHAT_BUTTON_DEPTH);
    m_chatOpenButton.SetActive(false);
    m_networkSign.SetSize(OnlineScene::NETWORK_SIGN_SIZE, OnlineScene::NETWORK_SIGN_SIZE);
    m_networkSign.SetPosition(corner + OnlineScene::NETWORK_SIGN_FROM_TOP_RIGHT);
    m_networkSign.SetDepth(OnlineScene::NETWORK_SIGN_DEPTH);
    m_networkSign.SetActive(false);
}

// The handlers hold `online` by reference, so it must stay alive for as long as these buttons can
// be pressed. Leaving from the lobby and leaving from the joining panel end in the same call.
void OnlineTableDisplayScript::Attach(GameManagerOnline& online) {
    m_lobbyPanel.SetStartClick([&online] { online.StartMultiplayerGameClick(); });
    m_lobbyPanel.SetExitClick([&online] { online.ExitLobbyClick(); });
    m_joiningPanel.SetRetryClick([&online] { online.ConnectionRetryClick(); });
    m_joiningPanel.SetHostClick([&online] { online.HostClick(); });
    m_joiningPanel.SetExitClick([&online] { online.ExitLobbyClick(); });
    m_disconnectedPanel.SetBugReportClick([&online] { online.BugReportClick(); });
    m_chatPanel.Setup([&online](const std::string& sentence) { online.ProcessChat(sentence); },
                      [&online](const std::string& sentence) { online.BuyChat(sentence); }, true);
}

// A panel that is already hidden is left alone, so a repeated call does not start the hide
// animation again.
void OnlineTableDisplayScript::HideJoiningPanel() {
    if (m_joiningPanel.IsShown()) m_joiningPanel.Hide(look::HIDE_ANIMATION);
}

// A disabled button cannot be pressed and looks it, until the chat may be used again.
void OnlineTableDisplayScript::SetChatButtonEnabled(bool enabled) {
    m_chatOpenButton.SetInteractable(enabled);
    m_chatOpenButton.SetAlpha(enabled ? 1.0f : OnlineScene::CHAT_OPEN_BUTTON_DISABLED_ALPHA);
}

// A sentence is dropped quietly when no lookup was given or the seat has no bubble. The first test
// is needed because calling an empty std::function throws.
void OnlineTableDisplayScript::ShowSeatChat(int visualIndex, const std::string& sentence) {
    if (PlayerStatusScript* bubble = m_seatBubbles ? m_seatBubbles(visualIndex) : nullptr)
        bubble->SetStatus(sentence, true);
}

// The game state is read at the moment of the call and not watched afterwards. With shown true and
// a fraction of 0.4, the bar appears at 0.4 during GAME, but the same call on the score screen
// hides it and ignores the fraction.
void OnlineTableDisplayScript::SetPlayTimerBar(bool shown, float fraction) {
    const bool show = shown && IsPlayTimerState(m_table.CurrentGameState());
    m_playTimerBar.SetActive(show);
    if (show) m_playTimerBar.SetValue(fraction);
}

// The chat is closed first, so it does not stay open beneath the panel. Hiding the panel again
// does not bring the chat back.
void OnlineTableDisplayScript::ShowDisconnectedPanel(bool shown) {
    if (shown) {
        m_chatPanel.Close();
        m_disconnectedPanel.Open();
    } else {
        m_disconnectedPanel.Close();
    }
}

// A key without a text is shown as it stands, so a caller may also pass a finished sentence.
void OnlineTableDisplayScript::ShowMessage(const std::string& key, std::function<void()> onOk) {
    const Localization& texts = m_context.Texts();
    m_messageBox.SetupAndShow(texts.HasKey(key) ? texts.Get(key) : key, std::move(onOk));
}

}  // namespace zenarch
