// The watchdog of stalled turns and the trick snapshot that repairs them.
#include <algorithm>

#include "core/deck.h"
#include "core/round_score.h"
#include "game/seat_index_checks.h"
#include "online/game_manager_online.h"
#include "online/pli_data_check.h"
#include "platform/app_context.h"

namespace zenarch {
namespace {

// Watches for stalled turns while the online table is in play, and repairs them in two steps. Past
// a first limit it reacts once, by the multiplayer state; past a longer one the master ejects the
// waited-for player or disconnects, and a client whose turn it is ejects itself. The first repair
// for a silent remote seat is a snapshot of the trick: the master sends it to that seat's player,
// whose peer checks it, replaces its table with it and then plays the turn.
// TimeSinceLastNetworkEvent drives both steps, so whatever sets it back to zero also ends the
// alarm.
std::string StateText(MultiPlayerState state) { return MultiPlayerStateName(state); }

int CardCount(const std::vector<CardList>& hands) {
    int count = 0;
    for (const CardList& hand : hands) count += hand.Count();
    return count;
}

}  // namespace

void GameManagerOnline::Watchdog(double deltaTime) {
    if (m_stopped || !IsOnline()) return;
    TimeSinceLastNetworkEvent += static_cast<float>(deltaTime);
    // The clock has already advanced by this point, so outside GAME or without a current player
    // only the reactions are held back, not the count.
    if (m_table.CurrentGameState() != GameState::GAME || m_table.CurrentPlayerGameIndex() == -1) return;
    if (TimeSinceLastNetworkEvent < WaitingTimeSinceLastNetworkEvent) {
        // Falling below the limit again arms the first reaction for the next stall.
        SinceReactToWaiting = false;
        SetNetworkSign(false);
        return;
    }
    // The latch lets the first reaction run once per stall. Its early return also means that one
    // very long frame cannot trigger both reactions: the second limit is tested on a later frame
    // at the earliest.
    if (!SinceReactToWaiting) {
        SetNetworkSign(true);
        ReactToWaiting();
        SinceReactToWaiting = true;
        m_table.Context().Log().Write("LOCKED in MP state : " + StateText(m_currentMpState) +
                                      " in Game state : " + GameStateName(m_table.CurrentGameState()));
        return;
    }
    if (TimeSinceLastNetworkEvent > MaxWaitingTimeSinceLastNetworkEvent) ReactToMaxWaiting();
}

void GameManagerOnline::ReactToWaiting() {
    switch (m_currentMpState) {
        case MultiPlayerState::StartPli:
            // The watchdog gets here only with the table already in GAME, so this enters the same
            // state again.
            return m_table.SetGameState(GameState::GAME);
        case MultiPlayerState::LocalAction:
            return m_table.HumanPlayTimerIsFinnish();
        case MultiPlayerState::RemoteAction:
            // A client that waits for a remote seat does nothing yet: only the master sends
            // snapshots.
            if (!IsMaster()) return;
            m_table.Context().Log().Write("Send SyncPliData after waiting " +
                                          std::to_string(TimeSinceLastNetworkEvent) + " to " +
                                          std::to_string(m_table.CurrentPlayerGameIndex()));
            return SendPliData(m_table.CurrentPlayerGameIndex());
        // AITurn and Animation, among others, have no first repair; they are left to
        // ReactToMaxWaiting.
        default:
            return;
    }
}

void GameManagerOnline::ReactToMaxWaiting() {
    DiagnosticLog& log = m_table.Context().Log();
    // Copied first, because ejecting or replaying can change the current state, while the log and
    // the report must name the state that was stuck.
    const MultiPlayerState state = m_currentMpState;
    if (IsMaster()) {
        if (state == MultiPlayerState::RemoteAction)
            EjectCurrentPlayer();
        else
            DisconnectNetwork();
        log.Write("FATAL eject player game after locked in state : " + StateText(state));
    } else if (m_table.IsLocalHumanPlayerTurn()) {
        KickSelf();
        log.Write("FATAL Auto eject because I'm locked !");
    }
    // Both limits start over, so a reaction that does not free the table is tried again after a
    // full wait instead of on every frame.
    TimeSinceLastNetworkEvent = 0.0f;
    SinceReactToWaiting = false;
    ReportCustomError("TIMEOUT", "locked in state " + StateText(state));
}

// Only a person in the room is ejected. A computer seat the master waits for is the
// master's own to play: its turn is started again, as for a seat whose player left.
void GameManagerOnline::EjectCurrentPlayer() {
    const int current = m_table.CurrentPlayerGameIndex();
    DiagnosticLog& log = m_table.Context().Log();
    // Zero means that no other person in the room holds the seat, so the result serves as both the
    // test and the address.
    if (const int actor = RemotePlayerOf(current)) {
        log.Write("Eject player : " + std::to_string(current));
        RpcToPlayer(RemoteCalls::Kick, actor, {});
        return;
    }
    // A queued action may still finish this turn; starting the seat again beside it could give one
    // turn two actions.
    if (!m_table.PlayerOfGameIndex(current).IsHuman() && m_rpcActions.empty()) {
        log.Write("Play again for computer seat n°" + std::to_string(current));
        m_table.PlayerPlay();
    }
}

void GameManagerOnline::SetNetworkSign(bool shown) {
    // Watchdog calls this on every quiet frame, so only real changes are passed to the display.
    if (m_networkSignShown == shown) return;
    m_networkSignShown = shown;
    m_display->SetNetworkSignShown(shown);
}

// Gives the actor to address for a seat, or 0 when the index is off the table, the seat is a
// computer's, its player has left the room or it is this peer's own. With actors {1, 3} and local
// actor 1, a human seat with network id 3 gives 3 and one with id 1 gives 0.
int GameManagerOnline::RemotePlayerOf(int gameIndex) const {
    if (!IsGameIndexOnTable(gameIndex, m_table.PlayerCount())) return 0;
    const GorlakPlayerScript& seat = m_table.PlayerOfGameIndex(gameIndex);
    const int actor = seat.NetworkId();
    const std::vector<int>& actors = m_service->Room().actors;
    const bool inRoom = std::find(actors.begin(), actors.end(), actor) != actors.end();
    if (!seat.IsHuman() || !inRoom || actor == m_service->LocalActor()) return 0;
    return actor;
}

// ---- The trick snapshot ----

void GameManagerOnline::SendPliData(int currentGameIndex) {
    if (!IsMaster()) return;
    const int actor = RemotePlayerOf(currentGameIndex);
    if (!actor) {
        m_table.Context().Log().Write("No SyncPliData: seat n°" + std::to_string(currentGameIndex) +
                                      " has no player in the room");
        return;
    }
    const std::optional<room::Value> record = m_service->Codecs().Make(BuildPliData(currentGameIndex));
    if (!record) return;
    RpcToPlayer(RemoteCalls::SyncPliData, actor, {*record});
}

// The played pile travels without the trick in play, so that every card of the snapshot is
// in exactly one of its lists; the receiver lays the trick back on top of the pile.
PliData GameManagerOnline::BuildPliData(int targetGameIndex) const {
    PliData data;
    data.PliCards = m_table.PliCards();
    for (int g = 0; g < m_table.PlayerCount(); ++g) {
        const GorlakPlayerScript& seat = m_table.PlayerOfGameIndex(g);
        // Hands are stored in game index order, which ApplyPliData relies on when it deals them
        // back.
        data.PlayersHand.push_back(seat.Hand);
        if (seat.Passed) data.PassedPlayers.push_back(g);
    }
    const CardList& pile = m_table.Context().Get<Deck>().PlayedCards();
    // With a pile of A, B, C and a trick of C, PlayedCards gets A and B.
    for (const CardRef& card : pile)
        if (!data.PliCards.Contains(card)) data.PlayedCards.Add(card);
    data.TargetGameIndex = targetGameIndex;
    data.Ranks = m_table.Ranks();
    // One entry per seat, with -1 for places not yet taken: at a table of four, {2} becomes {2,
    // -1, -1, -1}.
    data.Ranks.resize(static_cast<std::size_t>(m_table.PlayerCount()), -1);
    data.IsRevolution = m_table.IsRevolution();
    return data;
}

void GameManagerOnline::SyncPliData(const room::CallInfo& call) {
    if (m_stopped || !IsOnline()) return;
    // Null unless the call has exactly one argument that reads as a snapshot; PliDataRefusal
    // rejects null before ApplyPliData dereferences it.
    const PliData* data = call.args.size() == 1 ? call.RecordAt<PliData>(0) : nullptr;
    if (const std::optional<std::string> refusal = PliDataRefusal(call, data)) {
        m_table.Context().Log().Write("SyncPliData refused: " + *refusal);
        return;
    }
    m_table.Context().Log().Write("<-- Synchonisation Pli Data");
    ApplyPliData(*data);
    // Only an accepted snapshot restarts the clock; after a refused one the stall goes on
    // counting.
    TimeSinceLastNetworkEvent = 0.0f;
}

// Returns the reason for a refusal, or nothing when the snapshot may be applied. The null test
// must stay ahead of the checks that read the data.
std::optional<std::string> GameManagerOnline::PliDataRefusal(const room::CallInfo& call,
                                                             const PliData* data) const {
    if (!IsFromMaster(call) || call.sender == m_service->LocalActor())
        return "sent by actor " + std::to_string(call.sender) + ", not the master";
    if (!data) return std::string("no snapshot in the call");
    if (auto fault = PliDataFault(*data, m_table.PlayerCount(), m_table.LocalPlayerGameIndex())) return fault;
    // Every card this peer holds in hands and pile is in the snapshot: none may vanish.
    int held = m_table.Context().Get<Deck>().PlayedCards().Count();
    for (const GorlakPlayerScript* seat : m_table.Players()) held += seat->Hand.Count();
    // This peer's pile includes the trick, while the snapshot lists it apart, so PliCards is added
    // on that side: 40 in hands and 12 in the pile match 40 + 9 + 3.
    if (CardCount(data->PlayersHand) + data->PlayedCards.Count() + data->PliCards.Count() != held)
        return std::string("the snapshot does not hold every card of the round");
    // Applying replaces the whole table, so it must not overtake a queued action or a turn already
    // being played here.
    if (!m_rpcActions.empty() || m_currentMpState != MultiPlayerState::RemoteAction)
        return "not waiting for it (" + StateText(m_currentMpState) + ")";
    return std::nullopt;
}

void GameManagerOnline::ApplyPliData(const PliData& data) {
    GameManagerScript& table = m_table;
    const Localization& texts = table.Context().Texts();
    // Seats are cleared before titles and passes are set on them again.
    for (GorlakPlayerScript* seat : table.Players()) {
        seat->ClearState();
        seat->ClearPliData();
    }
    table.SetRanks(data.Ranks);
    for (int place = 0; place < static_cast<int>(data.Ranks.size()); ++place) {
        // The index is the finishing place and the value the seat: {2, -1, -1, -1} gives seat 2
        // the title of place 0, if there is one.
        const int seat = data.Ranks[static_cast<std::size_t>(place)];
        if (seat < 0) continue;
        if (const auto title = RoundScore::TitleOf(place, table.PlayerCount()))
            table.PlayerOfGameIndex(seat).SetAsTitle(*title, texts);
    }
    for (const std::int32_t seat : data.PassedPlayers) table.PlayerOfGameIndex(seat).Pass();
    CardList pile = data.PlayedCards;
    pile.AddRange(data.PliCards);
    table.Context().Get<Deck>().PlayedCards() = pile;
    for (int g = 0; g < table.PlayerCount(); ++g) {
        GorlakPlayerScript& seat = table.PlayerOfGameIndex(g);
        seat.Hand = data.PlayersHand[static_cast<std::size_t>(g)];
        seat.SortHand(true);
    }
    table.SetIsRevolution(data.IsRevolution);
    // The snapshot goes to the player of the current seat, so the turn is the local one.
    table.SetCurrentPlayerVisualIndex(GameManagerScript::LOCAL_HUMAN_PLAYER_VISUAL_INDEX);
    table.TakePliSnapshot(data.PliCards);
    // The last visual index, 3 at a table of four, is the seat the trick is shown as coming from.
    const int before = table.PlayerCount() - 1;
    // The turn resumes only when the cards have been shown. The manager may be gone by then, so
    // the watch is tested before any member is touched.
    table.Display().VisuallyPlayCards(before, data.PliCards, 0, [this, alive = m_lifetime.Watch()] {
        if (!alive.expired() && !m_stopped && IsOnline()) m_table.PlayerPlay();
    });
}

void GameManagerOnline::ReportCustomError(const std::string& name, const std::string& text) const {
    m_table.Context().Log().Write("Custom error " + name + ": " + text);
}

}  // namespace zenarch
