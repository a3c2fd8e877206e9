// Wiring of the online table, its multiplayer state machine and the remote-call senders.
#include "online/game_manager_online.h"

#include <algorithm>
#include <string>

#include "game/seat_index_checks.h"
#include "platform/app_context.h"
#include "profile/session.h"

namespace zenarch {
namespace {

// Every gift is shown this long before the hands take them.
constexpr double EXCHANGE_VALIDATE_DELAY = 0.5;

}  // namespace

// A null display is replaced by m_nullDisplay, so the other methods call m_display without testing
// it. The lobby, the ranked check and the chat are created before the table and the service are
// given this object, because their callbacks reach those members.
GameManagerOnline::GameManagerOnline(GameManagerScript& table, room::RoomService& service,
                                     OnlineTableDisplay* display)
    : m_table(table), m_service(&service), m_display(display ? display : &m_nullDisplay) {
    LobbyTable& lobbyTable = *this;
    m_lobby = std::make_unique<LobbyManagerScript>(lobbyTable, m_display->Lobby(), ROUNDS);
    AppContext& context = m_table.Context();
    m_rankedCheck = std::make_unique<RankedGameCheck>(
        context.Schedule(),
        RankedGameCheck::Hooks{[this](const std::string& key, std::function<void()> onOk) {
                                   m_display->ShowMessage(key, std::move(onOk));
                               },
                               [this] { m_table.GoToMenu(); }});
    m_chat = std::make_unique<ChatSender>(
        context.Schedule(),
        ChatSender::Hooks{[this] { m_display->CloseChatPanel(); },
                          [this](const ChatData& chat) {
                              // Goes straight to the service and not through Send. A refused
                              // sentence is only reported back to ChatSender, whereas Send would
                              // treat the refusal as a lost connection and leave the room.
                              return m_service->Call(std::string(SYNC_CHAT_METHOD),
                                                     room::Target::AllViaServer, {SerializeChatData(chat)});
                          },
                          [this](bool enabled) { m_display->SetChatButtonEnabled(enabled); },
                          [this](const std::string& key) { m_display->ShowMessage(key, nullptr); },
                          [this] { m_display->RebuildChatPanel(); }});
    m_table.SetOnlineSeam(this);
    AttachToService(service);
    context.Schedule().AddUpdate(m_lifetime, [this](double deltaTime) { UpdateMultiplayer(deltaTime); });
}

// Clears the service's listener and the table's seam, so that neither keeps pointing at this
// object once it is gone.
GameManagerOnline::~GameManagerOnline() {
    DetachFromService();
    m_table.SetOnlineSeam(nullptr);
}

void GameManagerOnline::AttachToService(room::RoomService& service) {
    // Stored first, because RegisterMethods and ObserveStreams work on m_service and not on the
    // parameter.
    m_service = &service;
    m_service->SetListener(this);
    RegisterMethods();
    ObserveStreams();
}

void GameManagerOnline::DetachFromService() {
    m_service->SetListener(nullptr);
    m_service->Forget(TABLE_OBJECT_ID);
    // The ids must be the ones ObserveStreams used: one for the table, then SEAT_OBJECT_ID_BASE
    // plus the game index for each seat.
    for (int g = 0; g < SEATS; ++g) m_service->Forget(SEAT_OBJECT_ID_BASE + static_cast<std::uint32_t>(g));
}

bool GameManagerOnline::IsMaster() const { return m_service->IsMaster(); }

MultiPlayerState GameManagerOnline::SeatMpState(int gameIndex) const {
    if (!IsGameIndexOnTable(gameIndex, SEATS)) return MultiPlayerState::None;
    // The local seat is answered from the live state, because the stream reader does not store
    // values for a seat this peer owns. For the other seats this is the last state received, which
    // may lag behind.
    if (gameIndex == m_table.LocalPlayerGameIndex()) return m_currentMpState;
    return m_seatMpStates[static_cast<std::size_t>(gameIndex)];
}

// ---- The state machine ----

void GameManagerOnline::SetMultiplayerState(MultiPlayerState state) {
    if (!IsOnline()) return;
    DiagnosticLog& log = m_table.Context().Log();
    // Setting the same state again runs neither the leave nor the enter step, so a repeated call
    // cannot restart a timer or send a ready call twice.
    if (state == m_currentMpState) {
        log.Write(std::string("SETTING CURRENT MP STATE AGAIN (") + MultiPlayerStateName(state) + ")");
        return;
    }
    log.Write(std::string("Set MP state ") + MultiPlayerStateName(state) +
              ", previous : " + MultiPlayerStateName(m_currentMpState));
    log.UsageEvent("MultiPlayerState", {{"state", MultiPlayerStateName(state)}});
    const MultiPlayerState old = m_currentMpState;
    m_lastMpState = old;
    // Stored before the two steps below, because entering a state can itself set another one, as
    // when the exchange choice ends at once. The nested call must then find the new state as its
    // old one.
    m_currentMpState = state;
    // Leaving comes before entering: leaving LocalAction hides the play timer, which would
    // otherwise take away a timer the new state has just started.
    LeaveMultiplayerState(old);
    EnterMultiplayerState(state);
    // Tests the state that was asked for, which may no longer be the current one if entering it
    // moved on.
    if (IsRehearsedDisconnection(state)) DisconnectNetwork();
}

void GameManagerOnline::LeaveMultiplayerState(MultiPlayerState old) {
    // Only Lobby and LocalAction have something to undo. The rest of this method takes away what
    // lets the human play: the pass button, his hand, the multi-card panel and the timer.
    if (old == MultiPlayerState::Lobby) m_display->Lobby().SetShown(false);
    if (old != MultiPlayerState::LocalAction) return;
    GorlakPlayerScript& human = m_table.HumanPlayerScript();
    human.ShowPassButton(false);
    human.MaskHand();
    if (GorlakPlayerScript* current = m_table.CurrentPlayer()) current->ScaleHand(false);
    if (MultiCardsChoiceDisplay* panel = human.MultiCardsPanel()) panel->Hide();
    HidePlayTimer();
}

void GameManagerOnline::EnterMultiplayerState(MultiPlayerState state) {
    switch (state) {
        case MultiPlayerState::SyncRoundData:
            // Cleared before InitRound, so that neither the deck flag nor a gift of the previous
            // round counts in this one.
            m_deckReceived = false;
            m_receivedGifts = {};
            // InitRound sends the master's deck (OnRoundInitialised).
            m_table.InitRound();
            return m_table.InitGorlakScene();
        case MultiPlayerState::LocalExchange:
            m_localGift = CardList();
            m_giftsSwapped = false;
            m_validateTimeOut = false;
            // Started first: the choice may end at once (nothing to give, a bot's seat).
            m_table.SetupAndStartHumanPlayTimer(m_table.DebugFastExchange ? 0.0f : ExchangeTimer, 0.0f,
                                                [this] { m_table.AutoExchange(); });
            return m_table.ProceedToCardsExchange();
        case MultiPlayerState::SyncExchange:
            return ShareLocalGift();
        case MultiPlayerState::ValidateExchange:
            // The timer is longer by the delay during which the gifts are only shown, so the
            // player still has the whole ExchangeTimer once the hands have taken them. It runs
            // beside the scheduled swap below and does not trigger it.
            m_table.SetupAndStartHumanPlayTimer(
                m_table.DebugFastExchange ? 0.0f
                                          : ExchangeTimer + static_cast<float>(EXCHANGE_VALIDATE_DELAY),
                0.0f, [this] { ValidateTimerRanOut(); });
            m_table.Context().Schedule().Invoke(m_lifetime, "RemoveExchangedCards", EXCHANGE_VALIDATE_DELAY,
                                                [this] { SwapGifts(); });
            return;
        case MultiPlayerState::StartRound:
            // Only shows the wait and announces this seat. Nothing here moves on, so the peer
            // stays in StartRound until another call sets the next state.
            ShowWaitForPlayers(StatusDuration::isMedium, true, nullptr);
            Rpc(RemoteCalls::SyncClientReadyToStart, room::Target::AllViaServer,
                SeatCallArgs(m_table.LocalPlayerGameIndex()));
            return;
        case MultiPlayerState::StartPli:
            return m_table.SetGameState(GameState::GAME);
        case MultiPlayerState::LocalAction:
            // When time runs out, AITurn is set before the table is told. Leaving LocalAction
            // hides the human's controls and stops PlayTimerRuns from counting, so he can't act
            // while the table plays for him.
            m_table.SetupAndStartHumanPlayTimer(m_table.HumanPlayerPlayCardTimerDuration(), 0.0f, [this] {
                SetMultiplayerState(MultiPlayerState::AITurn);
                m_table.HumanPlayTimerIsFinnish();
            });
            return;
        case MultiPlayerState::RemoteAction:
            // Nothing to start: the remote seat's actions wait in m_rpcActions, and
            // UpdateMultiplayer applies them while this state lasts.
            m_table.Context().Log().Write("Wait " + std::to_string(m_table.CurrentPlayerGameIndex()));
            return;
        case MultiPlayerState::NextRound:
            ShowWaitForPlayers(StatusDuration::isLong, true, nullptr);
            Rpc(RemoteCalls::SyncClientReadyForNextRound, room::Target::AllViaServer,
                SeatCallArgs(m_table.LocalPlayerGameIndex()));
            return;
        default:
            return;
    }
}

bool GameManagerOnline::IsRehearsedDisconnection(MultiPlayerState state) const {
    // Outside a development build no state is rehearsed, whatever the session holds. An empty
    // session value also means none.
    if (!ZENARCH_DEV_BUILD) return false;
    const auto& rehearsed = Session::Current(m_table.Context()).DebugDisconnectedMultiPlayerState;
    return rehearsed && *rehearsed == static_cast<int>(state);
}

void GameManagerOnline::UpdateMultiplayer(double deltaTime) {
    if (m_stopped || !IsOnline()) return;
    // Read once for the whole frame: if UpdateLobby moves the table on to GAME, queued actions
    // wait for the next frame.
    const GameState state = m_table.CurrentGameState();
    if (state == GameState::LOBBY) UpdateLobby(deltaTime);
    // At most one queued action is applied per frame, and only in RemoteAction. A call that
    // arrives early stays in the queue until the table reaches that turn, and the state is tested
    // again before the next action.
    if (state == GameState::GAME && m_currentMpState == MultiPlayerState::RemoteAction &&
        !m_rpcActions.empty())
        ApplyNextRpcAction();
    TickHumanPlayTimer(deltaTime);
    // The idle time grows there, every frame.
    Watchdog(deltaTime);
}

// The human's timer counts down only in the states that started it, so that it can never
// play for him on the score screen or in another seat's turn.
bool GameManagerOnline::PlayTimerRuns() const {
    switch (m_table.CurrentGameState()) {
        case GameState::GAME:
            // The state alone is not enough: the table must also agree that it is the local
            // human's turn.
            return m_currentMpState == MultiPlayerState::LocalAction && m_table.IsLocalHumanPlayerTurn();
        case GameState::CARDS_EXCHANGE:
            return m_currentMpState == MultiPlayerState::LocalExchange ||
                   m_currentMpState == MultiPlayerState::ValidateExchange;
        default:
            return false;
    }
}

void GameManagerOnline::HidePlayTimer() {
    m_table.HideHumanPlayTimer();
    m_display->SetPlayTimerBar(false, 0.0f);
    // Reset here so that the next tick does not hide the bar a second time.
    m_playTimerBarShown = false;
}

void GameManagerOnline::TickHumanPlayTimer(double deltaTime) {
    const bool runs = m_table.IsHumanPlayTimerShown() && PlayTimerRuns();
    // The last tick can run the callback given when the timer was started, which may change the
    // state, for instance to AITurn. That is why both conditions are read again below and `runs`
    // is not reused alone.
    if (runs) m_table.TickHumanPlayTimer(deltaTime);
    // The bar goes as soon as the timer stops or its state ends (a validated exchange).
    const bool shown = runs && m_table.IsHumanPlayTimerShown() && PlayTimerRuns();
    if (shown) {
        const float total = m_table.HumanPlayTimerTotal();
        const float left = std::max(m_table.HumanPlayTimerRemaining(), 0.0f);
        // The bar takes a fraction: 5 seconds left out of 20 give 0.25. A total of 0, as with
        // DebugFastExchange, gives an empty bar and avoids a division by zero.
        m_display->SetPlayTimerBar(true, total > 0.0f ? left / total : 0.0f);
    } else if (m_playTimerBarShown) {
        m_display->SetPlayTimerBar(false, 0.0f);
    }
    m_playTimerBarShown = shown;
}

// ---- Remote calls ----

bool GameManagerOnline::Rpc(RemoteCalls call, room::Target target, int senderGameIndex,
                            const CardList& cards) {
    // This overload accepts only the two calls whose arguments are a seat and its cards. Another
    // call is logged and dropped, and the connection is kept, since the mistake is in the caller
    // and not in the network.
    if (call != RemoteCalls::SyncCardExchange && call != RemoteCalls::SyncPlayCard) {
        m_table.Context().Log().Write(std::string("RPC dropped, it carries no cards: ") +
                                      std::string(RemoteCallName(call)));
        return false;
    }
    return Send(call, target, SeatCardsCallArgs(m_service->Codecs(), senderGameIndex, cards));
}

bool GameManagerOnline::Rpc(RemoteCalls call, room::Target target, std::vector<room::Value> args) {
    // A new call to everyone must be added to this list, or it is dropped here before it reaches
    // the service.
    switch (call) {
        case RemoteCalls::SyncPlayerData:
        case RemoteCalls::SyncGameStartAfterLobby:
        case RemoteCalls::SyncRoundData:
        case RemoteCalls::SyncClientReadyToStart:
        case RemoteCalls::SyncPlayerPass:
        case RemoteCalls::SyncClientReadyForNextRound:
            return Send(call, target, std::move(args));
        default:
            m_table.Context().Log().Write(std::string("RPC dropped, not a call to all: ") +
                                          std::string(RemoteCallName(call)));
            return false;
    }
}

bool GameManagerOnline::RpcToPlayer(RemoteCalls call, int networkId, std::vector<room::Value> args) {
    // These calls concern one peer, so they go out with the Actor target and his network id. The
    // overloads above have no way to name a single receiver.
    if (call != RemoteCalls::SyncGameData && call != RemoteCalls::SyncPliData && call != RemoteCalls::Kick) {
        m_table.Context().Log().Write(std::string("RPC dropped, not a call to one player: ") +
                                      std::string(RemoteCallName(call)));
        return false;
    }
    return Send(call, room::Target::Actor, std::move(args), networkId);
}

bool GameManagerOnline::Send(RemoteCalls call, room::Target target, std::vector<room::Value> args,
                             int actor) {
    // The table's calls all pass through here once their overload has accepted them, so a failed
    // send is handled in one place. False means the connection is already being given up, so
    // callers need not try again.
    const std::string method(RemoteCallName(call));
    m_table.Context().Log().Write("RPC " + method);
    if (m_service->Call(method, target, std::move(args), actor)) return true;
    // A call to one player who has just left is refused by the server, not by this client;
    // a call this client cannot send at all means the room is gone for this peer.
    CallNotSent(method);
    return false;
}

void GameManagerOnline::CallNotSent(std::string_view method) {
    m_table.Context().Log().Write("RPC not sent, the connection is lost: " + std::string(method));
    // Both branches are meant to reach OnDisconnected: through the listener while the service is
    // still connected, or directly when there is nothing left to disconnect.
    if (m_service->State() != room::ConnectionState::Disconnected)
        m_service->Disconnect();  // tells the listener: OnDisconnected(LocalDisconnect)
    else
        OnDisconnected(room::DisconnectCause::LocalDisconnect);
}

bool GameManagerOnline::IsFromMaster(const room::CallInfo& call) const {
    // Sender 0 does not count as the master, even if the room's master field is 0 too.
    return call.sender != 0 && call.sender == m_service->Room().master;
}

bool GameManagerOnline::IsFromSeatOwner(const room::CallInfo& call, int gameIndex) const {
    // The index comes from a remote call, so it is checked before it is used to look up a seat. A
    // negative local index means this peer has not been seated yet, and then no sender is accepted
    // as an owner.
    if (!IsGameIndexOnTable(gameIndex, m_table.PlayerCount()) || m_table.LocalPlayerGameIndex() < 0)
        return false;
    const GorlakPlayerScript& seat = m_table.PlayerOfGameIndex(gameIndex);
    // A person's seat speaks only through his own network id, so not even the master can act for
    // him. A seat no person plays has no peer of its own, and the master speaks for it.
    if (seat.IsHuman()) return call.sender == seat.NetworkId();
    return IsFromMaster(call);
}

void GameManagerOnline::Refuse(const room::CallInfo& call, const std::string& why) const {
    m_table.Context().Log().Write("Refused " + call.method + " from " + std::to_string(call.sender) + ": " +
                                  why);
}

void GameManagerOnline::RegisterMethods() {
    using Handler = void (GameManagerOnline::*)(const room::CallInfo&);
    // Ties each call to the method that handles it. A call added to the senders above also needs a
    // row here, or no peer will act on it.
    const std::pair<RemoteCalls, Handler> handlers[] = {
        {RemoteCalls::SyncGameData, &GameManagerOnline::SyncGameData},
        {RemoteCalls::SyncPlayerData, &GameManagerOnline::SyncPlayerData},
        {RemoteCalls::SyncGameStartAfterLobby, &GameManagerOnline::SyncGameStartAfterLobby},
        {RemoteCalls::SyncRoundData, &GameManagerOnline::SyncRoundData},
        {RemoteCalls::SyncCardExchange, &GameManagerOnline::SyncCardExchange},
        {RemoteCalls::SyncClientReadyToStart, &GameManagerOnline::SyncClientReadyToStart},
        {RemoteCalls::SyncPlayCard, &GameManagerOnline::SyncPlayCard},
        {RemoteCalls::SyncPlayerPass, &GameManagerOnline::SyncPlayerPass},
        {RemoteCalls::SyncClientReadyForNextRound, &GameManagerOnline::SyncClientReadyForNextRound},
        {RemoteCalls::SyncPliData, &GameManagerOnline::SyncPliData},
        {RemoteCalls::Kick, &GameManagerOnline::Kick},
    };
    // The handler is copied into the lambda because the array is local and gone when a call
    // arrives. m_stopped is tested on each call, so one that comes in after the table has stopped
    // is ignored.
    for (const auto& entry : handlers)
        m_service->RegisterMethod(std::string(RemoteCallName(entry.first)),
                                  [this, handler = entry.second](const room::CallInfo& info) {
                                      if (!m_stopped) (this->*handler)(info);
                                  });
    // Registered apart because the chat has its own method name and is not one of the RemoteCalls.
    m_service->RegisterMethod(std::string(SYNC_CHAT_METHOD), [this](const room::CallInfo& info) {
        if (!m_stopped) SyncChat(info);
    });
}

// The table object carries the lobby's two timers, written by the master; each seat object
// carries the multiplayer state of the peer that plays the seat.
void GameManagerOnline::ObserveStreams() {
    m_service->Observe(TABLE_OBJECT_ID,
                       {[this] { return SerializeLobbyTimers(m_lobby->LobbyTimer, m_lobby->StartingTimer); },
                        [this](int sender, std::span<const std::uint8_t> data) {
                            // A master who receives this stream is not its writer yet, for example
                            // after taking over from another master. He claims the object and
                            // ignores the data, so his own timers are not overwritten.
                            if (IsMaster()) {
                                m_service->TransferOwnership(TABLE_OBJECT_ID, m_service->LocalActor());
                                return;
                            }
                            // Anything not sent by the current master is dropped, so a former
                            // master's late timers don't replace the new ones.
                            if (sender != m_service->Room().master) return;
                            const auto timers = DeserializeLobbyTimers(data);
                            if (!timers) return;
                            // Each timer is optional in the message, and one that is absent leaves
                            // the local value as it was.
                            if (timers->LobbyTimer) m_lobby->LobbyTimer = *timers->LobbyTimer;
                            if (timers->StartingTimer) m_lobby->StartingTimer = *timers->StartingTimer;
                        }});
    for (int g = 0; g < SEATS; ++g) {
        const std::uint32_t id = SEAT_OBJECT_ID_BASE + static_cast<std::uint32_t>(g);
        m_service->Observe(
            id,
            {[this] { return SerializeSeatState(static_cast<std::int32_t>(m_currentMpState)); },
             [this, g, id](int sender, std::span<const std::uint8_t> data) {
                 // Only the seat's owner may report its state, and a seat owned by this peer takes
                 // nothing from the stream, since SeatMpState answers from m_currentMpState for
                 // the local seat.
                 if (m_service->OwnerOf(id) == m_service->LocalActor() || sender != m_service->OwnerOf(id)) {
                     m_table.Context().Log().Write("Owner of GorlakPlayer is false");
                     return;
                 }
                 const auto state = DeserializeSeatState(data);
                 // Data that can't be decoded keeps the last known state.
                 if (!state) return;
                 // Stored for the logs and the hand-over; a stream value is
                 // not progress, so it leaves the idle time alone.
                 m_seatMpStates[static_cast<std::size_t>(g)] = static_cast<MultiPlayerState>(*state);
             }});
    }
}

// ---- The table's seam: the start and the game states ----

void GameManagerOnline::StartTable(GameManagerScript&) {
    // The button stays hidden until AfterStateChange sees the lobby or the game, the two states in
    // which it is shown.
    HideChatButton();
    SetupOnlineGame();
}

void GameManagerOnline::AfterStateChange(GameManagerScript&, GameState state) {
    if (state == GameState::LOBBY || state == GameState::GAME) ShowChatButton();
    CheckDebugDisconnectedGameState(state);
}

void GameManagerOnline::EnterState(GameManagerScript& table, GameState state) {
    switch (state) {
        case GameState::JOINING_GAME:
            m_display->Lobby().SetShown(false);
            m_display->ShowJoiningLoading();
            table.Display().ShowPauseButton(false);
            return;
        case GameState::INIT_MASTER:
            return SeatMaster();
        case GameState::INIT_CLIENT:
            // Marks this client as not seated yet. While the index is negative, IsFromSeatOwner
            // accepts no sender.
            table.SetLocalPlayerGameIndex(-1);
            return;
        case GameState::LOBBY:
            m_lobby->LobbyTimer = 0.0f;
            m_display->HideJoiningPanel();
            m_display->Lobby().SetShown(true);
            m_lobby->HideStartButton();
            table.Display().ShowPauseButton(false);
            // Only a client announces that it has joined; the master skips this because he is the
            // one who runs the room.
            if (!IsMaster()) m_lobby->ClientJoined();
            return;
        case GameState::CARDS_EXCHANGE:
            // The exchange is driven by the multiplayer states: LocalExchange starts the timer and
            // the choice of cards, and the later steps follow from there.
            return SetMultiplayerState(MultiPlayerState::LocalExchange);
        case GameState::DISCONNECTED:
            return DisconnectNetwork();
        default:
            return;
    }
}

}  // namespace zenarch
