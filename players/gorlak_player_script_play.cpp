// The human's play: the playable cards, a tap on a card of the hand, and the play it makes.
#include <algorithm>

#include "players/gorlak_player_script.h"

namespace zenarch {

std::optional<CardList> GorlakPlayerScript::GetPlayableCards() const {
    if (!m_table) return std::nullopt;
    return TrickRules::PlayableCards(Hand, CurrentPli(), m_table->SeatRules(), m_table->SeatCardOrder());
}

CardList GorlakPlayerScript::GetHandCardsForRankWithMoreThan(int cardRank, int cardCount) const {
    return TrickRules::HandCardsForRankWithMoreThan(Hand, cardRank, cardCount, HandOrder());
}

bool GorlakPlayerScript::IsLocalHumanTurn() const { return m_table && m_table->IsHumanTurnOf(*this); }

void GorlakPlayerScript::ResetHumanAutoPlayCount() const {
    if (m_table) m_table->HumanActedHimself();
}

void GorlakPlayerScript::SelectCard(const CardRef& card) {
    if (!m_table || !card) return;
    const SeatTable::TapPhase phase = m_table->SeatTapPhase();
    if (phase == SeatTable::TapPhase::CardsExchange) {
        if (LastRank < 2) SelectCardToExchange(card);
        return;
    }
    if (phase != SeatTable::TapPhase::Game) return;
    const std::int32_t value = card->CardValue();
    const int held = Hand.ValueCount(value);
    const int asked = CurrentPli().cardToPlayCount;
    if (asked == 0 && held > 1) {
        if (m_multiCardsPanel)
            m_multiCardsPanel->Setup(value, std::min(held, 4),
                                     [this](std::int32_t v, int count) { PlayCards(v, count); });
        return;
    }
    // The tapped card, then the other cards of its value in hand order, up to the count of
    // the trick.
    CardList cards{card};
    for (const CardRef& other : Hand) {
        if (cards.Count() >= std::max(asked, 1)) break;
        if (other->CardValue() == value && !(other == card)) cards.Add(other);
    }
    PlayCards(cards);
}

void GorlakPlayerScript::PlayCards(const CardList& cards, bool isOwnAction) {
    if (isOwnAction) ResetHumanAutoPlayCount();
    if (!IsLocalHumanTurn() || m_wasCardPlayed || m_table->SeatTapPhase() != SeatTable::TapPhase::Game)
        return;
    // A pass ends the seat's part in the trick and a skip ends its turn: until the turn
    // moves on, it is still his, but it has had its one action.
    if (Passed || CurrentPli().turnWasAlreadyJumped) return;
    // Taps are outside input: a play the trick does not allow, or of cards not held, or by a
    // seat being skipped, never reaches the table.
    if (IsJumped() ||
        !TrickRules::IsLegalPlay(Hand, cards, CurrentPli(), m_table->SeatRules(), m_table->SeatCardOrder())) {
        m_table->SeatLog().Write("Refused play " + cards.ToString());
        return;
    }
    m_wasCardPlayed = true;
    for (const CardRef& card : cards) RemoveFromHand(card);
    RefreshDisplayedHand(false);
    ScaleHand(false);
    if (m_multiCardsPanel) m_multiCardsPanel->Hide();
    m_table->SeatPlaysCards(cards);
}

void GorlakPlayerScript::PlayCards(std::int32_t value, int count) {
    ResetHumanAutoPlayCount();
    CardList cards;
    for (const CardRef& card : Hand) {
        if (card->CardValue() == value) cards.Add(card);
        if (cards.Count() >= count) break;
    }
    PlayCards(cards);
}

}  // namespace zenarch
