#pragma once

#include <array>
#include <string>
#include <vector>

#include "players/gorlak_player.h"

namespace zenarch {

// What the lobby shows: its header, the waiting and timer labels, the spinner, the start
// button and one entry per seat. The table scene implements it on the scene graph; headless
// tables and tests use NullLobbyView (or their own recorder).
class LobbyView {
public:
    virtual ~LobbyView() = default;
    virtual void SetShown(bool shown) = 0;
    virtual void SetHeader(const std::string& text) = 0;
    // Texts are already looked up (and formatted) by the lobby.
    virtual void SetWaitingLabel(const std::string& text, bool shown) = 0;
    virtual void SetTimerLabel(const std::string& text, bool shown) = 0;
    virtual void SetOrLabelShown(bool shown) = 0;
    virtual void SetSpinner(bool on) = 0;
    virtual void SetStartButtonShown(bool shown) = 0;
    // The loading indicator a client shows until the first seat record arrives, while the
    // entries are hidden.
    virtual void SetLoadingIndicator(bool shown) = 0;
    virtual void SetEntriesShown(bool shown) = 0;
    // Entry `gameIndex`: a person's name on the human colour, or the seat number (game index
    // + 1) on the computer colour. Drawing an entry clears its chat bubble.
    virtual void SetupEntry(int gameIndex, const GorlakPlayer& player) = 0;
    // A chat sentence in the bubble of entry `gameIndex`.
    virtual void ShowEntryChat(int gameIndex, const std::string& sentence) = 0;
};

class NullLobbyView final : public LobbyView {
public:
    void SetShown(bool) override {}
    void SetHeader(const std::string&) override {}
    void SetWaitingLabel(const std::string&, bool) override {}
    void SetTimerLabel(const std::string&, bool) override {}
    void SetOrLabelShown(bool) override {}
    void SetSpinner(bool) override {}
    void SetStartButtonShown(bool) override {}
    void SetLoadingIndicator(bool) override {}
    void SetEntriesShown(bool) override {}
    void SetupEntry(int, const GorlakPlayer&) override {}
    void ShowEntryChat(int, const std::string&) override {}
};

// What the lobby asks of its table (the online table implements it).
class LobbyTable {
public:
    virtual ~LobbyTable() = default;
    virtual bool IsMaster() const = 0;
    // Every seat of the table is a person.
    virtual bool IsLobbyFull() const = 0;
    // The table is still in game state LOBBY.
    virtual bool IsInLobbyGameState() const = 0;
    // Master: closes (not open, not visible) or reopens the room.
    virtual void SetRoomOpen(bool open) = 0;
    // The ranked check with mustGoToMenu false (the start button); true when it passes.
    virtual bool ValidateRankedGamesForStartButton() = 0;
    // Entering STARTED: false when the game may not start (the state then does not change).
    virtual bool ValidateAndStartMultiplayerGame() = 0;
    virtual bool DebugFastLobby() const = 0;
    // A localised text, formatted with `args` when given.
    virtual std::string Text(const std::string& key) const = 0;
    virtual std::string FormattedText(const std::string& key, const std::vector<std::string>& args) const = 0;
};

// The lobby of an online table: its countdown state machine and timers, and its view. The
// master decides every step; clients follow through the streamed StartingTimer and the
// SyncGameStartAfterLobby call.
class LobbyManagerScript {
public:
    enum class STATE {
        NONE = 0,
        SETUP = 1,
        WAITING = 2,
        WAITING_BUT_WILL_SOON_BE_ABLE_TO_START = 3,
        WAITING_BUT_CAN_START = 4,
        FULL = 5,
        STARTING = 6,
        STARTED = 7,
    };
    static constexpr int SEATS = 4;

    // Starts in SETUP with its header ("GameDescription" with "FriendlyGame" and the round
    // count) and its labels set.
    LobbyManagerScript(LobbyTable& table, LobbyView& view, int roundCount);

    void SetState(STATE state);
    STATE CurrentState() const { return m_state; }
    // Draws entry `gameIndex`; a change between person and computer restarts the waits.
    void SetupPlayer(int gameIndex, const GorlakPlayer& player);
    void ShowStartButton(bool isRoomFull);
    void HideStartButton();
    // A client has joined: entries hidden, loading indicator on until the first record.
    void ClientJoined();
    void SetupHeader(const std::string& text);
    // The per-frame rules (called every frame while the table is in LOBBY).
    void Update(double deltaTime);
    // The master's start button.
    void StartMultiplayerGameClick();

    // The streamed timers: the master writes them, a client stores what the master sent.
    float LobbyTimer = 0.0f;
    float StartingTimer = 0.0f;
    float TimeSinceLastPlayerJoined = 0.0f;
    float LobbyMinTimeToContinue;
    int DelayBeforeAutoStart;
    int LobbyFullTimeBeforeGameStart;
    float StartingDelay;
    float DelaySyncPlayerDataInterval;
    float WaitLabelUpdateFrequency;
    bool IsRoomClosed() const { return m_roomClosed; }
    bool IsEntryHuman(int gameIndex) const { return m_isHuman[static_cast<std::size_t>(gameIndex)]; }

private:
    void ShowStateOnEntry();
    void CloseRoom();
    void ReopenRoom();
    void UpdateSoonAbleToStart();
    void UpdateCanStart(float dt);
    void UpdateFull(float dt);
    void UpdateStarting(float dt);
    void AnimateWaitingLabel(float dt);
    void SetWaitingText(const std::string& text, bool shown);
    void SetTimerText(const std::string& text, bool shown);
    std::string StartsInText(int secondsLeft) const;

    LobbyTable& m_table;
    LobbyView& m_view;
    STATE m_state = STATE::NONE;
    std::array<bool, SEATS> m_isHuman{};
    std::array<bool, SEATS> m_entrySet{};
    bool m_loadingShown = false;
    bool m_startButtonShown = false;
    bool m_waitingShown = false;
    std::string m_waitingText;
    std::string m_timerText;
    bool m_roomClosed = false;
    float m_fullLobbyTimer = 0.0f;
    float m_waitLabelTimer = 0.0f;
    int m_waitLabelStep = 0;
    int m_roundCount;
};

// The room level of matchmaking: players meet players of about their season rank (1 the
// best, 21 the lowest) when enough are online (`playersOnline`, -1 when unknown counts as
// none).
int GetRoomRanking(int seasonRank, int playersOnline);

}  // namespace zenarch
