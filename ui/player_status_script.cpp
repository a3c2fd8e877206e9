/*
 * Builds the bubble from a stretched sprite, a tail and a wrapped label, keeps it hidden until
 * SetStatus supplies a text, and runs the clock that hides it again. Setup places the parts
 * relative to the element's own origin and can be called apart from the text. SetStatus and the
 * scheduled Update share the timer and the timed flag.
 */
#include "ui/player_status_script.h"

#include "platform/app_context.h"
#include "ui/table/table_look.h"
#include "ui/table/table_widgets.h"
#include "ui/table_scene_constants.h"

namespace zenarch {

PlayerStatusScript::PlayerStatusScript(std::string name, AppContext& context)
    : scene::Element(std::move(name)),
      m_bubbleSprite(AddChild<scene::Sprite>("BubbleSprite", "StatusBubble_9Patch")),
      m_tailSprite(AddChild<scene::Sprite>("TailSprite", "StatusBubbleTail")),
      m_label(AddChild<scene::Label>("Label")),
      m_statusDisplayDuration(TableScene::BubbleDisplayDuration) {
    m_bubbleSprite.SetSize(table_look::BUBBLE_SIZE);
    m_tailSprite.SetSize(table_look::BUBBLE_TAIL_SIZE);
    // The pointer overlaps the bubble's edge, over it, so that the two read as one shape.
    m_tailSprite.SetDepth(1);
    m_tailSprite.SetFlip(false, true);  // drawn pointing down; the bubble hangs below its seat
    table_look::StyleText(m_label, table_look::BUBBLE_TEXT_SIZE, table_look::TEXT_DARK);
    m_label.SetWrapWidth(table_look::BUBBLE_SIZE.x - 2 * table_look::BUBBLE_PADDING);
    m_label.SetDepth(2);
    context.Schedule().AddUpdate(Lifetime(), [this](double dt) { Update(dt); });
    SetActive(false);
}

// Restarting the clock gives a text that replaces another its full display time.
void PlayerStatusScript::SetStatus(const std::string& newStatus, bool isTimed) {
    SetActive(true);
    m_label.SetText(newStatus);
    m_statusClearTimer = 0.0;
    m_isTimedStatus = isTimed;
}

void PlayerStatusScript::ClearStatus() {
    m_label.SetText("");
    SetActive(false);
}

void PlayerStatusScript::Setup(int anchor) {
    const scene::Vec2 bubble = m_bubbleSprite.Size();
    const float tail = m_tailSprite.Size().y;
    const float y = -bubble.y / 2 - tail / 2;
    // Integer division drops the fraction: a bubble 250 wide gives 62, not 62.5.
    const float quarter = static_cast<float>(static_cast<int>(bubble.x) / 4);
    switch (anchor) {
        case RIGHT:
            m_bubbleSprite.SetPosition(-bubble.x / 2, y);
            m_tailSprite.SetPosition(-quarter, -5);
            break;
        case LEFT:
            m_bubbleSprite.SetPosition(bubble.x / 2, y);
            m_tailSprite.SetPosition(quarter, -5);
            break;
        case BOTTOM:
            m_bubbleSprite.SetPosition(0, y);
            m_tailSprite.SetPosition(0, -5);
            break;
        default:
            // An unknown anchor leaves all three parts, the label included, where they were.
            return;
    }
    m_label.SetPosition(m_bubbleSprite.Position());
}

void PlayerStatusScript::Update(double deltaTime) {
    // Time counts only while the bubble is active in the hierarchy, so a hidden parent pauses the
    // clock.
    if (!ActiveInHierarchy() || !m_isTimedStatus) return;
    m_statusClearTimer += deltaTime;
    if (m_statusClearTimer >= m_statusDisplayDuration) SetActive(false);
}

}  // namespace zenarch
