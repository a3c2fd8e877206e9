/*
 * Shows one line of text on a bubble cut to its size. ShowTopPlay and ShowLeader compose the words
 * and both end in ShowText, which activates the element, fits the label and resizes the
 * background. An empty name or text hides the line instead of leaving an empty bubble.
 */
#include "ui/table/trick_label_script.h"

#include "platform/app_context.h"
#include "ui/table/play_words.h"
#include "ui/table/table_look.h"
#include "ui/table/table_widgets.h"

namespace zenarch {
namespace {

namespace look = table_look;

// Under the field the cards land in, clear of the human's hand and of the banner.
constexpr scene::Vec2 LABEL_POS{0.0f, -140.0f};
constexpr float LABEL_TEXT_SIZE = 32.0f;
constexpr float LABEL_MAX_WIDTH = 700.0f;
constexpr scene::Vec2 LABEL_PADDING{28.0f, 12.0f};
// This is 60 steps of CARD_DEPTH_STEP above PlayedCardsDepth (1000).
constexpr int OVER_PLAYED_CARDS_DEPTH = 1600;

}  // namespace

TrickLabelScript::TrickLabelScript(std::string name, AppContext& context)
    : scene::Element(std::move(name)), m_context(context), m_label(AddChild<scene::Label>("Label")) {
    SetPosition(LABEL_POS);
    SetDepth(OVER_PLAYED_CARDS_DEPTH);
    look::StyleText(m_label, LABEL_TEXT_SIZE, look::TEXT_DARK);
    // The bubble is added at depth -1, so the text stays in front of it.
    m_label.SetDepth(1);
    SetActive(false);
}

void TrickLabelScript::ShowTopPlay(const std::string& playerName, int count, int value) {
    ShowText(play_words::TopPlayLabel(m_context.Texts(), playerName, count, value));
}

void TrickLabelScript::ShowLeader(const std::string& playerName) {
    if (playerName.empty()) return Hide();
    ShowText(m_context.Texts().GetFormatted("TakesTheLead", {playerName}));
}

void TrickLabelScript::ShowText(const std::string& text) {
    if (text.empty()) return Hide();
    SetActive(true);
    m_label.SetText(text);
    look::FitText(m_label, LABEL_TEXT_SIZE, LABEL_MAX_WIDTH);
    // Measured after the fitting, since the bubble follows the final text: 400 by 32 gives 456 by
    // 56.
    const scene::Vec2 size = m_label.Size();
    look::AddBackground(*this, "StatusBubble_9Patch",
                        {size.x + 2 * LABEL_PADDING.x, size.y + 2 * LABEL_PADDING.y});
}

}  // namespace zenarch
