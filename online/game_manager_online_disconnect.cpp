// Leavers, the master's hand-over, the switch to an offline game, and ejection.
#include <algorithm>

#include "core/deck.h"
#include "online/bug_report.h"
#include "online/game_manager_online.h"
#include "platform/app_context.h"
#include "profile/session.h"
#include "profile/settings.h"

namespace zenarch {
namespace {

constexpr const char* HANDLE_DISCONNECTED = "MasterHandleExpectedActionForDisconnectedPlayer";
constexpr const char* SWITCH_TO_OFFLINE = "SwitchToOfflineGame";

bool IsBeforeTheGame(GameState state) {
    return state == GameState::INIT_MASTER || state == GameState::INIT_CLIENT || state == GameState::LOBBY;
}

}  // namespace

// ---- A player leaves the room ----

void GameManagerOnline::OnPlayerLeft(int actor) {
    if (m_stopped || !IsOnline()) return;
    DiagnosticLog& log = m_table.Context().Log();
    log.Write("Player " + std::to_string(actor) + " left in game state " +
              GameStateName(m_table.CurrentGameState()) + ", mp state " +
              MultiPlayerStateName(m_currentMpState));
    log.UsageEvent("PlayersInRoom", {{"count", std::to_string(m_service->Room().actors.size())}});
    // A joiner who leaves before he is seated must not be tried again and again.
    std::erase(ClientsToSync, actor);
    const int visual = SeatOfLeaver(actor);
    if (visual < 0) return;
    if (m_table.CurrentGameState() == GameState::LOBBY && m_currentMpState != MultiPlayerState::SyncRoundData)
        return FreeLobbySeat(visual);
    m_table.PlayerAt(visual).Disconnect();
    if (!IsMaster()) return;  // the master's calls will say what the seat does now
    DisconnectedPlayerToHandle.push_back(visual);
    ScheduleDisconnectedPlayerHandling();
}

// The visual index of the person `actor` played; -1 when no person's seat is his.
int GameManagerOnline::SeatOfLeaver(int actor) const {
    const int seats = std::min(m_table.PlayerCount(), SEATS);
    for (int visual = 0; visual < seats; ++visual) {
        const GorlakPlayerScript& seat = m_table.PlayerAt(visual);
        if (seat.IsHuman() && seat.NetworkId() == actor &&
            visual != GameManagerScript::LOCAL_HUMAN_PLAYER_VISUAL_INDEX)
            return visual;
    }
    return -1;
}

// In the lobby the seat goes back to a computer player, free for the next joiner.
void GameManagerOnline::FreeLobbySeat(int visualIndex) {
    AppContext& context = m_table.Context();
    const int gameIndex = m_table.GetGameIndex(visualIndex);
    GorlakPlayer computer =
        GorlakPlayer::ComputerPlayer(gameIndex, true, context.Random(), context.Texts().IsFrench(),
                                     Settings::Current(context).GorlakPlayersNames);
    m_table.PlayerAt(visualIndex).Setup(computer, true);
    m_lobby->SetupPlayer(gameIndex, computer);
    if (!IsMaster()) return;
    const auto humans = std::count_if(m_table.Players().begin(), m_table.Players().end(),
                                      [](const GorlakPlayerScript* seat) { return seat->IsHuman(); });
    if (humans <= 1) m_lobby->SetState(LobbyManagerScript::STATE::WAITING);
}

void GameManagerOnline::ScheduleDisconnectedPlayerHandling() {
    m_table.Context().Schedule().Invoke(m_lifetime, HANDLE_DISCONNECTED, DisconnectedPlayerActionDelay,
                                        [this] { MasterHandleExpectedActionForDisconnectedPlayer(); });
}

// ---- What a leaver owed the table ----

void GameManagerOnline::MasterHandleExpectedActionForDisconnectedPlayer() {
    if (m_stopped || !IsOnline() || !IsMaster()) return;
    DiagnosticLog& log = m_table.Context().Log();
    // Each entry leaves the queue before its action: performed at most once.
    while (!DisconnectedPlayerToHandle.empty()) {
        const int visual = DisconnectedPlayerToHandle.front();
        DisconnectedPlayerToHandle.pop_front();
        if (visual < 0 || visual >= m_table.PlayerCount()) {
            log.Write("Invalid Disconnected Player Visual Index : " + std::to_string(visual));
            return;
        }
        HandleExpectedAction(visual);
        log.UsageEvent("PlayersInRoom", {{"count", std::to_string(m_service->Room().actors.size())}});
    }
}

void GameManagerOnline::HandleExpectedAction(int visualIndex) {
    DiagnosticLog& log = m_table.Context().Log();
    const GorlakPlayerScript& seat = m_table.PlayerAt(visualIndex);
    const int gameIndex = m_table.GetGameIndex(visualIndex);
    const std::string number = std::to_string(gameIndex);
    const bool ready = seat.IsReadyToContinue;
    m_disconnectedPlayerMpState = SeatMpState(gameIndex);
    log.Write(std::string("State to check ") + MultiPlayerStateName(m_currentMpState) +
              "(previous: " + MultiPlayerStateName(m_lastMpState) + ")");
    log.Write("Handle action for disconnected player " + number);
    log.Write(std::string("State of disconnected player : ") +
              MultiPlayerStateName(m_disconnectedPlayerMpState) + " & was ready ? " +
              (ready ? "True" : "False"));
    switch (m_currentMpState) {
        case MultiPlayerState::SyncRoundData:
            return log.Write("Nothing to do for one simple client who disconnect");
        case MultiPlayerState::SyncExchange:
            if (ready) return log.Write("Player had already send send his card to exchange");
            return SendOwedCall(RemoteCalls::SyncCardExchange, gameIndex, &seat.CardsToExchange,
                                "Exchange instead of disconnected player n°");
        case MultiPlayerState::ValidateExchange:
            if (ready) return log.Write("Player was already Validate his exchange and was ready to start");
            return SendOwedCall(RemoteCalls::SyncClientReadyToStart, gameIndex, nullptr,
                                "Validate exchange instead of disconnected player n°");
        case MultiPlayerState::StartRound:
            if (ready) return log.Write("Player was ready to start");
            return SendOwedCall(RemoteCalls::SyncClientReadyToStart, gameIndex, nullptr,
                                "Send RPC SyncClientReadyToStart instead of disconnected player n°");
        case MultiPlayerState::RemoteAction:
            if (visualIndex != m_table.CurrentPlayerVisualIndex() || !m_rpcActions.empty())
                return log.Write("Player had already played or is not his turn");
            log.Write("Play instead of disconnected player n°" + number);
            return m_table.PlayerPlay();
        case MultiPlayerState::NextRound:
            if (ready) return log.Write("Player was already ready for the newt round");
            return SendOwedCall(RemoteCalls::SyncClientReadyForNextRound, gameIndex, nullptr,
                                "Send RPC SyncClientReadyForNextRound instead of disconnected player n°");
        default:
            return log.Write("Possibility not considered");
    }
}

void GameManagerOnline::SendOwedCall(RemoteCalls call, int gameIndex, const CardList* cards,
                                     const char* logLine) {
    m_table.Context().Log().Write(logLine + std::to_string(gameIndex));
    const bool sent = cards ? Rpc(call, room::Target::AllViaServer, gameIndex, CardList(*cards))
                            : Rpc(call, room::Target::AllViaServer, SeatCallArgs(gameIndex));
    if (!sent)
        ReportCustomError("NetworkError", "Exception in handling expected action for disconnected player (" +
                                              std::string(MultiPlayerStateName(m_currentMpState)) +
                                              "): the call was not sent");
}

// ---- The master changes ----

void GameManagerOnline::OnMasterSwitched(int actor) {
    if (m_stopped || !IsOnline()) return;
    DiagnosticLog& log = m_table.Context().Log();
    log.Write("Master switched");
    TimeSinceLastNetworkEvent = 0.0f;
    if (actor != m_service->LocalActor()) return;
    log.Write("I'm the new master : GI : " + std::to_string(m_table.LocalPlayerGameIndex()) +
              ", mp : " + MultiPlayerStateName(m_currentMpState));
    log.UsageEvent("IsMaster", {{"master", "1"}});
    if (m_currentMpState == MultiPlayerState::SyncRoundData) {
        // The former master may have left before sending the deck; peers that dealt ignore it.
        Rpc(RemoteCalls::SyncRoundData, room::Target::AllViaServer,
            RoundDataCallArgs(m_table.Context().Get<Deck>().Cards()));
        return;
    }
    for (int visual = 0; visual < m_table.PlayerCount(); ++visual)
        if (!m_table.PlayerAt(visual).IsHuman()) DisconnectedPlayerToHandle.push_back(visual);
    // The service names the new master after the former one's departure, when this peer was
    // not master yet and so scheduled nothing for it: the run is scheduled here.
    ScheduleDisconnectedPlayerHandling();
}

// ---- This peer loses the room ----

void GameManagerOnline::OnDisconnected(room::DisconnectCause cause) {
    m_table.Context().Log().Write(std::string("Disconnected from the room service: ") +
                                  room::ToString(cause));
    if (m_stopped || m_leavingTable || m_switchedToOffline || m_table.ContinueGameOffline) return;
    const GameState state = m_table.CurrentGameState();
    if (state == GameState::JOINING_GAME) return;
    if (IsBeforeTheGame(state) && m_currentMpState != MultiPlayerState::SyncRoundData) {
        m_lobby->SetState(LobbyManagerScript::STATE::NONE);
        m_display->Lobby().SetShown(false);
        m_display->ShowJoiningError(m_table.Context().Texts().Get("ErrorCheckConnection"), false);
    } else {
        m_gameStateAtLoss = state;
        m_table.ContinueGameOffline = true;
        m_table.HideHumanPlayTimer();
        m_display->ShowDisconnectedPanel(true);
    }
    m_table.Context().Schedule().Invoke(m_lifetime, SWITCH_TO_OFFLINE, DisconnectedPanelTime,
                                        [this] { SwitchToOfflineGame(); });
}

void GameManagerOnline::SwitchToOfflineGame() {
    if (m_stopped || m_switchedToOffline) return;
    m_switchedToOffline = true;
    m_display->ShowDisconnectedPanel(false);
    for (int visual = 1; visual < m_table.PlayerCount(); ++visual) m_table.PlayerAt(visual).Disconnect();
    m_table.ContinueGameOffline = true;
    SetNetworkSign(false);
    const GameState state = m_table.CurrentGameState();
    m_table.Context().Log().Write(std::string("Switch to offline game in state ") + GameStateName(state));
    m_rpcActions.clear();  // nothing more comes from the room
    if (m_gameStateAtLoss && *m_gameStateAtLoss != state)
        m_table.Context().Log().Write("The game went on offline meanwhile");
    else
        ResumeOffline(state);
    m_lastMpState = m_currentMpState;
    m_currentMpState = MultiPlayerState::None;
}

void GameManagerOnline::ResumeOffline(GameState state) {
    switch (state) {
        case GameState::SYNC_DATA:
            return PrepareRoundOffline();
        case GameState::DEAL:
            // While the deal still shows, its end leads the round on, offline by now.
            if (m_currentMpState == MultiPlayerState::SyncRoundData) return;
            return ResumeOfflineByMpState();
        case GameState::GAME:
            m_table.HideHumanPlayTimer();
            return ResumeOfflineTurn();
        case GameState::CARDS_EXCHANGE:
            m_table.HideHumanPlayTimer();
            return ResumeOfflineExchange();
        case GameState::SCORE:
            // The next round was already under way (scores hidden, perhaps prepared): it goes on.
            if (m_currentMpState == MultiPlayerState::NextRound ||
                m_currentMpState == MultiPlayerState::SyncRoundData)
                return ResumeOfflineByMpState();
            if (GameActionTimer* timer = m_table.RoundScoreTimer()) timer->Reset();
            return;  // the player goes on from the score panel, as offline
        default:
            return ResumeOfflineByMpState();
    }
}

void GameManagerOnline::ResumeOfflineTurn() {
    if (m_currentMpState != MultiPlayerState::RemoteAction) return;  // Animation: the play delay moves on
    if (!m_nextCardDisconnect) return m_table.PlayerPlay();
    const CardList cards = *m_nextCardDisconnect;
    m_nextCardDisconnect.reset();
    if (cards.IsEmpty()) return m_table.PlayerPass();
    // A computer seat's cards are still in its hand; the local human's left it when he played.
    if (GorlakPlayerScript* seat = m_table.CurrentPlayer())
        for (const CardRef& card : cards) seat->RemoveFromHand(card);
    m_table.PlayCards(cards);
}

void GameManagerOnline::ResumeOfflineExchange() {
    GorlakPlayerScript& human = m_table.HumanPlayerScript();
    switch (m_currentMpState) {
        case MultiPlayerState::LocalExchange:
            return;  // the human still chooses; his choice is swapped offline
        case MultiPlayerState::ValidateExchange:
            m_table.RemoveExchangedCards();  // nothing when the swap was already done
            return m_table.ValidateCardExchange();
        case MultiPlayerState::SyncExchange: {
            // The human's gift left his hand when he sent it: back in, then the swap offline.
            for (const CardRef& card : human.CardsToExchange)
                if (human.Hand.IndexOfEqual(card) < 0) human.Hand.Add(card);
            human.SortHand(false);
            return m_table.RemoveExchangedCards();
        }
        default:
            return ResumeOfflineByMpState();
    }
}

void GameManagerOnline::ResumeOfflineByMpState() {
    switch (m_currentMpState) {
        case MultiPlayerState::SyncRoundData:
            return PrepareRoundOffline();
        case MultiPlayerState::StartRound:
        case MultiPlayerState::StartPli:
            m_table.AnnounceWhoStart();
            return m_table.SetGameState(GameState::GAME);
        case MultiPlayerState::NextRound:
            if (m_table.CurrentGameState() == GameState::SCORE) return m_table.StartNextRound();
            [[fallthrough]];
        default:
            return m_table.Context().Log().Write("Possibility not considered");
    }
}

// The round this peer prepared is dealt from its own deck; with no deck left, a new round.
void GameManagerOnline::PrepareRoundOffline() {
    if (!m_table.Context().Get<Deck>().Cards().IsEmpty()) return m_table.SetGameState(GameState::DEAL);
    m_table.InitRound();
}

// ---- Ejection and leaving ----

void GameManagerOnline::Kick(const room::CallInfo& call) {
    if (m_stopped) return;
    if (!IsFromMaster(call) || call.sender == m_service->LocalActor()) {
        m_table.Context().Log().Write("Kick refused: sent by actor " + std::to_string(call.sender) +
                                      ", not the master");
        return;
    }
    KickSelf();
}

void GameManagerOnline::KickSelf() {
    if (m_stopped) return;
    m_table.Context().Log().Write("Kicked from the table");
    m_stopped = true;  // no more frames, calls or events: the panel stays
    m_table.HideHumanPlayTimer();
    m_table.Display().ShowPauseButton(false);
    m_display->ShowDisconnectedPanel(true);
    DisconnectNetwork();
}

void GameManagerOnline::DisconnectNetwork() {
    m_table.Context().Log().Write("DisconnectNetwork");
    m_service->LeaveRoom();
    m_service->Disconnect();
}

void GameManagerOnline::OnLeaveTable(GameManagerScript&) {
    if (m_leavingTable) return;
    m_leavingTable = true;
    m_table.Context().Schedule().Cancel(m_lifetime, SWITCH_TO_OFFLINE);
    DisconnectNetwork();
}

void GameManagerOnline::CheckDebugDisconnectedGameState(GameState state) {
    if (!ZENARCH_DEV_BUILD) return;
    const std::optional<int>& rehearsed = Session::Current(m_table.Context()).DebugDisconnectedGameState;
    if (m_stopped || !IsOnline() || !rehearsed || *rehearsed != static_cast<int>(state)) return;
    m_table.Context().Log().Write(std::string("Rehearsed disconnection in game state ") +
                                  GameStateName(state));
    DisconnectNetwork();
}

// The report stays on this machine: the diagnostic log says it was made, and the table as
// it stands goes to a file of the data folder the player can attach to a message.
void GameManagerOnline::BugReportClick() {
    m_display->ShowMessage("BugWasReported", nullptr);
    ReportCustomError("BugReport", "Player think have a bug");
    const std::optional<std::filesystem::path> file = WriteBugReport(m_table, m_currentMpState);
    m_table.Context().Log().Write(file ? "Bug report kept in " + file->string() : "Bug report not written");
}

}  // namespace zenarch
