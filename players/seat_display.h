#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/card_list.h"

namespace zenarch {

// What a seat shows of itself. The seat keeps its state (hand, status text, markers) and
// tells its display, which the table scene's scripts implement on the scene graph; a seat
// without a display (a simulated table, a headless tool) shows nothing. Keeping this an
// interface lets the rules and the computer player live below the user interface.
class SeatDisplay {
public:
    virtual ~SeatDisplay() = default;
    virtual void ShowName(const std::string& name) = 0;
    // The short status beside the seat ("IPass", a title…); empty hides it.
    virtual void ShowStatusText(const std::string& text) = 0;
    virtual void ShowCardCount(int count) = 0;
    virtual void ShowDealerToken(bool shown) = 0;
    virtual void ShowDisconnectedToken(bool shown) = 0;
    // The highlight of the seat whose turn it is.
    virtual void StartActiveTurn() = 0;
    virtual void EndActiveTurn() = 0;
    // The human's pass button.
    virtual void ShowPassButton(bool shown) = 0;
};

// The drawing of a seat's hand.
class HandDisplay {
public:
    virtual ~HandDisplay() = default;
    // Redraws the hand from the seat's cards; with `handlePlayableCards`, only the playable
    // cards can be tapped.
    virtual void Rebuild(bool handlePlayableCards) = 0;
    // Deals the hand card by card; `endCallback` runs once the last card is in place.
    virtual void AnimateCardsDeal(std::function<void()> endCallback) = 0;
    virtual void ScaleHand(bool fullScale) = 0;
    // No card can be tapped.
    virtual void MaskHand() = 0;
    // Raises the given cards (by colour and value) as selected.
    virtual void SelectCards(const CardList& cards) = 0;
    // Raises or lowers one card.
    virtual void SetCardSelected(const CardRef& card, bool selected) = 0;
};

// The panel asking the human how many cards of a value to lead.
class MultiCardsChoiceDisplay {
public:
    using Choice = std::function<void(std::int32_t value, int count)>;
    virtual ~MultiCardsChoiceDisplay() = default;
    virtual void Setup(std::int32_t value, int maxCardsToPlay, Choice choice) = 0;
    virtual void Hide() = 0;
};

}  // namespace zenarch
