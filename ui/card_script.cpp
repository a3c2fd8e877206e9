#include "ui/card_script.h"

#include "platform/app_context.h"
#include "platform/scene/tween_manager.h"
#include "ui/table_scene_constants.h"

namespace zenarch {
namespace {

const char* SuitSpriteName(Card::COLOR color) {
    switch (color) {
        case Card::COLOR::COEUR:
            return "Coeur";
        case Card::COLOR::TREFLE:
            return "Trefle";
        case Card::COLOR::CARREAU:
            return "Carreau";
        case Card::COLOR::PIC:
            return "Pique";
        case Card::COLOR::JOKER:
            break;
    }
    return "Joker";
}

// The corner letter of the card art: "CardValue1" … "CardValue10", then V, D, R.
std::string ValueSpriteName(std::int32_t value) {
    if (value == Card::VALET) return "CardValueV";
    if (value == Card::DAME) return "CardValueD";
    if (value == Card::ROI) return "CardValueR";
    return "CardValue" + std::to_string(value);
}

}  // namespace

CardScript::CardScript(std::string name, AppContext& context)
    : scene::Button(std::move(name)),
      m_context(context),
      m_background(AddChild<scene::Sprite>("Background", "CardBackground")),
      m_value(AddChild<scene::Label>(VALUE_LABEL)),
      m_suit(AddChild<scene::Sprite>(SUIT_SPRITE)),
      m_selectionBorder(AddChild<scene::Sprite>(SELECTION_BORDER, "CardSelection")),
      m_inactiveMask(AddChild<scene::Sprite>(INACTIVE_MASK, "CardMask")) {
    SetSize(TableScene::CARD_WIDTH, TableScene::CARD_HEIGHT);
    SetInteractive(true);
    for (scene::Sprite* part : {&m_background, &m_selectionBorder, &m_inactiveMask})
        part->SetSize(TableScene::CARD_WIDTH, TableScene::CARD_HEIGHT);
    m_value.SetPosition(-TableScene::CARD_WIDTH / 2 + 24, TableScene::CARD_HEIGHT / 2 - 28);
    m_suit.SetSize(60, 60);
    m_selectionBorder.SetActive(false);
    m_inactiveMask.SetActive(false);
    SetOnPress([this] { Tap(); });
}

void CardScript::Setup(const CardRef& card, int depth) {
    m_cardData = card;
    SetDepth(depth);
    // Depths of the parts under the card's own: background, content, frame, border, mask.
    m_background.SetDepth(0);
    m_value.SetDepth(4);
    m_suit.SetDepth(2);
    m_selectionBorder.SetDepth(8);
    m_inactiveMask.SetDepth(9);
    if (card) {
        m_value.SetText(ValueSpriteName(card->CardValue()));
        m_value.SetColor(card->CardColor() == Card::COLOR::TREFLE || card->CardColor() == Card::COLOR::PIC
                             ? scene::Color::Black()
                             : scene::Color{0.8f, 0.0f, 0.0f, 1.0f});
        m_suit.SetSpriteName(SuitSpriteName(card->CardColor()));
    }
    SetUsable(true);
    m_selectionBorder.SetActive(false);
    m_initialY.reset();
    m_targetY.reset();
}

bool CardScript::IsUsable() const { return !m_inactiveMask.ActiveSelf(); }

void CardScript::SetUsable(bool usable) { m_inactiveMask.SetActive(!usable); }

bool CardScript::IsSelected() const { return m_selectionBorder.ActiveSelf(); }

void CardScript::SetSelected(bool selected) {
    if (!m_initialY) {
        m_initialY = Position().y;
        m_targetY = *m_initialY + TableScene::CARD_RAISE;
    }
    auto& tweens = m_context.Get<scene::TweenManager>();
    if (selected) {
        tweens.Move(*this, {Position().x, *m_targetY}, TableScene::CARD_SELECT_DURATION);
        m_selectionBorder.SetActive(true);
    } else if (IsSelected()) {
        tweens.Move(*this, {Position().x, *m_initialY}, TableScene::CARD_SELECT_DURATION);
        m_selectionBorder.SetActive(false);
    }
}

void CardScript::Tap() {
    if (IsUsable() && m_onTap) m_onTap(*this);
}

}  // namespace zenarch
