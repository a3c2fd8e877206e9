// Connection, matchmaking, the seating of joiners and the lobby's calls.
#include <algorithm>
#include <string>

#include "core/game_configuration.h"
#include "game/seat_index_checks.h"
#include "online/game_manager_online.h"
#include "online/wire_format.h"
#include "platform/app_context.h"
#include "platform/room/room_connection.h"
#include "profile/kovo_player.h"
#include "profile/session.h"

namespace zenarch {
namespace {

// Takes a table from no connection to a game about to start. Once connected, the peer joins a
// random room of its level or creates one; the creator takes seat 0, and as master gives each
// joiner the first seat without a person through SyncGameData. The joiner turns the table so that
// its own seat is visual index 0, then announces its profile record to the others through
// SyncPlayerData. When the lobby may start, the master sends SyncGameStartAfterLobby. Seats travel
// between peers as game indices, since a visual index means a different seat on each peer.
constexpr const char* NETWORK_CONFIG_VERSION = "1.03";

room::ServiceSettings OnlineServiceSettings() {
    room::ServiceSettings settings;
    settings.sendRate = 3;
    settings.serializationRate = 3;
    settings.backgroundTimeout = 45.0;
    settings.crcEnabled = true;
    settings.quickResends = 3;
    settings.maxResends = 10;
    return settings;
}

// The level is both a room property and a lobby key, because the random join matches on it.
// OnConnected passes the same properties as filter and as creation options, so that a room made by
// one peer matches the search of another peer of that level.
room::RoomOptions RoomOfLevel(int level) {
    room::RoomOptions options;
    options.maxPlayers = GameManagerOnline::SEATS;
    options.open = true;
    options.visible = true;
    options.properties = {{GameManagerOnline::ROOM_LEVEL_PROPERTY, room::Value(std::int32_t{level})}};
    options.lobbyKeys = {GameManagerOnline::ROOM_LEVEL_PROPERTY};
    return options;
}

}  // namespace

// ---- Connecting ----

void GameManagerOnline::SetupOnlineGame() {
    // Codecs come before connecting: the lobby's records are packed through them, and without one
    // Make gives nothing to send. HostClick comes through here because it may attach another
    // service, while a retry keeps the service and calls ConnectToServer alone.
    WireFormat::RegisterCodecs(m_service->Codecs(), m_table.PlayerCount());
    m_service->ApplySettings(OnlineServiceSettings());
    ConnectToServer();
}

void GameManagerOnline::ConnectToServer() {
    // Cleared for each attempt; a flag left from an earlier room would stop UpdateLobby from
    // announcing this player in the new one.
    SyncPlayerDataIsSend = false;
    m_table.ContinueGameOffline = false;
    // Set before Connect, since OnConnectionFailed shows its message only in JOINING_GAME.
    m_table.SetGameState(GameState::JOINING_GAME);
    const std::string& debugVersion = Session::Current(m_table.Context()).DebugNetworkConfig;
    m_service->Connect(debugVersion.empty() ? NETWORK_CONFIG_VERSION : debugVersion);
}

void GameManagerOnline::OnConnected() {
    AppContext& context = m_table.Context();
    const int level =
        GetRoomRanking(KovoPlayer::Current(context).GetSeasonRank(), m_service->PlayersOnline());
    context.Log().Write("Join a room of level " + std::to_string(level));
    // The room is made in the same step when none matches, so that players who look at the
    // same moment meet in one room rather than each open their own.
    const room::RoomOptions options = RoomOfLevel(level);
    m_service->JoinRandomRoom(options.properties, SEATS, &options);
}

void GameManagerOnline::OnJoinRandomFailed() {
    // Worked out again rather than kept from OnConnected, as the number of players online enters
    // into it and may have changed.
    const int level =
        GetRoomRanking(KovoPlayer::Current(m_table.Context()).GetSeasonRank(), m_service->PlayersOnline());
    m_service->CreateRoom(RoomOfLevel(level));
}

void GameManagerOnline::OnJoinFailed(room::JoinFailure failure) {
    m_table.Context().Log().Write("Join failed: " + std::to_string(static_cast<int>(failure)));
    const bool canHost = m_table.Context().Get<room::RoomConnection>().CanHost();
    m_display->ShowJoiningError(Text("ErrorCheckConnection"), canHost);
}

void GameManagerOnline::OnConnectionFailed(room::DisconnectCause cause) {
    AppContext& context = m_table.Context();
    const GameState state = m_table.CurrentGameState();
    context.Log().Write(std::string("Network error: ") + room::ToString(cause));
    if (cause == room::DisconnectCause::MaxCcuReached) context.Log().Write("Network error: Max CCU Reached");
    // Past the joining phase the failure is only logged here; the joining panel is no longer the
    // place to show it.
    if (state != GameState::JOINING_GAME) return;
    room::RoomConnection& connection = context.Get<room::RoomConnection>();
    std::string message;
    switch (cause) {
        case room::DisconnectCause::ConnectRefused:
        case room::DisconnectCause::ConnectTimeout:
            // A refusal and a timeout both name the address that was tried, so that the player can
            // check it.
            message = FormattedText("NoServerAtAddress", {connection.Address()});
            break;
        case room::DisconnectCause::ServerOverLimits:
            message = Text("ServerOverLimits");
            break;
        default:
            message = Text("ErrorCheckConnection");
    }
    m_display->ShowJoiningError(message, connection.CanHost());
}

// ---- Into the room ----

void GameManagerOnline::OnCreatedRoom() { m_table.SetGameState(GameState::INIT_MASTER); }

void GameManagerOnline::OnJoinedRoom() {
    // The creator also gets this event, but took INIT_MASTER in OnCreatedRoom, so only the others
    // pass through INIT_CLIENT. Both then need the LOBBY game state and the Lobby multiplayer
    // state, because OnPlayerEntered seats nobody unless the two are set.
    if (!IsMaster()) m_table.SetGameState(GameState::INIT_CLIENT);
    m_table.SetGameState(GameState::LOBBY);
    SetMultiplayerState(MultiPlayerState::Lobby);
}

GorlakPlayer GameManagerOnline::LocalRecord(int gameIndex) const {
    // The record carries this peer's actor number in the room, by which the other peers tie the
    // seat to its player. The seat is the caller's choice: 0 for the creator, the master's
    // assignment for a joiner.
    GorlakPlayer player =
        GorlakPlayer::FromLocalProfile(KovoPlayer::Current(m_table.Context()), true, m_service->LocalActor());
    player.GameIndex = gameIndex;
    player.IsHuman = true;
    return player;
}

// The room's creator sits at game index 0; the computer players hold the other seats until
// people take them.
void GameManagerOnline::SeatMaster() {
    m_table.HumanPlayerScript().Setup(LocalRecord(0), true);
    // With the local game index at 0, game and visual indices are the same numbers on this peer.
    m_table.SetLocalPlayerGameIndex(0);
    for (int g = 0; g < m_table.PlayerCount(); ++g) {
        GorlakPlayerScript& seat = m_table.PlayerOfGameIndex(g);
        // The computer seats must carry their own index too: a joiner refuses the seat list unless
        // entry g has GameIndex g.
        if (g > 0 && seat.PlayerData) seat.PlayerData->GameIndex = g;
        if (seat.PlayerData) m_lobby->SetupPlayer(g, *seat.PlayerData);
    }
}

void GameManagerOnline::OnPlayerEntered(int actor) {
    // Logged on each peer, before the master check; the seating below is the master's alone.
    m_table.Context().Log().UsageEvent("RoomPlayers",
                                       {{"count", std::to_string(m_service->Room().actors.size())}});
    if (!IsMaster()) return;
    // Once the lobby has closed the seats are the game's: a late joiner gets none.
    if (m_table.CurrentGameState() != GameState::LOBBY || m_currentMpState != MultiPlayerState::Lobby) {
        m_table.Context().Log().Write("Player " + std::to_string(actor) + " entered after the lobby closed");
        return;
    }
    // Joiners are served from the front, so an older waiting actor goes first. If actor 3 awaits a
    // retry when actor 4 enters, the queue is 3, 4: this call serves 3, and 4 is served when the
    // timer set for 3 fires.
    ClientsToSync.push_back(actor);
    SyncGameDataToClient();
}

// ---- Seating a joiner (master) ----

void GameManagerOnline::SyncGameDataToClient() {
    // Serves one actor per call. One that has left the room is dropped without a retry; a missing
    // seat or codec puts the actor back in the queue for a later attempt.
    DiagnosticLog& log = m_table.Context().Log();
    if (ClientsToSync.empty()) return log.Write("Error In SyncGameData No player to sync");
    const int actor = ClientsToSync.front();
    ClientsToSync.pop_front();
    const auto& actors = m_service->Room().actors;
    if (std::find(actors.begin(), actors.end(), actor) == actors.end())
        return log.Write("Error In SyncGameData player " + std::to_string(actor) + " has left");
    const auto retry = [this, actor] {
        // The check keeps an actor from standing in the queue twice and so being given two seats.
        // The timer names no actor: it serves whoever is in front when it fires.
        if (std::find(ClientsToSync.begin(), ClientsToSync.end(), actor) == ClientsToSync.end())
            ClientsToSync.push_back(actor);
        m_table.Context().Schedule().Invoke(m_lifetime, "SyncGameDataToClient",
                                            OnlinePacing::SYNC_GAME_DATA_RETRY_DELAY,
                                            [this] { SyncGameDataToClient(); });
    };
    int free = -1;
    for (int g = 0; g < m_table.PlayerCount() && free < 0; ++g)
        if (!m_table.PlayerOfGameIndex(g).IsHuman()) free = g;
    if (free < 0) {
        log.Write("Error In SyncGameData No free index found");
        return retry();
    }
    GorlakPlayerScript& seat = m_table.PlayerOfGameIndex(free);
    // The seat takes the actor's number before the list below is built, since the joiner refuses
    // data whose target seat does not carry its own number.
    seat.SetIsHuman(true);
    seat.SetNetworkId(actor);
    m_service->TransferOwnership(SEAT_OBJECT_ID_BASE + static_cast<std::uint32_t>(free), actor);
    GameData data;
    data.TargetPlayerGameIndex = free;
    data.DealerIndex = m_table.GetGameIndex(m_table.DealerIndex());
    // A seat without a record would shorten the list, and the joiner refuses one that does not
    // have an entry for each seat.
    for (int g = 0; g < m_table.PlayerCount(); ++g)
        if (const auto& record = m_table.PlayerOfGameIndex(g).PlayerData) data.Players.push_back(*record);
    const auto record = m_service->Codecs().Make(data);
    if (!record) {
        log.Write("Error In SyncGameData the game data has no codec");
        // Given back, or the retry would pass over this seat as taken by a person.
        seat.SetIsHuman(false);
        return retry();
    }
    if (!RpcToPlayer(RemoteCalls::SyncGameData, actor, {*record})) return;
    // The lobby shows the joiner only after the seat data has been sent.
    m_lobby->SetupPlayer(free, *seat.PlayerData);
    m_lobby->SetState(LobbyManagerScript::STATE::WAITING);
    m_lobby->SetState(LobbyManagerScript::STATE::WAITING_BUT_WILL_SOON_BE_ABLE_TO_START);
}

// ---- The lobby's calls ----

void GameManagerOnline::SyncGameData(const room::CallInfo& call) {
    if (IsMaster()) return Refuse(call, "the master seats itself");
    if (!IsFromMaster(call)) return Refuse(call, "not from the master");
    // Accepted until the lobby ends, so a second call in that time seats the table anew. Every
    // check comes before the first change, and a refused call leaves the seats as they were.
    const GameState state = m_table.CurrentGameState();
    if ((state != GameState::INIT_CLIENT && state != GameState::LOBBY) ||
        (m_currentMpState != MultiPlayerState::None && m_currentMpState != MultiPlayerState::Lobby))
        return Refuse(call, "the seats are dealt already");
    const GameData* data = call.args.size() == 1 ? call.RecordAt<GameData>(0) : nullptr;
    const int players = m_table.PlayerCount();
    if (!data || static_cast<int>(data->Players.size()) != players ||
        !IsGameIndexOnTable(data->TargetPlayerGameIndex, players) ||
        !IsGameIndexOnTable(data->DealerIndex, players))
        return Refuse(call, "not a game data record of this table");
    // The seating below reads the list by game index, so position and index must agree.
    for (int g = 0; g < players; ++g)
        if (data->Players[static_cast<std::size_t>(g)].GameIndex != g)
            return Refuse(call, "the seats are not in game order");
    const int local = data->TargetPlayerGameIndex;
    if (data->Players[static_cast<std::size_t>(local)].NetworkId != m_service->LocalActor())
        return Refuse(call, "the seat is another player's");
    // The local seat is built from this peer's own profile, because the master knew only the actor
    // number when it filled in that entry.
    m_table.HumanPlayerScript().Setup(LocalRecord(local), true);
    m_table.SetLocalPlayerGameIndex(local);
    for (int visual = 0; visual < players; ++visual) {
        // Turns the table so that the local seat comes first. With 4 players and local index 2,
        // visual seats 0, 1, 2, 3 are game seats 2, 3, 0, 1.
        const int g = (visual + local) % players;
        GorlakPlayerScript& seat = m_table.PlayerAt(visual);
        if (g != local) seat.Setup(data->Players[static_cast<std::size_t>(g)], true);
        m_lobby->SetupPlayer(g, *seat.PlayerData);
    }
    // Must follow SetLocalPlayerGameIndex, on which the conversion rests. With local index 2, a
    // dealer at game index 1 sits at visual index 3.
    m_table.SetDealerVisualIndex(m_table.GetLocalVisualIndex(data->DealerIndex));
    AcceptedCall();
}

void GameManagerOnline::SyncPlayerData(const room::CallInfo& call) {
    const GorlakPlayer* received = call.args.size() == 1 ? call.RecordAt<GorlakPlayer>(0) : nullptr;
    if (!received) return Refuse(call, "not a player record");
    const int g = received->GameIndex;
    // A local index below 0 means this peer has no seat yet and cannot place others. The sender's
    // second announcement, a little later, covers that case.
    if (!IsGameIndexOnTable(g, m_table.PlayerCount()) || m_table.LocalPlayerGameIndex() < 0 ||
        g == m_table.LocalPlayerGameIndex())
        return Refuse(call, "no seat of this table");
    if (!IsSendersOwnSeat(call.sender, g)) return Refuse(call, "not the sender's own seat");
    GorlakPlayerScript& seat = m_table.PlayerOfGameIndex(g);
    AcceptedCall();
    // A valid record that comes after the lobby counts as a sign of life but changes no seat.
    if (m_table.CurrentGameState() != GameState::LOBBY) return;
    GorlakPlayer player = *received;
    // The seat is tied to the stamped sender, whatever number the record itself holds.
    player.NetworkId = call.sender;
    player.IsHuman = true;
    seat.Setup(player, true);
    m_lobby->SetupPlayer(g, player);
}

// A client may not yet know who the master seated after it: a person's record is taken for
// a seat that is his, or that no other person holds here. The master, which seated
// everyone, takes it only for the seat it gave him.
bool GameManagerOnline::IsSendersOwnSeat(int sender, int gameIndex) const {
    const auto& actors = m_service->Room().actors;
    if (sender == 0 || std::find(actors.begin(), actors.end(), sender) == actors.end()) return false;
    const GorlakPlayerScript& seat = m_table.PlayerOfGameIndex(gameIndex);
    if (seat.IsHuman()) return seat.NetworkId() == sender;
    if (IsMaster()) return false;
    // A sender already seated elsewhere on this table may not take a second seat.
    for (const GorlakPlayerScript* other : m_table.Players())
        if (other != &seat && other->IsHuman() && other->NetworkId() == sender) return false;
    return true;
}

bool GameManagerOnline::IsLobbyFull() const {
    const auto& seats = m_table.Players();
    // The test for an empty table is needed because all_of is true of no seats, which would report
    // a full lobby.
    return !seats.empty() &&
           std::all_of(seats.begin(), seats.end(), [](const GorlakPlayerScript* s) { return s->IsHuman(); });
}

void GameManagerOnline::SyncPlayerDataToOthers() {
    // Set even when the lines below send nothing; UpdateLobby then does not try on each frame, and
    // the scheduled second call is the other chance.
    SyncPlayerDataIsSend = true;
    GorlakPlayerScript& human = m_table.HumanPlayerScript();
    human.SetIsHuman(true);
    if (m_lobby->CurrentState() == LobbyManagerScript::STATE::NONE || !human.PlayerData) return;
    if (const auto record = m_service->Codecs().Make(*human.PlayerData))
        Rpc(RemoteCalls::SyncPlayerData, room::Target::Others, {*record});
}

void GameManagerOnline::UpdateLobby(double deltaTime) {
    m_lobby->Update(deltaTime);
    // The master's record already travels in the seat list. A joiner waits until SyncGameData has
    // given it a game index, without which its record names no seat.
    if (IsMaster() || SyncPlayerDataIsSend || m_table.LocalPlayerGameIndex() < 0) return;
    SyncPlayerDataToOthers();
    // Once more a little later, for the peers that had not yet seated this player.
    m_table.Context().Schedule().Invoke(m_lifetime, "SyncPlayerDataToOthers",
                                        m_lobby->DelaySyncPlayerDataInterval, [this] {
                                            // Checked when the timer fires, as the lobby may have
                                            // closed in the meantime.
                                            if (m_table.CurrentGameState() == GameState::LOBBY)
                                                SyncPlayerDataToOthers();
                                        });
}

int GameManagerOnline::HumanSeatCount() const {
    const auto& seats = m_table.Players();
    return static_cast<int>(
        std::count_if(seats.begin(), seats.end(), [](const GorlakPlayerScript* s) { return s->IsHuman(); }));
}

bool GameManagerOnline::ValidateAndStartMultiplayerGame() {
    AppContext& context = m_table.Context();
    // A failed ranked check leaves the game state untouched, so the start can be tried again. Only
    // seats held by people are counted.
    if (!m_rankedCheck->ValidateRankedGames(true, context.Get<GameConfiguration>().GameType,
                                            HumanSeatCount()))
        return false;
    // A table already past the lobby reports success without sending the start call a second time.
    if (m_table.CurrentGameState() != GameState::LOBBY) return true;
    m_table.SetGameState(GameState::SYNC_DATA);
    if (IsMaster()) {
        context.Log().UsageEvent("MultiplayerGameStarted",
                                 {{"players", std::to_string(m_service->Room().actors.size())}});
        // The call goes to the master as well, so that it starts on the same message as the other
        // peers.
        Rpc(RemoteCalls::SyncGameStartAfterLobby, room::Target::AllViaServer, {});
    }
    return true;
}

bool GameManagerOnline::ValidateRankedGamesForStartButton() {
    return m_rankedCheck->ValidateRankedGames(false, m_table.Context().Get<GameConfiguration>().GameType,
                                              HumanSeatCount());
}

void GameManagerOnline::StartMultiplayerGameClick() {
    // On a peer that is not the master the click does nothing.
    if (IsMaster()) m_lobby->StartMultiplayerGameClick();
}

void GameManagerOnline::ExitLobbyClick() {
    DisconnectNetwork();
    m_display->HideJoiningPanel();
    m_table.GoToMenu();
}

void GameManagerOnline::ConnectionRetryClick() {
    m_display->ShowJoiningLoading();
    ConnectToServer();
}

// The joining panel's host button: this game runs the room service itself and joins it,
// and friends join with the address it gives.
void GameManagerOnline::HostClick() {
    room::RoomConnection& connection = m_table.Context().Get<room::RoomConnection>();
    // Only a table that plays through the connection's own service is moved; one that was given
    // another service keeps it.
    const bool throughConnection = connection.HasService() && &connection.Service() == m_service;
    if (throughConnection) DetachFromService();
    std::string error;
    const bool started = connection.StartHost(&error);
    // Attached again even when hosting failed, so that the table is not left without a service and
    // the player can still retry. The service is fetched anew, as starting the host may have
    // changed it.
    if (throughConnection) AttachToService(connection.Service());
    if (!started) return m_display->ShowJoiningError(FormattedText("HostFailed", {error}), false);
    m_display->ShowJoiningLoading();
    SetupOnlineGame();
}

// ---- What the lobby asks of its table ----

bool GameManagerOnline::IsInLobbyGameState() const { return m_table.CurrentGameState() == GameState::LOBBY; }

void GameManagerOnline::SetRoomOpen(bool open) {
    // Both room flags follow the one argument, and only the master may change them.
    if (IsMaster()) m_service->SetRoomFlags(open, open);
}

bool GameManagerOnline::DebugFastLobby() const { return m_table.DebugFastLobby; }

std::string GameManagerOnline::Text(const std::string& key) const {
    return m_table.Context().Texts().Get(key);
}

std::string GameManagerOnline::FormattedText(const std::string& key,
                                             const std::vector<std::string>& args) const {
    return m_table.Context().Texts().GetFormatted(key, args);
}

}  // namespace zenarch
