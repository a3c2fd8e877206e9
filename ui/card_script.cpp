/*
 * Runs one card as a button whose sprites also hold its state: an active mask means not usable, an
 * active border means selected. A press goes through Tap, which either calls the handler or shakes
 * the card. Raising and shaking are tweens, so those methods return before the movement ends.
 */
#include "ui/card_script.h"

#include "platform/app_context.h"
#include "platform/scene/tween_manager.h"
#include "ui/table/table_look.h"
#include "ui/table_scene_constants.h"

namespace zenarch {
namespace {

// Depths of the parts over the face's own (paper 0 … frame 5), within the card's ten.
constexpr int HIGHLIGHT_DEPTH = 7;
constexpr int SELECTION_DEPTH = 8;
// Highest of the three, so the mask also covers the selection border and the keyboard highlight.
constexpr int MASK_DEPTH = 9;

}  // namespace

CardScript::CardScript(std::string name, AppContext& context)
    : scene::Button(std::move(name)),
      m_context(context),
      m_face(std::make_unique<table_look::CardFace>(*this)),
      m_selectionBorder(AddChild<scene::Sprite>(SELECTION_BORDER, "CardSelection")),
      m_keyboardHighlight(AddChild<scene::Sprite>(KEYBOARD_HIGHLIGHT, "CardKeyboardHighlight")),
      m_inactiveMask(AddChild<scene::Sprite>(INACTIVE_MASK, "CardInactiveMask")) {
    SetSize(TableScene::CARD_WIDTH, TableScene::CARD_HEIGHT);
    SetInteractive(true);
    for (scene::Sprite* part : {&m_selectionBorder, &m_inactiveMask})
        part->SetSize(TableScene::CARD_WIDTH, TableScene::CARD_HEIGHT);
    m_keyboardHighlight.SetSize(table_look::KEYBOARD_HIGHLIGHT_SIZE);
    m_selectionBorder.SetDepth(SELECTION_DEPTH);
    m_keyboardHighlight.SetDepth(HIGHLIGHT_DEPTH);
    m_inactiveMask.SetDepth(MASK_DEPTH);
    m_selectionBorder.SetActive(false);
    m_keyboardHighlight.SetActive(false);
    m_inactiveMask.SetActive(false);
    SetOnPress([this] { Tap(); });
}

void CardScript::Setup(const CardRef& card, int depth) {
    m_cardData = card;
    SetDepth(depth);
    // A null card leaves the face as it was last drawn, while the rest of the state is still
    // reset.
    if (card) m_face->Show(*card, m_context.Texts());
    SetUsable(true);
    SetDimmed(false);
    m_selectionBorder.SetActive(false);
    // The next SetSelected then measures from wherever the card has been laid by that time, so
    // place the card before selecting it.
    m_initialY.reset();
    m_targetY.reset();
}

bool CardScript::IsUsable() const { return !m_inactiveMask.ActiveSelf(); }

void CardScript::SetUsable(bool usable) { m_inactiveMask.SetActive(!usable); }

void CardScript::SetDimmed(bool dimmed) {
    m_dimmed = dimmed;
    // Only the paper is tinted and the mask is not touched, so a dimmed card still counts as
    // usable.
    m_face->SetPaperTint(dimmed ? table_look::DIMMED_PAPER : scene::Color::White());
}

bool CardScript::IsSelected() const { return m_selectionBorder.ActiveSelf(); }

void CardScript::SetSelected(bool selected) {
    // The resting height is taken once and kept. With a rest of 10 and a raise of 30, selecting
    // twice aims at 40 both times; reading the position each time would let the card climb
    // further.
    if (!m_initialY) {
        m_initialY = Position().y;
        m_targetY = *m_initialY + TableScene::CARD_RAISE;
    }
    auto& tweens = m_context.Get<scene::TweenManager>();
    const auto raise = scene::TweenOptions().Ease(table_look::CARD_RAISE_EASING);
    if (selected) {
        tweens.Move(*this, {Position().x, *m_targetY}, TableScene::CARD_SELECT_DURATION, raise);
        m_selectionBorder.SetActive(true);
    } else if (IsSelected()) {
        tweens.Move(*this, {Position().x, *m_initialY}, TableScene::CARD_SELECT_DURATION, raise);
        m_selectionBorder.SetActive(false);
    }
}

void CardScript::Tap() {
    if (IsUsable()) {
        if (m_onTap) m_onTap(*this);
    } else if (m_onTap) {
        Shake();  // only cards that can be played at all (the hand's) answer a refused press
    }
}

// A turn one way, the other way, and back upright: rotation only, so the hand's layout and
// a selected card's height are untouched.
void CardScript::Shake() {
    auto& tweens = m_context.Get<scene::TweenManager>();
    const double step = table_look::SHAKE_STEP_DURATION;
    const float angle = table_look::SHAKE_ANGLE;
    // Starting upright keeps a press during an earlier shake from adding to a half-finished turn.
    SetRotation(0.0f);
    tweens.Rotate(*this, angle, step, scene::TweenOptions().OnComplete([this, step, angle] {
        auto& next = m_context.Get<scene::TweenManager>();
        // This turn runs from one side to the other, twice the angle, so it gets twice the time to
        // keep the same pace. The whole shake lasts four steps: one out, two across, one back.
        next.Rotate(*this, -angle, step * 2, scene::TweenOptions().OnComplete([this, step] {
            m_context.Get<scene::TweenManager>().Rotate(*this, 0.0f, step);
        }));
    }));
}

bool CardScript::IsShaking() const { return m_context.Get<scene::TweenManager>().IsTweening(*this); }

}  // namespace zenarch
