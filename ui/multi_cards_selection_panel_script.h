#pragma once

#include <array>

#include "platform/scene/button.h"
#include "platform/scene/grid.h"
#include "platform/scene/panel.h"
#include "platform/scene/sprite.h"
#include "players/seat_display.h"

namespace zenarch {

// The panel that asks the human how many cards of a value to lead: one button per count
// from 1 to the number held (at most 4). The answer goes to the seat.
class MultiCardsSelectionPanelScript : public scene::Panel, public MultiCardsChoiceDisplay {
public:
    static constexpr int MAX_BUTTONS = 4;

    explicit MultiCardsSelectionPanelScript(std::string name);

    void Setup(std::int32_t groupCardValue, int maxCardsToPlay, Choice callback) override;
    void Hide() override;

    void Play1CardClick() { Choose(1); }
    void Play2CardsClick() { Choose(2); }
    void Play3CardsClick() { Choose(3); }
    void Play4CardsClick() { Choose(4); }
    scene::Button& MultiCardsButton(int index) { return *m_buttons[static_cast<std::size_t>(index)]; }

private:
    void Choose(int count);

    std::array<scene::Button*, MAX_BUTTONS> m_buttons{};
    scene::Grid& m_holdingGrid;
    scene::Sprite& m_background;
    std::int32_t m_cardValue = 0;
    Choice m_callBack;
};

}  // namespace zenarch
