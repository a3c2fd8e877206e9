/*
 * Maps navigation keys to presses on the human's cards and the table's buttons, and keeps one
 * highlighted card that the arrows move. HandleKey returns whether the key was taken; the button
 * helpers return false when there is nothing to press, which lets the Activate key try the next
 * candidate. SetHighlight is the one place that changes m_highlight, and Update clears it once its
 * card is hidden or no longer usable.
 */
#include "ui/table/table_keyboard_script.h"

#include <algorithm>

#include "platform/app_context.h"
#include "platform/scene/key_navigation.h"
#include "ui/gorlak_game_scene_script.h"

namespace zenarch {
namespace {

// A button pressed as a tap on it would be: only while it is shown.
bool PressIfShown(scene::Button* button) {
    if (!button || !button->ActiveInHierarchy()) return false;
    button->Press();
    return true;
}

// The first shown button of a group of panel buttons.
scene::Button* FirstShownButton(const scene::Element& group) {
    // The group is tested with its parents, so for the children their own flag is enough.
    if (!group.ActiveInHierarchy()) return nullptr;
    for (const auto& child : group.Children())
        if (auto* button = child->As<scene::Button>(); button && button->ActiveSelf()) return button;
    return nullptr;
}

}  // namespace

TableKeyboardScript::TableKeyboardScript(std::string name, AppContext& context, GorlakGameSceneScript& table)
    : scene::Element(std::move(name)), m_table(table) {
    context.Get<scene::KeyNavigation>().Subscribe(
        Lifetime(), [this](scene::NavigationKey key) { return HandleKey(key); });
    context.Schedule().AddUpdate(Lifetime(), [this](double) { Update(); });
}

bool TableKeyboardScript::HandleKey(scene::NavigationKey key) {
    using scene::NavigationKey;
    // While the pause panel is up no key is taken here, so the cards and buttons behind it stay
    // untouched.
    if (!ActiveInHierarchy() || m_table.PausePanel().IsPauseVisible()) return false;
    switch (key) {
        case NavigationKey::Left:
        case NavigationKey::Previous:
            MoveHighlight(-1);
            return true;
        case NavigationKey::Right:
        case NavigationKey::Next:
            MoveHighlight(+1);
            return true;
        case NavigationKey::Up:
            return TapHighlighted();
        case NavigationKey::Down:
            return false;
        case NavigationKey::Activate:
            // The chain stops at the first press that succeeds: a shown score panel button comes
            // before the exchange button, and both before the highlighted card.
            return PressScorePanelButton() || PressExchangeButton() || TapHighlighted();
        case NavigationKey::Space:
            return PressPassButton();
        case NavigationKey::Number1:
        case NavigationKey::Number2:
        case NavigationKey::Number3:
        case NavigationKey::Number4:
            // Needs Number1 to Number4 to be consecutive in the enum; Number3 then gives the
            // zero-based index 2.
            return PressMultiCardButton(static_cast<int>(key) - static_cast<int>(NavigationKey::Number1));
        case NavigationKey::Hint:
            return m_table.ShowHint();
    }
    return false;
}

// Keeps the order of the hand, which is the order the arrows step through. A missing or hidden
// hand gives an empty list.
std::vector<CardScript*> TableKeyboardScript::TappableCards() const {
    std::vector<CardScript*> cards;
    GorlakPlayerHandScript* hand = m_table.Seat(0).Hand();
    if (!hand || !hand->ActiveInHierarchy()) return cards;
    for (CardScript* card : hand->HandCardsTransforms())
        if (card->IsUsable()) cards.push_back(card);
    return cards;
}

void TableKeyboardScript::MoveHighlight(int step) {
    const std::vector<CardScript*> cards = TappableCards();
    if (cards.empty()) {
        SetHighlight(nullptr);
        return;
    }
    // Searched afresh on each press, since the usable cards change during play. An empty reference
    // or a card no longer in the list counts as not found.
    const auto at = std::find(cards.begin(), cards.end(), m_highlight.Get());
    int index = 0;
    // The highlight stops at the ends and does not wrap: with five cards, a step right from index
    // 4 is clamped from 5 back to 4. With none highlighted, a step left starts at 4.
    if (at == cards.end())
        index = step > 0 ? 0 : static_cast<int>(cards.size()) - 1;  // the first press starts at an end
    else
        index =
            std::clamp(static_cast<int>(at - cards.begin()) + step, 0, static_cast<int>(cards.size()) - 1);
    SetHighlight(cards[static_cast<std::size_t>(index)]);
}

void TableKeyboardScript::SetHighlight(CardScript* card) {
    // The old card is dimmed before the new one is lit. At an end of the hand both are the same
    // card, and the other order would leave it dark.
    if (CardScript* old = m_highlight.Get()) old->SetHighlighted(false);
    m_highlight = card ? scene::ElementRef<CardScript>(*card) : scene::ElementRef<CardScript>();
    if (card) card->SetHighlighted(true);
}

bool TableKeyboardScript::TapHighlighted() {
    CardScript* card = m_highlight.Get();
    if (!card || !card->ActiveInHierarchy()) return false;
    card->Press();
    return true;
}

bool TableKeyboardScript::PressScorePanelButton() {
    ScoreTotalScript& panel = m_table.ScorePanel();
    if (!panel.IsShown()) return false;
    // Each kind of ending has its own grid of buttons; the first grid with a shown button gets the
    // press.
    for (scene::Grid* group : {&panel.EndOfRoundButtonsGrid(), &panel.EndOfOfflineGameButtonsGrid(),
                               &panel.EndOfOnlineGameButtonsGrid(), &panel.EndOfGameTournoiButtonsGrid()})
        if (PressIfShown(FirstShownButton(*group))) return true;
    return false;
}

bool TableKeyboardScript::PressExchangeButton() {
    CardExchangePanelScript& panel = m_table.ExchangePanel();
    // A button that is not interactable yet returns false, so the Activate key goes on to tap the
    // highlighted card.
    if (!panel.IsShown() || !panel.ValidateButton().Interactable()) return false;
    return PressIfShown(&panel.ValidateButton());
}

bool TableKeyboardScript::PressMultiCardButton(int index) {
    MultiCardsSelectionPanelScript* panel = m_table.Seat(0).MultiCardsPanel();
    // A hidden panel leaves the number keys without effect.
    if (!panel || !panel->IsShown()) return false;
    return PressIfShown(&panel->MultiCardsButton(index));
}

bool TableKeyboardScript::PressPassButton() { return PressIfShown(m_table.Seat(0).PassButton()); }

void TableKeyboardScript::Update() {
    CardScript* card = m_highlight.Get();
    // After this the next arrow press starts from an end of the hand again.
    if (card && (!card->ActiveInHierarchy() || !card->IsUsable())) SetHighlight(nullptr);
}

}  // namespace zenarch
