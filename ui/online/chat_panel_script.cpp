/*
 * Fills a scrolling grid with sentence buttons chosen from the player's profile and routes their
 * presses to one of two stored callbacks. Setup keeps the callbacks, then builds or rebuilds the
 * grid; Build creates the buttons and Rebuild clears the old ones first. Building and opening both
 * schedule a delayed Reset, which sizes the scroll content to the rows and returns to the top. The
 * profile is read only while building, so a newly unlocked sentence appears after the next
 * Rebuild.
 */
#include "ui/online/chat_panel_script.h"

#include <algorithm>

#include "online/chat_rules.h"
#include "platform/app_context.h"
#include "profile/kovo_player.h"
#include "profile/tokens_data.h"
#include "ui/online/online_scene_constants.h"
#include "ui/table/table_look.h"
#include "ui/table/table_widgets.h"

namespace zenarch {

namespace look = table_look;

ChatPanelScript::ChatPanelScript(std::string name, AppContext& context)
    : scene::Panel(std::move(name)),
      m_context(context),
      m_scrollView(AddChild<scene::ScrollView>(SCROLL_VIEW)),
      m_grid(m_scrollView.Content().AddChild<scene::Grid>(GRID)),
      m_closeButton(AddChild<scene::Button>(CLOSE_BUTTON)) {
    look::AddBackground(*this, look::PANEL_FRAME, OnlineScene::CHAT_PANEL_SIZE);
    look::AddPanelAnimations(*this);
    SetSize(OnlineScene::CHAT_PANEL_SIZE);
    SetInteractive(true);  // a press beside a sentence does not reach the table
    auto& title = AddChild<scene::Label>("Title", context.Texts().Get("ChatTitle"));
    look::StyleText(title, look::PANEL_TITLE_SIZE, look::TEXT_LIGHT);
    title.SetPosition(0, OnlineScene::CHAT_TITLE_Y);
    m_scrollView.SetSize(OnlineScene::CHAT_VIEW_SIZE);
    m_scrollView.SetPosition(0, OnlineScene::CHAT_VIEW_Y);
    m_scrollView.SetScrollAxes(false, true);
    m_grid.SetCellWidth(OnlineScene::CHAT_CELL_SIZE.x);
    m_grid.SetCellHeight(OnlineScene::CHAT_CELL_SIZE.y);
    // Three columns of 380 put the first cell's centre at x = 580 - 380 = 200 and the others at
    // 580 and 960, which leaves 10 units free on each side of the 1160 wide view.
    m_grid.SetArrangement(scene::GridArrangement::Horizontal, OnlineScene::CHAT_COLUMNS);
    // The first sentence sits in the top-left cell; the columns are centred in the view.
    m_grid.SetPosition(OnlineScene::CHAT_VIEW_SIZE.x / 2 -
                           OnlineScene::CHAT_CELL_SIZE.x * (OnlineScene::CHAT_COLUMNS - 1) / 2,
                       -OnlineScene::CHAT_CELL_SIZE.y / 2);
    const float close = OnlineScene::CHAT_CLOSE_BUTTON_SIZE;
    m_closeButton.SetSize(close, close);
    m_closeButton.AddChild<scene::Sprite>("Icon", "CloseButton").SetSize(close, close);
    m_closeButton.SetPosition(OnlineScene::CHAT_PANEL_SIZE.x / 2 - close * 0.75f,
                              OnlineScene::CHAT_PANEL_SIZE.y / 2 - close * 0.75f);
    m_closeButton.SetOnPress([this] { Close(); });
    SetActive(false);
}

void ChatPanelScript::Setup(Callback chatCallback, Callback unlockCallback, bool displayLocked) {
    m_chatCallback = std::move(chatCallback);
    m_unlockCallback = std::move(unlockCallback);
    m_displayLocked = displayLocked;
    if (m_grid.ChildCount() > 0)
        Rebuild();
    else
        Build(displayLocked);
}

// Build only adds buttons, so the grid must be empty on entry; a second direct call would list the
// sentences twice. The choice is kept for Rebuild, which takes no argument.
void ChatPanelScript::Build(bool displayLocked) {
    m_displayLocked = displayLocked;
    const std::vector<std::int32_t>& unlocked = KovoPlayer::Current(m_context).UnlockedSentences;
    for (const ChatButtonEntry& entry : ChatPanelEntries(unlocked, displayLocked)) {
        auto& button = m_grid.AddChild<ChatButtonScript>("Sentence" + std::to_string(entry.SentenceIndex));
        const std::string sentence(KovoPlayer::ChatSentences[static_cast<std::size_t>(entry.SentenceIndex)]);
        // The callbacks are read when pressed, so that a later Setup reaches old buttons too.
        if (entry.Locked)
            button.Setup(
                sentence,
                [this](const std::string& s) {
                    if (m_unlockCallback) m_unlockCallback(s);
                },
                TokensData::CHAT_SENTENCE_PRICE);
        else
            button.Setup(sentence, [this](const std::string& s) {
                if (m_chatCallback) m_chatCallback(s);
            });
    }
    ScheduleReset();
}

void ChatPanelScript::Rebuild() {
    m_grid.DestroyChildren();
    Build(m_displayLocked);
}

void ChatPanelScript::Reset() {
    m_grid.Reposition();
    // Rounds up to whole rows: 7 buttons in 3 columns give (7 + 2) / 3 = 3.
    const int rows =
        (static_cast<int>(m_grid.ChildCount()) + OnlineScene::CHAT_COLUMNS - 1) / OnlineScene::CHAT_COLUMNS;
    // The content is at least as high as the view: five rows need 530 and get 560, six get 636.
    const float height = std::max(OnlineScene::CHAT_VIEW_SIZE.y, OnlineScene::CHAT_CELL_SIZE.y * rows);
    m_scrollView.SetContentSize({OnlineScene::CHAT_VIEW_SIZE.x, height});
    m_scrollView.ResetPosition();
}

void ChatPanelScript::ScheduleReset() {
    // Build and Open may both schedule this; a repeated Reset gives the same layout, since it
    // works from the grid's current children.
    m_context.Schedule().Invoke(Lifetime(), "Reset", OnlineScene::CHAT_RESET_DELAY, [this] { Reset(); });
}

void ChatPanelScript::Open() {
    Show(look::SHOW_ANIMATION);
    ScheduleReset();
}

void ChatPanelScript::Close() {
    // The check keeps a repeated Close from starting the hide animation again.
    if (IsShown()) Hide(look::HIDE_ANIMATION);
}

std::vector<ChatButtonScript*> ChatPanelScript::Buttons() const {
    std::vector<ChatButtonScript*> buttons;
    // Children marked destroyed are skipped, so buttons dropped by Rebuild are not handed out even
    // if they are still in the list.
    for (const auto& child : m_grid.Children())
        if (auto* button = child->As<ChatButtonScript>(); button && !button->IsDestroyed())
            buttons.push_back(button);
    return buttons;
}

}  // namespace zenarch
