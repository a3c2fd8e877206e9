// Plays and passes: sent by the peer that plays the seat, applied by every peer as they
// come back from the server, one a frame.
#include <string>

#include "core/card_order.h"
#include "core/rules.h"
#include "online/game_manager_online.h"
#include "platform/app_context.h"

namespace zenarch {

// ---- Sending ----

bool GameManagerOnline::WaitForRemoteTurn(GameManagerScript& table, GorlakPlayerScript& seat) {
    // This peer plays its own seat (a bot's, by the computer player) and, as master, the seats
    // no person plays; every other turn comes from the server.
    if (&seat == &table.HumanPlayerScript() || (!seat.IsHuman() && IsMaster())) {
        SetMultiplayerState(MultiPlayerState::AITurn);
        return false;
    }
    SetMultiplayerState(MultiPlayerState::RemoteAction);
    return true;
}

void GameManagerOnline::OnLocalHumanTurn(GameManagerScript&) {
    SetMultiplayerState(MultiPlayerState::LocalAction);
}

bool GameManagerOnline::SendPlay(GameManagerScript& table, const CardList& cards) {
    if (m_applyingRemoteAction) return false;
    DiagnosticLog& log = table.Context().Log();
    if (m_currentMpState != MultiPlayerState::LocalAction && m_currentMpState != MultiPlayerState::AITurn) {
        log.Write(std::string("Play not sent in MP state ") + MultiPlayerStateName(m_currentMpState));
        PutBackUnsentCards(cards);
        return true;
    }
    DropActionsOutOfTurn("Try to send RPC PlayCards or have Remote action to do");
    m_nextCardDisconnect = cards;
    const bool sent =
        Rpc(RemoteCalls::SyncPlayCard, room::Target::AllViaServer, table.CurrentPlayerGameIndex(), cards);
    if (sent) SetMultiplayerState(MultiPlayerState::RemoteAction);
    return true;
}

bool GameManagerOnline::SendPass(GameManagerScript& table) {
    if (m_applyingRemoteAction) return false;
    DiagnosticLog& log = table.Context().Log();
    if (m_currentMpState != MultiPlayerState::LocalAction && m_currentMpState != MultiPlayerState::AITurn) {
        log.Write(std::string("Pass not sent in MP state ") + MultiPlayerStateName(m_currentMpState));
        return true;
    }
    DropActionsOutOfTurn("Try to send RPC PlayPass or have Remote action to do");
    m_nextCardDisconnect = CardList();
    const bool sent = Rpc(RemoteCalls::SyncPlayerPass, room::Target::AllViaServer,
                          SeatCallArgs(table.CurrentPlayerGameIndex()));
    if (sent) SetMultiplayerState(MultiPlayerState::RemoteAction);
    return true;
}

// This peer's seat is to act, so every action before its own has been applied: what is still
// queued is for another seat, out of its turn. Every other peer drops it too when it comes to
// it (its seat is not the current one), so dropping it here keeps the tables alike; keeping
// it would block this seat's action and stall the table.
void GameManagerOnline::DropActionsOutOfTurn(const char* why) {
    DiagnosticLog& log = m_table.Context().Log();
    for (const RpcAction& action : m_rpcActions)
        log.Write(std::string(why) + ": dropped the action of player " + std::to_string(action.GameIndex));
    m_rpcActions.clear();
}

// The human's cards left his hand when he laid them: a play that is not sent gives them back,
// so that none is lost.
void GameManagerOnline::PutBackUnsentCards(const CardList& cards) {
    if (!m_table.IsLocalHumanPlayerTurn()) return;
    GorlakPlayerScript& human = m_table.HumanPlayerScript();
    bool changed = false;
    for (const CardRef& card : cards)
        if (human.Hand.IndexOfEqual(card) < 0) {
            human.Hand.Add(card);
            changed = true;
        }
    if (!changed) return;
    human.SortHand(true);
    human.ClearWasCardPlayed();
}

// ---- Receiving ----

void GameManagerOnline::SyncPlayCard(const room::CallInfo& call) {
    const auto play = DecodeSeatCardsCall(call, m_table.PlayerCount());
    if (!play) return Refuse(call, "not a seat and its cards");
    if (!IsFromSeatOwner(call, play->GameIndex)) return Refuse(call, "not from the seat's player");
    AcceptedCall();
    m_table.Context().Log().Write("Received play " + std::to_string(play->GameIndex) + ", " +
                                  play->Cards.ToString());
    m_rpcActions.push_back({play->GameIndex, play->Cards});
}

void GameManagerOnline::SyncPlayerPass(const room::CallInfo& call) {
    const auto g = DecodeSeatCall(call, m_table.PlayerCount());
    if (!g) return Refuse(call, "not a seat");
    if (!IsFromSeatOwner(call, *g)) return Refuse(call, "not from the seat's player");
    AcceptedCall();
    m_table.Context().Log().Write("Received pass " + std::to_string(*g));
    m_rpcActions.push_back({*g, std::nullopt});
}

// The hand the seat held before the play: the local human's own cards left it when he laid
// them.
CardList GameManagerOnline::HandBeforePlay(const GorlakPlayerScript& seat) const {
    CardList hand = seat.Hand;
    if (&seat == &m_table.HumanPlayerScript() && m_nextCardDisconnect)
        for (const CardRef& card : *m_nextCardDisconnect)
            if (hand.IndexOfEqual(card) < 0) hand.Add(card);
    return hand;
}

void GameManagerOnline::ApplyNextRpcAction() {
    const RpcAction action = m_rpcActions.front();
    m_rpcActions.pop_front();
    ApplyRpcAction(action);
}

// Every peer checks the action against the same table, so all apply it or all drop it; a
// dropped action leaves the turn waiting, for the watchdog to repair.
bool GameManagerOnline::ApplyRpcAction(const RpcAction& action) {
    DiagnosticLog& log = m_table.Context().Log();
    const int expected = m_table.CurrentPlayerGameIndex();
    if (action.GameIndex != expected) {
        log.Write("Execution turn error, expected player : " + std::to_string(expected) +
                  ",player send : " + std::to_string(action.GameIndex));
        return false;
    }
    GorlakPlayerScript* seat = m_table.CurrentPlayer();
    if (!seat) return false;
    const bool isPlay = action.Cards && !action.Cards->IsEmpty();
    if (isPlay && !TrickRules::IsLegalPlay(HandBeforePlay(*seat), *action.Cards, m_table.CurrentPliView(),
                                           m_table.Context().Get<RuleFlags>(),
                                           m_table.Context().Get<CardOrderState>())) {
        log.Write("Refused play of player " + std::to_string(action.GameIndex) + ": " +
                  action.Cards->ToString());
        return false;
    }
    SetMultiplayerState(MultiPlayerState::Animation);
    m_applyingRemoteAction = true;
    if (isPlay) {
        for (const CardRef& card : *action.Cards) seat->RemoveFromHand(card);
        m_table.PlayCards(*action.Cards);
    } else {
        m_table.PlayerPass();
    }
    m_applyingRemoteAction = false;
    return true;
}

void GameManagerOnline::OnTurnEnded(GameManagerScript&) {
    m_nextCardDisconnect.reset();
    if (IsMaster()) TimeSinceLastNetworkEvent = 0.0f;
}

}  // namespace zenarch
