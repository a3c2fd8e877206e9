// The seat's side of the card exchange: the human's choice of cards to give, and the
// computer's and the forced choices.
#include <string>

#include "core/exchange_rules.h"
#include "players/gorlak_player_script.h"

namespace zenarch {

void GorlakPlayerScript::SelectCardToExchange(const CardRef& card) {
    const int chosen = CardsToExchange.IndexOfEqual(card);
    if (chosen < 0) {
        if (CardsToExchange.Count() < CardsToExchangeCount) {
            CardsToExchange.Add(card);
            if (m_handScript) m_handScript->SetCardSelected(card, true);
        }
    } else {
        CardsToExchange.RemoveAt(chosen);
        if (m_handScript) m_handScript->SetCardSelected(card, false);
    }
    if (m_table) m_table->ExchangeChoiceChanged();
}

CardList GorlakPlayerScript::GetWorstCardsByGroupSize(int count) const {
    return ExchangeRules::WorstCardsByGroupSize(Hand, count);
}

CardList GorlakPlayerScript::GetBestCards(int count) const {
    CardList best = ExchangeRules::BestCards(Hand, count);
    if (m_table && m_table->SeatLog().Enabled())
        m_table->SeatLog().Write("Best cards count " + std::to_string(best.Count()));
    return best;
}

}  // namespace zenarch
