#include "ui/gorlak_player_hand_script.h"

#include <algorithm>
#include <cmath>

#include "platform/app_context.h"
#include "platform/scene/screen.h"
#include "platform/scene/tween_manager.h"
#include "players/gorlak_player_script.h"
#include "profile/settings.h"
#include "ui/table/table_look.h"
#include "ui/table_scene_constants.h"

namespace zenarch {

GorlakPlayerHandScript::GorlakPlayerHandScript(std::string name, AppContext& context,
                                               GorlakPlayerScript& seat)
    : scene::Grid(std::move(name)),
      m_context(context),
      m_parentPlayerScript(seat),
      m_initialPositionY(TableScene::HAND_POSITION_Y) {
    SetContentPivot({0.5f, 0.5f});
    SetCellHeight(TableScene::CARD_HEIGHT);
    // Dealt cards and a hand closing up after a play slide to their cells.
    SetSlideDuration(table_look::HAND_SLIDE_DURATION);
    EnsureCardObjects(TableScene::PreInstantiatedCardsCount);
    for (CardScript* card : m_cards) card->SetActive(false);
    SetPosition(0, m_initialPositionY);
    SetScale(ActiveScale());
}

int GorlakPlayerHandScript::ScaleIndex() const {
    const int index = static_cast<int>(Settings::Current(AppContext::Active()).InterfaceScale);
    return std::clamp(index, 0, static_cast<int>(TableScene::ActiveScales.size()) - 1);
}

float GorlakPlayerHandScript::ActiveScale() const {
    return TableScene::ActiveScales[static_cast<std::size_t>(ScaleIndex())];
}

float GorlakPlayerHandScript::InactiveScale() const {
    return TableScene::InactiveScales[static_cast<std::size_t>(ScaleIndex())];
}

// Cards overlap as little as the screen allows, never showing less than a set part of a
// card; when even that does not fit, the hand wraps onto more lines.
//
// A line holds floor(W / cell) - 1 cards, one cell being kept for the last card's full
// width. The cell therefore grows only while n + 1 cells still fit: grown until n cells
// reach the screen's width, as the first form of this rule had it, it left every line one
// card short, and any hand whose cards overlap lost its last card to a second line below
// the screen.
void GorlakPlayerHandScript::SetOptimalCellWidth(int visibleCardCount) {
    const float width = TableScene::CARD_WIDTH;
    const float scale = ActiveScale();
    const float available = std::floor(m_context.Get<scene::Screen>().Width());
    const float cellsNeeded = static_cast<float>(visibleCardCount + 1);
    float cell = width * scale * TableScene::MinCardDisplayedRatio;
    while (cell < width * scale && (cell + 1.0f) * cellsNeeded <= available) cell += 1.0f;
    SetArrangement(scene::GridArrangement::Horizontal,
                   std::max(1, static_cast<int>(std::floor(available / cell)) - 1));
    SetCellWidth(cell / scale);
}

void GorlakPlayerHandScript::EnsureCardObjects(int count) {
    while (static_cast<int>(m_cards.size()) < count) {
        CardScript& card = AddChild<CardScript>("Card" + std::to_string(m_cards.size()), m_context);
        card.SetOnTap([this](CardScript& tapped) { UseCard(tapped.CardData()); });
        m_cards.push_back(&card);
    }
}

void GorlakPlayerHandScript::SetupCards(bool handlePlayableCards) {
    const CardList& hand = m_parentPlayerScript.Hand;
    const int count = hand.Count();
    std::optional<CardList> playable;
    if (count > 0 && handlePlayableCards) playable = m_parentPlayerScript.GetPlayableCards();
    for (int i = 0; i < count; ++i) {
        CardScript& card = *m_cards[static_cast<std::size_t>(i)];
        card.Setup(hand[i], (count - i) * TableScene::CARD_DEPTH_STEP + TableScene::CardsStartDepth);
        if (handlePlayableCards) card.SetUsable(!playable || playable->IndexOfEqual(hand[i]) >= 0);
    }
}

void GorlakPlayerHandScript::Rebuild(bool handlePlayableCards) {
    const int count = m_parentPlayerScript.Hand.Count();
    SetOptimalCellWidth(count);
    EnsureCardObjects(count);
    for (int i = 0; i < static_cast<int>(m_cards.size()); ++i)
        m_cards[static_cast<std::size_t>(i)]->SetActive(i < count);
    SetupCards(handlePlayableCards);
    Reposition();
}

void GorlakPlayerHandScript::AnimateCardsDeal(std::function<void()> endCallback) {
    m_cardDealEndCallback = std::move(endCallback);
    const int count = m_parentPlayerScript.Hand.Count();
    SetOptimalCellWidth(count);
    m_currentDealtCardIndex = -1;
    EnsureCardObjects(count);
    for (CardScript* card : m_cards) card->SetActive(false);
    Reposition();
    SetupCards(false);
    m_context.Schedule().Invoke(Lifetime(), "DealStep", TableScene::DealSetupDelay, [this] { DealStep(); });
}

// One card more: the cards already dealt slide into place, the next appears at the hand's
// origin, until the whole hand is shown.
void GorlakPlayerHandScript::DealStep() {
    if (m_currentDealtCardIndex >= 0) Reposition();
    ++m_currentDealtCardIndex;
    if (m_currentDealtCardIndex < m_parentPlayerScript.Hand.Count()) {
        CardScript& card = *m_cards[static_cast<std::size_t>(m_currentDealtCardIndex)];
        card.SetActive(true);
        card.SetPosition(0, 0);
        // It grows out of the hand's middle as it appears.
        card.SetScale(table_look::DEAL_POP_SCALE);
        m_context.Get<scene::TweenManager>().Scale(card, {1.0f, 1.0f}, table_look::DEAL_POP_DURATION,
                                                   scene::TweenOptions().Ease(scene::Easing::EaseOutBack));
        m_context.Schedule().Invoke(Lifetime(), "DealStep", TableScene::DealSetupDelay,
                                    [this] { DealStep(); });
        return;
    }
    Reposition();
    if (m_cardDealEndCallback) {
        const auto done = std::move(m_cardDealEndCallback);
        m_cardDealEndCallback = nullptr;
        done();
    }
}

void GorlakPlayerHandScript::ScaleHand(bool fullScale) {
    auto& tweens = m_context.Get<scene::TweenManager>();
    const float active = ActiveScale();
    const auto eased = scene::TweenOptions().Ease(table_look::HAND_SCALE_EASING);
    if (fullScale) {
        tweens.Scale(*this, {active, active}, TableScene::HAND_SCALE_DURATION, eased);
        tweens.Move(*this, {Position().x, m_initialPositionY}, TableScene::HAND_SCALE_DURATION, eased);
        return;
    }
    if (Scale().x != active || Scale().y != active) return;  // already small, or on its way
    const float inactive = InactiveScale();
    tweens.Scale(*this, {inactive, inactive}, TableScene::HAND_SCALE_DURATION, eased);
    const float lowered =
        m_initialPositionY -
        static_cast<float>(TableScene::ScalingMoveY[static_cast<std::size_t>(ScaleIndex())]);
    tweens.Move(*this, {Position().x, lowered}, TableScene::HAND_SCALE_DURATION, eased);
}

void GorlakPlayerHandScript::MaskHand() {
    for (CardScript* card : m_cards) card->SetUsable(false);
}

void GorlakPlayerHandScript::ResetCardsState() {
    for (CardScript* card : HandCardsTransforms()) card->SetUsable(true);
}

void GorlakPlayerHandScript::SelectCards(const CardList& cards) {
    for (CardScript* card : HandCardsTransforms())
        if (cards.IndexOfEqual(card->CardData()) >= 0) card->SetSelected(true);
}

void GorlakPlayerHandScript::SetCardSelected(const CardRef& wanted, bool selected) {
    for (CardScript* card : HandCardsTransforms())
        if (card->CardData() == wanted) card->SetSelected(selected);
}

void GorlakPlayerHandScript::UseCard(const CardRef& card) {
    m_parentPlayerScript.SelectCard(card);
    ResetCardsState();
}

std::vector<CardScript*> GorlakPlayerHandScript::HandCardsTransforms() const {
    std::vector<CardScript*> shown;
    for (const auto& [element, cell] : Layout())
        if (auto* card = dynamic_cast<CardScript*>(element)) shown.push_back(card);
    return shown;
}

}  // namespace zenarch
