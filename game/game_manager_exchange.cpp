// The card exchange before every round but the first: who gives what, the human's choice
// through the exchange panel, and the swap itself.
#include "core/exchange_rules.h"
#include "game/game_manager_script.h"
#include "platform/app_context.h"

namespace zenarch {

// The seat's place in the previous round.
int GameManagerScript::PreviousPlace(int visualIndex) const {
    if (m_flow.gameScores.empty()) return -1;
    const auto& ranks = m_flow.gameScores.back().Ranks;
    const int gameIndex = GetGameIndex(visualIndex);
    if (gameIndex < 0 || gameIndex >= static_cast<int>(ranks.size())) return -1;
    return ranks[static_cast<std::size_t>(gameIndex)];
}

void GameManagerScript::ProceedToCardsExchange() {
    m_context.Log().Write("ProceedToCardsExchange");
    GorlakPlayerScript& human = HumanPlayerScript();
    human.CardsToExchangeCount = 0;
    m_exchange.step = ExchangeStep::Choosing;
    for (int visual = 0; visual < PlayerCount(); ++visual) SetupGift(visual, PreviousPlace(visual));
    const bool watched = m_pacer->IsWatched();
    if (watched && !human.CardsToExchange.IsEmpty()) human.SetCardsAsSelected(human.CardsToExchange);
    if (human.CardsToExchangeCount == 0 || !watched) return RemoveExchangedCards();
    human.ScaleHand(true);
}

// The gift of one seat: the top places choose (the computer by group size, the human on the
// panel), the bottom places give their best cards.
void GameManagerScript::SetupGift(int visualIndex, int place) {
    const int players = PlayerCount();
    const int count = ExchangeRules::GiftCount(place, players);
    if (count == 0) return;
    GorlakPlayerScript& seat = PlayerAt(visualIndex);
    // Under DebugAutoPlay the computer chooses the human's gift as it plays his cards.
    const bool isHuman =
        visualIndex == LOCAL_HUMAN_PLAYER_VISUAL_INDEX && !IsGameSimulation() && !DebugAutoPlay;
    if (isHuman) {
        seat.CardsToExchangeCount = count;
        m_display->ShowExchangeGive(place, players, GuardedByGame(&GameManagerScript::RemoveExchangedCards));
    }
    if (ExchangeRules::GiftIsForced(place, players))
        seat.CardsToExchange = seat.GetBestCards(count);
    else if (!isHuman)
        seat.CardsToExchange =
            m_giftChooser ? m_giftChooser(seat, count) : seat.GetWorstCardsByGroupSize(count);
    if (isHuman) UpdateCardExchangeState();
}

void GameManagerScript::UpdateCardExchangeState() {
    const GorlakPlayerScript& human = HumanPlayerScript();
    m_display->SetExchangeButtonEnabled(human.CardsToExchange.Count() == human.CardsToExchangeCount);
}

void GameManagerScript::RemoveExchangedCards() {
    if (m_exchange.step != ExchangeStep::Choosing) return;
    if (IsOnlineGame()) {
        if (m_onlineSeam) m_onlineSeam->OnRemoveExchangedCards(*this);
        return;
    }
    // The human's gift is complete before it leaves (the panel's button is enabled only then).
    const GorlakPlayerScript& human = HumanPlayerScript();
    if (human.CardsToExchangeCount > 0 && human.CardsToExchange.Count() != human.CardsToExchangeCount) return;
    SwapExchangedCards(false);
}

void GameManagerScript::SwapExchangedCards(bool skipLocalHuman) {
    GorlakPlayerScript& human = HumanPlayerScript();
    m_context.Log().Write("RemoveExchangeCards");
    m_exchange.step = ExchangeStep::Receiving;
    m_exchange.humanGiftCount = human.CardsToExchangeCount;
    m_exchange.humanReceived = CardList();
    for (GorlakPlayerScript* seat : m_players) {
        if (skipLocalHuman && seat == &human) continue;  // his cards already left his hand
        for (const CardRef& card : seat->CardsToExchange) seat->RemoveFromHand(card);
        seat->SortHand(false);
    }
    const int players = PlayerCount();
    const bool watched = m_pacer->IsWatched();
    // In game order, so that every peer of an online table tells the exchanges alike.
    for (int gameIndex = 0; gameIndex < players; ++gameIndex) {
        const int visual = GetLocalVisualIndex(gameIndex);
        const int place = PreviousPlace(visual);
        if (visual == LOCAL_HUMAN_PLAYER_VISUAL_INDEX && watched)
            m_display->ShowExchangeReceive(place, players,
                                           GuardedByGame(&GameManagerScript::ValidateCardExchange));
        if (place == 0 || (place == 1 && players > 3))
            SwapWith(visual, ExchangeRules::PartnerPlace(place, players));
    }
    for (GorlakPlayerScript* seat : m_players) {
        if (watched) seat->ShowCardCount();
        seat->CardsToExchange = CardList();
        seat->CardsToExchangeCount = 0;
        seat->SortHand(false);
    }
    if (watched) {
        human.RefreshDisplayedHand(false);
        human.SetCardsAsSelected(m_exchange.humanReceived);
    }
    if (m_exchange.humanGiftCount == 0) ValidateCardExchange();
}

// The top seat at `visualIndex` and its partner at `partnerPlace` take each other's gifts.
void GameManagerScript::SwapWith(int visualIndex, int partnerPlace) {
    GorlakPlayerScript& top = PlayerAt(visualIndex);
    for (int other = 0; other < PlayerCount(); ++other) {
        if (PreviousPlace(other) != partnerPlace) continue;
        GorlakPlayerScript& bottom = PlayerAt(other);
        top.Hand.AddRange(bottom.CardsToExchange);
        bottom.Hand.AddRange(top.CardsToExchange);
        if (m_listener) {
            const int round = static_cast<int>(m_flow.gameScores.size()) + 1;
            m_listener->OnExchange(round, GetGameIndex(other), GetGameIndex(visualIndex),
                                   bottom.CardsToExchange);
            m_listener->OnExchange(round, GetGameIndex(visualIndex), GetGameIndex(other),
                                   top.CardsToExchange);
        }
        if (visualIndex == LOCAL_HUMAN_PLAYER_VISUAL_INDEX) m_exchange.humanReceived = bottom.CardsToExchange;
        if (other == LOCAL_HUMAN_PLAYER_VISUAL_INDEX) m_exchange.humanReceived = top.CardsToExchange;
        return;
    }
}

void GameManagerScript::ValidateCardExchange() {
    if (m_exchange.step != ExchangeStep::Receiving) return;
    m_exchange.step = ExchangeStep::None;
    m_context.Log().Write("ValidateCardExchange");
    if (m_pacer->IsWatched()) {
        m_display->HideExchangePanel();
        HumanPlayerScript().RefreshDisplayedHand(false);
    }
    if (IsOnlineGame()) {
        HideHumanPlayTimer();
        if (m_onlineSeam) m_onlineSeam->OnExchangeValidated(*this);
        return;
    }
    AnnounceWhoStart();
    SetGameState(GameState::GAME);
}

void GameManagerScript::AutoExchange() {
    GorlakPlayerScript& human = HumanPlayerScript();
    if (human.CardsToExchange.IsEmpty() && human.CardsToExchangeCount > 0)
        human.CardsToExchange = human.GetWorstCardsByGroupSize(human.CardsToExchangeCount);
    RemoveExchangedCards();
}

}  // namespace zenarch
