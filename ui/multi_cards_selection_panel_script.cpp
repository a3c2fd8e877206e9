/*
 * Builds four buttons once and reuses them for each question. Setup shows the panel, keeps the
 * card value and the callback, and turns on as many buttons as cards may be played. A press goes
 * through Choose, which hands the stored value and the button's count to that callback. Choose
 * does not hide the panel, so closing it takes a call of Hide.
 */
#include "ui/multi_cards_selection_panel_script.h"

#include <string>

#include "platform/scene/label.h"
#include "ui/table/table_look.h"
#include "ui/table/table_widgets.h"
#include "ui/table_scene_constants.h"

namespace zenarch {

MultiCardsSelectionPanelScript::MultiCardsSelectionPanelScript(std::string name)
    : scene::Panel(std::move(name)),
      m_holdingGrid(AddChild<scene::Grid>("HoldingGrid")),
      m_background(AddChild<scene::Sprite>("Background", table_look::PANEL_FRAME)) {
    m_background.SetDepth(-1);
    table_look::AddPanelAnimations(*this);
    m_holdingGrid.SetContentPivot({0.5f, 0.5f});
    m_holdingGrid.SetCellWidth(TableScene::MULTI_CARDS_BUTTON_WIDTH);
    m_holdingGrid.SetCellHeight(TableScene::MULTI_CARDS_BUTTON_WIDTH);
    for (int i = 0; i < MAX_BUTTONS; ++i) {
        scene::Button& button =
            m_holdingGrid.AddChild<scene::Button>("Play" + std::to_string(i + 1) + "Button");
        // A fan of as many cards as the button lays, and the count on it.
        const float side = TableScene::MULTI_CARDS_BUTTON_WIDTH - 10;
        button.SetSize(side, side);
        auto& fan = button.AddChild<scene::Sprite>("Cards", "MultiCards" + std::to_string(i + 1));
        fan.SetSize(side, side);
        auto& count = button.AddChild<scene::Label>("Label", std::to_string(i + 1));
        table_look::StyleText(count, table_look::MULTI_CARD_COUNT_SIZE, table_look::TEXT_LIGHT);
        count.SetPosition(0, -side / 2 + 4);
        count.SetDepth(1);
        // i is captured by value, so each button keeps its own count: m_buttons[0] answers 1 and
        // m_buttons[3] answers 4.
        button.SetOnPress([this, i] { Choose(i + 1); });
        m_buttons[static_cast<std::size_t>(i)] = &button;
    }
    SetActive(false);
}

void MultiCardsSelectionPanelScript::Setup(std::int32_t groupCardValue, int maxCardsToPlay, Choice callback) {
    Show(table_look::SHOW_ANIMATION);
    m_cardValue = groupCardValue;
    m_callBack = std::move(callback);
    for (int i = 0; i < MAX_BUTTONS; ++i)
        m_buttons[static_cast<std::size_t>(i)]->SetActive(i < maxCardsToPlay);
    m_holdingGrid.Reposition();
    // The clamp keeps the frame in step with the buttons turned on: 3 gives three button widths
    // plus 40, 6 is held to four, and a negative number counts as none.
    const int shown = std::min(std::max(maxCardsToPlay, 0), MAX_BUTTONS);
    m_background.SetSize(TableScene::MULTI_CARDS_BUTTON_WIDTH * static_cast<float>(shown) + 40,
                         TableScene::MULTI_CARDS_BUTTON_WIDTH + 40);
}

void MultiCardsSelectionPanelScript::Hide() { scene::Panel::Hide(table_look::HIDE_ANIMATION); }

void MultiCardsSelectionPanelScript::Choose(int count) {
    // A panel on its way out takes no second press.
    if (m_callBack && IsShown()) {
        // The call runs on a copy, because the callback may lead to another Setup, which would
        // replace m_callBack while it was still running.
        const Choice call = m_callBack;
        call(m_cardValue, count);
    }
}

}  // namespace zenarch
