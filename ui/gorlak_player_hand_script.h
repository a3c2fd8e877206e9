#pragma once

#include <functional>
#include <vector>

#include "platform/scene/grid.h"
#include "players/seat_display.h"
#include "ui/card_script.h"

namespace zenarch {

class AppContext;
class GorlakPlayerScript;

// The drawing of a seat's hand: a row (or rows) of overlapping cards in hand order, the
// playable ones tappable, the others masked. It holds no game state: the cards are the
// seat's Hand, what may be played comes from the seat. Card objects are pooled and reused.
class GorlakPlayerHandScript : public scene::Grid, public HandDisplay {
public:
    GorlakPlayerHandScript(std::string name, AppContext& context, GorlakPlayerScript& seat);

    void Rebuild(bool handlePlayableCards) override;
    void AnimateCardsDeal(std::function<void()> endCallback) override;
    void ScaleHand(bool fullScale) override;
    void MaskHand() override;
    void SelectCards(const CardList& cards) override;
    void SetCardSelected(const CardRef& card, bool selected) override;

    void ResetCardsState();
    // A tap on a usable card.
    void UseCard(const CardRef& card);
    // The shown card objects in grid order.
    std::vector<CardScript*> HandCardsTransforms() const;
    const std::vector<CardScript*>& HandCardsObjects() const { return m_cards; }
    float PositionY() const { return m_initialPositionY; }
    void SetOptimalCellWidth(int visibleCardCount);

private:
    float ActiveScale() const;
    float InactiveScale() const;
    int ScaleIndex() const;
    void EnsureCardObjects(int count);
    void SetupCards(bool handlePlayableCards);
    void DealStep();

    AppContext& m_context;
    GorlakPlayerScript& m_parentPlayerScript;
    std::vector<CardScript*> m_cards;
    float m_initialPositionY;
    std::function<void()> m_cardDealEndCallback;
    int m_currentDealtCardIndex = -1;
};

}  // namespace zenarch
