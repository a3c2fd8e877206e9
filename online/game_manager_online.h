#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/card_list.h"
#include "game/game_manager_script.h"
#include "game/pli_data.h"
#include "game/table_seams.h"
#include "online/chat_rules.h"
#include "online/game_data.h"
#include "online/lobby_manager_script.h"
#include "online/multiplayer_state.h"
#include "online/online_pacing.h"
#include "online/online_table_display.h"
#include "online/ranked_game_check.h"
#include "online/remote_calls.h"
#include "platform/lifetime.h"
#include "platform/room/room_service.h"

namespace zenarch {

// The online side of a table: it joins a room of the room service, runs the lobby, keeps
// this peer's copy of the table in step with the others through the multiplayer state
// machine, repairs stalled turns, hands a leaver's seat to the computer player and, when the
// connection is lost, lets the game go on offline. It plugs into the table as its
// OnlineTableSeam and listens to the service; every call it receives is checked against
// its true sender (the server's stamp) and the state it belongs to, the same way on every
// peer, so that all peers accept or refuse alike.
//
// One per online table: made by whoever makes the table (the table scene, the bots, the
// tests) before table.Start(), and living as long as the table. Its operations are defined
// by concern, one source file each:
//   game_manager_online.cpp             wiring, SetMultiplayerState, UpdateMultiplayer, Rpc
//   game_manager_online_connection.cpp  connection, matchmaking, seating, the lobby calls
//   game_manager_online_round.cpp       the round's deck, the exchange, the ready handshakes
//   game_manager_online_turns.cpp       plays and passes, RPCActions
//   game_manager_online_watchdog.cpp    the watchdog and the trick snapshot
//   game_manager_online_disconnect.cpp  leavers, the master's hand-over, the switch offline, Kick
//   game_manager_online_chat.cpp        the chat
class GameManagerOnline final : public OnlineTableSeam, public room::RoomListener, private LobbyTable {
public:
    // The object ids of the streams: the table object, and one per seat (by game index).
    static constexpr std::uint32_t TABLE_OBJECT_ID = 1;
    static constexpr std::uint32_t SEAT_OBJECT_ID_BASE = 100;
    static constexpr int SEATS = 4;
    static constexpr int ROUNDS = 5;
    static constexpr const char* ROOM_LEVEL_PROPERTY = "l";

    // `display` may be null: nothing is shown (bots, tests).
    GameManagerOnline(GameManagerScript& table, room::RoomService& service,
                      OnlineTableDisplay* display = nullptr);
    ~GameManagerOnline() override;
    GameManagerOnline(const GameManagerOnline&) = delete;
    GameManagerOnline& operator=(const GameManagerOnline&) = delete;

    GameManagerScript& Table() { return m_table; }
    room::RoomService& Service() { return *m_service; }
    LobbyManagerScript& Lobby() { return *m_lobby; }
    OnlineTableDisplay& Display() { return *m_display; }

    // ---- The state machine (game_manager_online.cpp) ----
    MultiPlayerState CurrentMpState() const { return m_currentMpState; }
    MultiPlayerState LastMpState() const { return m_lastMpState; }
    void SetMultiplayerState(MultiPlayerState state);
    // Every frame while the table is online (registered with the scheduler's updates).
    void UpdateMultiplayer(double deltaTime);
    bool IsOnline() const { return m_table.IsOnlineGame(); }
    bool IsMaster() const override;
    // The streamed state of the seat of `gameIndex` (this peer's own seat: its own state).
    MultiPlayerState SeatMpState(int gameIndex) const;

    // ---- Remote calls (game_manager_online.cpp) ----
    // One trace line, then the call by its RemoteCalls name. False (and nothing sent) when
    // `call` is not one this form carries, or the service refused to send it.
    bool Rpc(RemoteCalls call, room::Target target, int senderGameIndex, const CardList& cards);
    bool Rpc(RemoteCalls call, room::Target target, std::vector<room::Value> args);
    bool RpcToPlayer(RemoteCalls call, int networkId, std::vector<room::Value> args);

    // ---- Connection, seating, lobby (game_manager_online_connection.cpp) ----
    void SetupOnlineGame();
    void ConnectToServer();
    void SyncGameDataToClient();
    bool IsLobbyFull() const override;
    void SyncPlayerDataToOthers();
    bool ValidateAndStartMultiplayerGame() override;
    void StartMultiplayerGameClick();
    void ExitLobbyClick();
    void ConnectionRetryClick();
    // The joining panel's host button: starts the room service in this game and joins it.
    void HostClick();
    void SyncGameData(const room::CallInfo& call);
    void SyncPlayerData(const room::CallInfo& call);
    bool SyncPlayerDataIsSend = false;
    std::deque<int> ClientsToSync;  // actors waiting for their seat (master)

    // ---- The round, the exchange, the ready handshakes (game_manager_online_round.cpp) ----
    void SyncGameStartAfterLobby(const room::CallInfo& call);
    void SyncRoundData(const room::CallInfo& call);
    void SyncCardExchange(const room::CallInfo& call);
    void SyncClientReadyToStart(const room::CallInfo& call);
    void SyncClientReadyForNextRound(const room::CallInfo& call);
    void SetPlayerReady(int gameIndex);
    bool ArePlayersReadyToContinue();
    void ResetPlayersSyncHelper();
    void ShowWaitForPlayers(StatusDuration duration, bool computerSeatsReady, std::function<void()> callback);

    // ---- Plays and passes (game_manager_online_turns.cpp) ----
    void SyncPlayCard(const room::CallInfo& call);
    void SyncPlayerPass(const room::CallInfo& call);
    struct RpcAction {
        int GameIndex = -1;
        std::optional<CardList> Cards;  // none: a pass
    };
    const std::deque<RpcAction>& RPCActions() const { return m_rpcActions; }

    // ---- The watchdog and the trick snapshot (game_manager_online_watchdog.cpp) ----
    // Every frame, from UpdateMultiplayer: the idle time grows by the frame time here; in game
    // state GAME with a seat to play, a stall past the first threshold is repaired once by state,
    // and past the second the blocking player is ejected (or the master leaves the room and
    // goes on offline). Accepted game calls and master changes reset
    // TimeSinceLastNetworkEvent; chat, refused calls and stream values do not.
    void Watchdog(double deltaTime);
    // Master: the trick snapshot to the player of the current seat, when it has one in the room.
    void SendPliData(int currentGameIndex);
    // Applied only from the master, meant for this seat, sound (PliDataFault, every card
    // kept) and while this peer waits in RemoteAction with nothing queued.
    void SyncPliData(const room::CallInfo& call);
    float TimeSinceLastNetworkEvent = 0.0f;
    float WaitingTimeSinceLastNetworkEvent = OnlinePacing::WaitingTimeSinceLastNetworkEvent;
    float MaxWaitingTimeSinceLastNetworkEvent = OnlinePacing::MaxWaitingTimeSinceLastNetworkEvent;
    bool SinceReactToWaiting = false;
    // The local human's time to choose his gift.
    float ExchangeTimer = 20.0f;

    // ---- Leavers, the hand-over, the switch offline (game_manager_online_disconnect.cpp) ----
    // Master: what the queued leavers still owed the table, each entry once.
    void MasterHandleExpectedActionForDisconnectedPlayer();
    // The running online game goes on offline from where it stands (once).
    void SwitchToOfflineGame();
    // From the master only (the call's stamp): this peer is ejected.
    void Kick(const room::CallInfo& call);
    void KickSelf();
    void DisconnectNetwork();
    void BugReportClick();
    // The rehearsed disconnection of development builds: entering the game state chosen in
    // Session.DebugDisconnectedGameState leaves the room, handled as a real loss. Called on
    // every game state change (AfterStateChange).
    void CheckDebugDisconnectedGameState(GameState state);
    std::deque<int> DisconnectedPlayerToHandle;  // visual indices
    float DisconnectedPanelTime = OnlinePacing::DisconnectedPanelTime;
    float DisconnectedPlayerActionDelay = OnlinePacing::DISCONNECTED_PLAYER_ACTION_DELAY;
    bool HasSwitchedToOffline() const { return m_switchedToOffline; }
    // The table was ejected: it handles no more frames, calls or events.
    bool IsStopped() const { return m_stopped; }

    // ---- The chat (game_manager_online_chat.cpp) ----
    void ProcessChat(const std::string& sentence);
    void BuyChat(const std::string& sentence);
    void SyncChat(const room::CallInfo& call);
    void EnableChatButton();
    void ShowChatButton();
    void HideChatButton();

    // ---- The table's seam (each in the file of its concern) ----
    void StartTable(GameManagerScript& table) override;
    void EnterState(GameManagerScript& table, GameState state) override;
    void AfterStateChange(GameManagerScript& table, GameState state) override;
    void OnRoundInitialised(GameManagerScript& table) override;
    void OnFirstRoundDealt(GameManagerScript& table) override;
    void OnRemoveExchangedCards(GameManagerScript& table) override;
    void OnExchangeValidated(GameManagerScript& table) override;
    bool SendPlay(GameManagerScript& table, const CardList& cards) override;
    bool SendPass(GameManagerScript& table) override;
    bool WaitForRemoteTurn(GameManagerScript& table, GorlakPlayerScript& seat) override;
    void OnLocalHumanTurn(GameManagerScript& table) override;
    void OnTurnEnded(GameManagerScript& table) override;
    void OnScoresShown(GameManagerScript& table, bool isGameOver) override;
    void OnStartNextRound(GameManagerScript& table) override;
    void OnLeaveTable(GameManagerScript& table) override;

    // ---- The service's events ----
    void OnConnected() override;
    void OnConnectionFailed(room::DisconnectCause cause) override;
    void OnDisconnected(room::DisconnectCause cause) override;
    void OnJoinRandomFailed() override;
    void OnJoinFailed(room::JoinFailure failure) override;
    void OnCreatedRoom() override;
    void OnJoinedRoom() override;
    void OnPlayerEntered(int actor) override;
    void OnPlayerLeft(int actor) override;
    void OnMasterSwitched(int actor) override;

private:
    // LobbyTable
    bool IsInLobbyGameState() const override;
    void SetRoomOpen(bool open) override;
    bool ValidateRankedGamesForStartButton() override;
    bool DebugFastLobby() const override;
    std::string Text(const std::string& key) const override;
    std::string FormattedText(const std::string& key, const std::vector<std::string>& args) const override;

    void RegisterMethods();
    void ObserveStreams();
    void DetachFromService();
    void AttachToService(room::RoomService& service);
    int HumanSeatCount() const;
    bool IsSendersOwnSeat(int sender, int gameIndex) const;

    // ---- Helpers of the state machine, the calls and the turns ----
    void LeaveMultiplayerState(MultiPlayerState old);
    void EnterMultiplayerState(MultiPlayerState state);
    bool IsRehearsedDisconnection(MultiPlayerState state) const;
    // Sends a call; one the service refuses is not waited for: the table takes the path of
    // a lost connection.
    bool Send(RemoteCalls call, room::Target target, std::vector<room::Value> args, int actor = 0);
    void CallNotSent(std::string_view method);
    // The call came from the peer that plays seat `gameIndex`: its person, or the master
    // for a seat no person plays.
    bool IsFromSeatOwner(const room::CallInfo& call, int gameIndex) const;
    bool IsFromMaster(const room::CallInfo& call) const;
    // A refused call: logged and ignored, and it does not count as progress.
    void Refuse(const room::CallInfo& call, const std::string& why) const;
    void AcceptedCall() { TimeSinceLastNetworkEvent = 0.0f; }
    GorlakPlayer LocalRecord(int gameIndex) const;
    void SeatMaster();
    void TickHumanPlayTimer(double deltaTime);
    bool PlayTimerRuns() const;
    void HidePlayTimer();
    void UpdateLobby(double deltaTime);
    void ApplyNextRpcAction();
    bool ApplyRpcAction(const RpcAction& action);
    CardList HandBeforePlay(const GorlakPlayerScript& seat) const;
    void PutBackUnsentCards(const CardList& cards);
    void DropActionsOutOfTurn(const char* why);
    void ShareLocalGift();
    CardList AcceptedGift(GorlakPlayerScript& seat, const CardList& cards);
    void OnEveryGiftKnown();
    bool IsExchangeOpen() const;
    void SwapGifts();
    void ValidateTimerRanOut();
    void StartRoundPlay();

    // game_manager_online_watchdog.cpp
    void ReactToWaiting();
    void ReactToMaxWaiting();
    void EjectCurrentPlayer();
    void SetNetworkSign(bool shown);
    // The room actor that plays the seat of `gameIndex`: 0 for a computer seat, a seat
    // whose player is not in the room, or this peer's own seat.
    int RemotePlayerOf(int gameIndex) const;
    PliData BuildPliData(int targetGameIndex) const;
    std::optional<std::string> PliDataRefusal(const room::CallInfo& call, const PliData* data) const;
    void ApplyPliData(const PliData& data);
    // An error worth an operator's eye, to the diagnostic log (nothing leaves the machine).
    void ReportCustomError(const std::string& name, const std::string& text) const;

    // game_manager_online_disconnect.cpp
    int SeatOfLeaver(int actor) const;
    void FreeLobbySeat(int visualIndex);
    void HandleExpectedAction(int visualIndex);
    void SendOwedCall(RemoteCalls call, int gameIndex, const CardList* cards, const char* logLine);
    void ScheduleDisconnectedPlayerHandling();
    void ResumeOffline(GameState state);
    void ResumeOfflineTurn();
    void ResumeOfflineExchange();
    void ResumeOfflineByMpState();
    void PrepareRoundOffline();
    bool m_networkSignShown = false;
    bool m_switchedToOffline = false;
    bool m_leavingTable = false;
    // The game state when the room was lost: a table that moved on offline during the
    // disconnected panel resumes nothing more.
    std::optional<GameState> m_gameStateAtLoss;

    GameManagerScript& m_table;
    room::RoomService* m_service;
    NullOnlineTableDisplay m_nullDisplay;
    OnlineTableDisplay* m_display;
    std::unique_ptr<LobbyManagerScript> m_lobby;
    LifetimeToken m_lifetime;

    MultiPlayerState m_currentMpState = MultiPlayerState::None;
    MultiPlayerState m_lastMpState = MultiPlayerState::None;
    std::array<MultiPlayerState, SEATS> m_seatMpStates{};
    std::deque<RpcAction> m_rpcActions;
    std::optional<CardList> m_nextCardDisconnect;
    MultiPlayerState m_disconnectedPlayerMpState = MultiPlayerState::None;
    bool m_stopped = false;
    std::unique_ptr<RankedGameCheck> m_rankedCheck;
    std::unique_ptr<ChatSender> m_chat;

    // A queued play or pass is being applied: the table applies it instead of sending it.
    bool m_applyingRemoteAction = false;
    // The exchange of this round: the cards the local seat gave (they left its hand when
    // sent), whether the gifts have been swapped, and whether the validation time ran out
    // before they were.
    CardList m_localGift;
    // The round's deck has come; the gifts received since, by game index (a peer still
    // dealing may receive the gifts of faster peers: they are kept until the swap).
    bool m_deckReceived = false;
    std::array<std::optional<CardList>, SEATS> m_receivedGifts;
    bool m_giftsSwapped = false;
    bool m_playTimerBarShown = false;
    bool m_validateTimeOut = false;
};

}  // namespace zenarch
