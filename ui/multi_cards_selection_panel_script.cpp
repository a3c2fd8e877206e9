#include "ui/multi_cards_selection_panel_script.h"

#include <string>

#include "platform/scene/label.h"
#include "ui/table_scene_constants.h"

namespace zenarch {

MultiCardsSelectionPanelScript::MultiCardsSelectionPanelScript(std::string name)
    : scene::Panel(std::move(name)),
      m_holdingGrid(AddChild<scene::Grid>("HoldingGrid")),
      m_background(AddChild<scene::Sprite>("Background", "PanelBackground")) {
    m_background.SetDepth(-1);
    m_holdingGrid.SetContentPivot({0.5f, 0.5f});
    m_holdingGrid.SetCellWidth(TableScene::MULTI_CARDS_BUTTON_WIDTH);
    m_holdingGrid.SetCellHeight(TableScene::PANEL_BUTTON_SIZE.y);
    for (int i = 0; i < MAX_BUTTONS; ++i) {
        scene::Button& button =
            m_holdingGrid.AddChild<scene::Button>("Play" + std::to_string(i + 1) + "Button");
        button.SetSize(TableScene::MULTI_CARDS_BUTTON_WIDTH - 10, TableScene::PANEL_BUTTON_SIZE.y);
        button.AddChild<scene::Label>("Label", std::to_string(i + 1));
        button.SetOnPress([this, i] { Choose(i + 1); });
        m_buttons[static_cast<std::size_t>(i)] = &button;
    }
    SetActive(false);
}

void MultiCardsSelectionPanelScript::Setup(std::int32_t groupCardValue, int maxCardsToPlay, Choice callback) {
    Show();
    m_cardValue = groupCardValue;
    m_callBack = std::move(callback);
    for (int i = 0; i < MAX_BUTTONS; ++i)
        m_buttons[static_cast<std::size_t>(i)]->SetActive(i < maxCardsToPlay);
    m_holdingGrid.Reposition();
    const int shown = std::min(std::max(maxCardsToPlay, 0), MAX_BUTTONS);
    m_background.SetSize(TableScene::MULTI_CARDS_BUTTON_WIDTH * static_cast<float>(shown) + 20,
                         TableScene::PANEL_BUTTON_SIZE.y + 20);
}

void MultiCardsSelectionPanelScript::Hide() { scene::Panel::Hide(); }

void MultiCardsSelectionPanelScript::Choose(int count) {
    if (m_callBack) {
        const Choice call = m_callBack;
        call(m_cardValue, count);
    }
}

}  // namespace zenarch
