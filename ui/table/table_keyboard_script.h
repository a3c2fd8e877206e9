#pragma once

#include <string>
#include <vector>

#include "platform/scene/button.h"
#include "platform/scene/element.h"
#include "platform/scene/element_ref.h"
#include "platform/scene/key_navigation.h"
#include "ui/card_script.h"

namespace zenarch {

class AppContext;
class GorlakGameSceneScript;

// The table played from the keyboard, as a desktop player expects. Every key does what a
// tap on the same thing does, and nothing else:
// - Left and Right (and Tab, Shift+Tab) move a highlight over the cards of the human's hand
//   that can be tapped; Up taps the highlighted card;
// - Enter confirms the score panel (continue, or a new game) and the exchange panel when
//   its button can be pressed; otherwise it taps the highlighted card;
// - 1 to 4 answer the multi-card choice; Space presses the pass button;
// - Escape is the back key (the pause), handled by the table itself.
// While the pause sheet is open the keys do nothing but the back key.
class TableKeyboardScript : public scene::Element {
public:
    TableKeyboardScript(std::string name, AppContext& context, GorlakGameSceneScript& table);

    bool HandleKey(scene::NavigationKey key);
    CardScript* Highlighted() const { return m_highlight.Get(); }

private:
    std::vector<CardScript*> TappableCards() const;
    void MoveHighlight(int step);
    void SetHighlight(CardScript* card);
    bool TapHighlighted();
    bool PressScorePanelButton();
    bool PressExchangeButton();
    bool PressMultiCardButton(int index);
    bool PressPassButton();
    // Drops the highlight of a card that is no longer shown or tappable.
    void Update();

    GorlakGameSceneScript& m_table;
    scene::ElementRef<CardScript> m_highlight;
};

}  // namespace zenarch
