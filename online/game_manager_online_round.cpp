// The round's deck, the card exchange and the ready handshakes between peers.
#include <algorithm>
#include <string>

#include "core/card_order.h"
#include "core/deck.h"
#include "core/exchange_rules.h"
#include "game/seat_index_checks.h"
#include "online/game_manager_online.h"
#include "platform/app_context.h"

namespace zenarch {
namespace {

// The place the seat of `gameIndex` finished the previous round in; -1 in the first round.
int PreviousPlace(const GameManagerScript& table, int gameIndex) {
    const auto& scores = table.GameScores();
    if (scores.empty() || !IsGameIndexOnTable(gameIndex, static_cast<int>(scores.back().Ranks.size())))
        return -1;
    return scores.back().Ranks[static_cast<std::size_t>(gameIndex)];
}

std::vector<int> SortedRanks(const CardList& cards, const CardOrderState& order) {
    std::vector<int> ranks;
    for (const CardRef& card : cards) ranks.push_back(card->Rank(order));
    std::sort(ranks.begin(), ranks.end());
    return ranks;
}

// `cards` is a gift the rules allow from `hand`: `count` distinct cards held and, when the
// gift is forced, cards of the best values held.
bool IsAllowedGift(const CardList& hand, const CardList& cards, int count, bool forced,
                   const CardOrderState& order) {
    if (cards.Count() != count) return false;
    for (int i = 0; i < cards.Count(); ++i)
        if (hand.IndexOfEqual(cards[i]) < 0 || cards.GetRange(0, i).IndexOfEqual(cards[i]) >= 0) return false;
    return !forced || SortedRanks(cards, order) == SortedRanks(ExchangeRules::BestCards(hand, count), order);
}

}  // namespace

// ---- The start of the game and of each round ----

void GameManagerOnline::SyncGameStartAfterLobby(const room::CallInfo& call) {
    if (!IsFromMaster(call)) return Refuse(call, "not from the master");
    if (m_currentMpState != MultiPlayerState::Lobby) return Refuse(call, "not in the lobby");
    AcceptedCall();
    ResetPlayersSyncHelper();
    SetMultiplayerState(MultiPlayerState::SyncRoundData);
}

void GameManagerOnline::OnRoundInitialised(GameManagerScript& table) {
    if (!IsMaster() || m_currentMpState != MultiPlayerState::SyncRoundData) return;
    Rpc(RemoteCalls::SyncRoundData, room::Target::AllViaServer,
        RoundDataCallArgs(table.Context().Get<Deck>().Cards()));
}

void GameManagerOnline::SyncRoundData(const room::CallInfo& call) {
    if (!IsFromMaster(call)) return Refuse(call, "not from the master");
    if (m_currentMpState != MultiPlayerState::SyncRoundData)
        return Refuse(call, std::string("SyncRoundData called in the wrong state ") +
                                MultiPlayerStateName(m_currentMpState));
    const auto deck = DecodeRoundDataCall(call);
    if (!deck) return Refuse(call, "not a whole deck");
    AcceptedCall();
    m_table.Context().Log().Write("Dealer : " + std::to_string(m_table.GetGameIndex(m_table.DealerIndex())));
    ResetPlayersSyncHelper();
    m_deckReceived = true;
    if (!IsMaster()) m_table.Context().Get<Deck>().Cards() = *deck;
    m_table.SetGameState(GameState::DEAL);
}

void GameManagerOnline::OnFirstRoundDealt(GameManagerScript&) {
    SetMultiplayerState(MultiPlayerState::StartRound);
}

// ---- The exchange ----

void GameManagerOnline::OnRemoveExchangedCards(GameManagerScript& table) {
    if (m_currentMpState != MultiPlayerState::LocalExchange) return;
    GorlakPlayerScript& human = table.HumanPlayerScript();
    const int place = PreviousPlace(table, table.LocalPlayerGameIndex());
    const int count = ExchangeRules::GiftCount(place, table.PlayerCount());
    const auto& received = m_receivedGifts[static_cast<std::size_t>(table.LocalPlayerGameIndex())];
    // A choice cut short by the timer is completed by the computer's, so hands keep their size.
    CardList gift = human.CardsToExchange;
    if (gift.Count() > count) gift = gift.GetRange(0, count);
    for (const CardRef& card : ExchangeRules::WorstCardsByGroupSize(human.Hand, count + gift.Count()))
        if (gift.Count() < count && gift.IndexOfEqual(card) < 0) gift.Add(card);
    human.CardsToExchange = received ? *received : AcceptedGift(human, gift);
    m_localGift = human.CardsToExchange;
    for (const CardRef& card : m_localGift) human.RemoveFromHand(card);
    human.SortHand(true);
    HidePlayTimer();
    table.Display().HideExchangePanel();
    ShowWaitForPlayers(StatusDuration::isMedium, IsMaster(), nullptr);
    SetMultiplayerState(MultiPlayerState::SyncExchange);
}

// The local seat's gift and, on the master, the gifts of every seat no person plays.
void GameManagerOnline::ShareLocalGift() {
    const int local = m_table.LocalPlayerGameIndex();
    const bool localGiven = m_table.HumanPlayerScript().IsReadyToContinue;
    if (!localGiven)
        Rpc(RemoteCalls::SyncCardExchange, room::Target::AllViaServer, local, CardList(m_localGift));
    if (IsMaster())
        for (int g = 0; g < m_table.PlayerCount(); ++g) {
            const GorlakPlayerScript& seat = m_table.PlayerOfGameIndex(g);
            if (g != local && !seat.IsHuman())
                Rpc(RemoteCalls::SyncCardExchange, room::Target::AllViaServer, g,
                    CardList(seat.CardsToExchange));
        }
    if (localGiven) OnEveryGiftKnown();
}

// The gift a seat gives: the received one when the rules allow it, else the automatic
// choice, which every peer computes alike from the hand they all hold. Once the local seat's
// gift is sent, its cards have left its hand: it was checked before it was sent.
CardList GameManagerOnline::AcceptedGift(GorlakPlayerScript& seat, const CardList& cards) {
    if (&seat == &m_table.HumanPlayerScript() && m_currentMpState == MultiPlayerState::SyncExchange)
        return m_localGift;
    const int players = m_table.PlayerCount();
    const int place = PreviousPlace(m_table, seat.GameIndex());
    const int count = ExchangeRules::GiftCount(place, players);
    const bool forced = ExchangeRules::GiftIsForced(place, players);
    if (IsAllowedGift(seat.Hand, cards, count, forced, m_table.Context().Get<CardOrderState>())) return cards;
    m_table.Context().Log().Write("Exchange of player " + std::to_string(seat.GameIndex()) +
                                  " refused: " + cards.ToString() + ", the automatic choice replaces it");
    return forced ? ExchangeRules::BestCards(seat.Hand, count)
                  : ExchangeRules::WorstCardsByGroupSize(seat.Hand, count);
}

void GameManagerOnline::SyncCardExchange(const room::CallInfo& call) {
    const auto gift = DecodeSeatCardsCall(call, m_table.PlayerCount());
    if (!gift) return Refuse(call, "not a seat and its cards");
    if (!IsFromSeatOwner(call, gift->GameIndex)) return Refuse(call, "not from the seat's player");
    if (!IsExchangeOpen())
        return Refuse(call, std::string("SyncCardExchange called in the wrong state ") +
                                MultiPlayerStateName(m_currentMpState));
    GorlakPlayerScript& seat = m_table.PlayerOfGameIndex(gift->GameIndex);
    if (seat.IsReadyToContinue) return Refuse(call, "the seat has given its cards already");
    AcceptedCall();
    m_receivedGifts[static_cast<std::size_t>(gift->GameIndex)] = AcceptedGift(seat, gift->Cards);
    seat.IsReadyToContinue = true;
    // This seat's gift came from this peer's own player while he was still choosing (another
    // program of his): every peer has taken it, so his choice ends with it.
    if (&seat == &m_table.HumanPlayerScript() && m_currentMpState == MultiPlayerState::LocalExchange)
        return m_table.RemoveExchangedCards();
    if (m_currentMpState == MultiPlayerState::SyncExchange) OnEveryGiftKnown();
}

// From the round's deck to the validation: a faster peer's gift may reach a peer that is
// still dealing; the deck, which comes before it in the room's order, has reached every peer.
bool GameManagerOnline::IsExchangeOpen() const {
    if (m_table.GameScores().empty() || !m_deckReceived) return false;
    return m_currentMpState == MultiPlayerState::SyncRoundData ||
           m_currentMpState == MultiPlayerState::LocalExchange ||
           m_currentMpState == MultiPlayerState::SyncExchange;
}

void GameManagerOnline::OnEveryGiftKnown() {
    DiagnosticLog& log = m_table.Context().Log();
    const auto& seats = m_table.Players();
    if (std::all_of(seats.begin(), seats.end(),
                    [](const GorlakPlayerScript* s) { return s->IsReadyToContinue; })) {
        ResetPlayersSyncHelper();
        log.Write("Everyone ready to exchange !");
        return SetMultiplayerState(MultiPlayerState::ValidateExchange);
    }
    log.Write("Waiting next Sync Card Exchange");
    for (const GorlakPlayerScript* seat : seats)
        if (!seat->IsReadyToContinue)
            log.Write(seat->Name() + "(" + std::to_string(seat->GameIndex()) + ") not send card to exchange");
}

void GameManagerOnline::SwapGifts() {
    if (m_currentMpState != MultiPlayerState::ValidateExchange || m_giftsSwapped) return;
    m_giftsSwapped = true;
    for (int g = 0; g < m_table.PlayerCount(); ++g)
        if (const auto& gift = m_receivedGifts[static_cast<std::size_t>(g)])
            m_table.PlayerOfGameIndex(g).CardsToExchange = *gift;
    m_table.SwapExchangedCards(true);
    if (m_currentMpState == MultiPlayerState::ValidateExchange && m_validateTimeOut)
        m_table.ValidateCardExchange();
}

// The validation time may run out before the swap (a short or no validation time): the
// exchange is then validated as soon as the cards have changed hands.
void GameManagerOnline::ValidateTimerRanOut() {
    if (m_giftsSwapped)
        m_table.ValidateCardExchange();
    else
        m_validateTimeOut = true;
}

void GameManagerOnline::OnExchangeValidated(GameManagerScript&) {
    if (m_currentMpState == MultiPlayerState::ValidateExchange)
        SetMultiplayerState(MultiPlayerState::StartRound);
}

// ---- The ready handshakes ----

void GameManagerOnline::SyncClientReadyToStart(const room::CallInfo& call) {
    const auto g = DecodeSeatCall(call, m_table.PlayerCount());
    if (!g) return Refuse(call, "not a seat");
    if (!IsFromSeatOwner(call, *g)) return Refuse(call, "not from the seat's player");
    const bool firstDeal = m_table.GameScores().empty() && m_table.CurrentGameState() == GameState::DEAL;
    if (m_currentMpState != MultiPlayerState::StartRound &&
        m_currentMpState != MultiPlayerState::ValidateExchange && !firstDeal)
        return Refuse(call, std::string("SyncClientReadyToStart called in the wrong state ") +
                                MultiPlayerStateName(m_currentMpState) + " by " + std::to_string(*g));
    AcceptedCall();
    SetPlayerReady(*g);
    if (m_currentMpState == MultiPlayerState::StartRound && ArePlayersReadyToContinue()) StartRoundPlay();
}

void GameManagerOnline::StartRoundPlay() {
    ResetPlayersSyncHelper();
    m_table.Context().Log().Write("Everyone ready to start next round !");
    m_table.AnnounceWhoStart();
    SetMultiplayerState(MultiPlayerState::StartPli);
}

void GameManagerOnline::OnScoresShown(GameManagerScript&, bool) {}

void GameManagerOnline::OnStartNextRound(GameManagerScript&) {
    SetMultiplayerState(MultiPlayerState::NextRound);
}

void GameManagerOnline::SyncClientReadyForNextRound(const room::CallInfo& call) {
    const auto g = DecodeSeatCall(call, m_table.PlayerCount());
    if (!g) return Refuse(call, "not a seat");
    if (!IsFromSeatOwner(call, *g)) return Refuse(call, "not from the seat's player");
    // Accepted from the round's play on: a faster peer's signal follows the round's last play in
    // the room's order, but a slower peer may still be showing that play. No other handshake
    // runs between the start of a round's play and its scores.
    const GameState state = m_table.CurrentGameState();
    const bool roundPlayed = state == GameState::GAME || state == GameState::END_PLI ||
                             state == GameState::END_ROUND || state == GameState::SCORE;
    if (m_currentMpState != MultiPlayerState::NextRound && !roundPlayed)
        return Refuse(call, std::string("SyncClientReadyRound called in the wrong state ") +
                                GameStateName(state) + "/" + MultiPlayerStateName(m_currentMpState));
    AcceptedCall();
    SetPlayerReady(*g);
    if (m_currentMpState != MultiPlayerState::NextRound || !ArePlayersReadyToContinue()) return;
    ResetPlayersSyncHelper();
    m_table.Context().Log().Write("Everyone ready to start next round !");
    m_table.Display().HideScores();
    m_table.SetDealerVisualIndex(m_table.DealerIndex() + 1);
    SetMultiplayerState(MultiPlayerState::SyncRoundData);
}

void GameManagerOnline::SetPlayerReady(int gameIndex) {
    const auto visual = CheckedVisualIndex(gameIndex, m_table.LocalPlayerGameIndex(),
                                           static_cast<int>(m_table.Players().size()));
    if (visual) m_table.PlayerAt(*visual).IsReadyToContinue = true;
}

bool GameManagerOnline::ArePlayersReadyToContinue() {
    for (const GorlakPlayerScript* seat : m_table.Players()) {
        if (!seat->IsHuman() || seat->IsReadyToContinue) continue;
        m_table.Context().Log().Write(seat->Name() + " (" + std::to_string(seat->GameIndex()) +
                                      ") not ready");
        return false;
    }
    return true;
}

void GameManagerOnline::ResetPlayersSyncHelper() {
    for (GorlakPlayerScript* seat : m_table.Players()) seat->ResetSyncHelper();
}

void GameManagerOnline::ShowWaitForPlayers(StatusDuration duration, bool computerSeatsReady,
                                           std::function<void()> callback) {
    int count = 1;
    for (const GorlakPlayerScript* seat : m_table.Players())
        if (seat->IsReadyToContinue || (computerSeatsReady && !seat->IsHuman())) ++count;
    if (count < static_cast<int>(m_table.Players().size()))
        m_table.Display().ShowStatus(Text("WaitForPlayers"), duration, std::move(callback));
}

}  // namespace zenarch
