/*
 * Lays out a full-screen page of rules text and opens and closes it. The constructor builds the
 * sheet, title, scroll view and close button once from the screen size and leaves them inactive.
 * Each Show fetches the sections for the given rules and seat count and has Fill rebuild the
 * lines. The close button and the back key both end in Hide, which then tells the owner.
 */
#include "ui/how_to_play_panel_script.h"

#include <algorithm>

#include "platform/app_context.h"
#include "platform/scene/input_dispatcher.h"
#include "platform/scene/screen.h"
#include "ui/table/table_look.h"
#include "ui/table/table_widgets.h"
#include "ui/table_scene_constants.h"

namespace zenarch {
namespace {

namespace look = table_look;

constexpr float TITLE_FROM_TOP = 80.0f;
constexpr float VIEW_TOP_FROM_TOP = 150.0f;
constexpr float VIEW_BOTTOM_FROM_BOTTOM = 150.0f;
constexpr float BUTTON_FROM_BOTTOM = 80.0f;
constexpr float MAX_TEXT_WIDTH = 1500.0f;
constexpr float SIDE_MARGIN = 80.0f;
constexpr float SECTION_TITLE_SIZE = 36.0f;
constexpr float LINE_SIZE = 29.0f;
constexpr float SECTION_GAP = 22.0f;
constexpr float LINE_GAP = 6.0f;

}  // namespace

HowToPlayPanelScript::HowToPlayPanelScript(std::string name, AppContext& context)
    : scene::Element(std::move(name)),
      m_context(context),
      m_view(AddChild<scene::ScrollView>("View")),
      m_closeButton(AddChild<scene::Button>(CLOSE_BUTTON)) {
    const scene::Screen& screen = context.Get<scene::Screen>();
    const float width = screen.Width();
    const float height = screen.Height();
    SetSize(width, height);
    SetInteractive(true);  // nothing under the page takes a press
    look::AddBackground(*this, "PauseSheet_9Patch", {width, height});
    auto& title = AddChild<scene::Label>("Title", context.Texts().Get("HowToPlay"));
    look::StyleText(title, look::PANEL_TITLE_SIZE, look::TEXT_LIGHT);
    title.SetPosition(0, height / 2 - TITLE_FROM_TOP);
    // A screen 1920 wide would allow 1760, so the limit of 1500 applies; one 1280 wide gives 1120.
    const float viewWidth = std::min(MAX_TEXT_WIDTH, width - 2 * SIDE_MARGIN);
    const float viewHeight = height - VIEW_TOP_FROM_TOP - VIEW_BOTTOM_FROM_BOTTOM;
    m_view.SetSize(viewWidth, viewHeight);
    // Positions count from the page's centre with y upwards. At a height of 1080 the view is 780
    // high and its centre is 540 - 150 - 390 = 0.
    m_view.SetPosition(0, height / 2 - VIEW_TOP_FROM_TOP - viewHeight / 2);
    m_view.SetScrollAxes(false, true);
    m_closeButton.AddChild<scene::Label>("Label", context.Texts().Get("HowToPlayClose"));
    look::DressButton(m_closeButton, look::BLUE_BUTTON, TableScene::PANEL_BUTTON_SIZE,
                      look::BUTTON_TEXT_SIZE);
    m_closeButton.SetPosition(0, -height / 2 + BUTTON_FROM_BOTTOM);
    m_closeButton.SetOnPress([this] { Hide(); });
    SetActive(false);
}

void HowToPlayPanelScript::Show(const RuleFlags& rules, int playerCount) {
    m_sections = HowToPlaySections(m_context.Texts(), rules, playerCount);
    Fill();
    SetActive(true);
    // Subscribed once for the page's life, so opening it again does not add a second handler.
    if (!m_backKeyTaken) {
        // Asked before whatever was there when the page was first opened: the back key
        // closes the page, not what lies under it.
        m_backKeyTaken = true;
        m_context.Get<scene::InputDispatcher>().SubscribeBackKey(*this, [this] {
            Hide();
            return true;
        });
    }
}

void HowToPlayPanelScript::Hide() {
    // A second call while closed stops here, so the callback runs once for each closing. It runs
    // after SetActive, when IsShown is already false.
    if (!ActiveSelf()) return;
    SetActive(false);
    if (m_onHidden) m_onHidden();
}

// The sections one under the other from the view's top-left corner, each line wrapped to
// the view's width.
void HowToPlayPanelScript::Fill() {
    scene::Element& content = m_view.Content();
    content.DestroyChildren();
    const float width = m_view.Size().x;
    float y = 0.0f;
    int index = 0;
    // Places one label with its top-left corner at y and moves y down. Style and wrap width must
    // be set before Size is read, as the height depends on them. A title 40 high at 0 puts the
    // next line at -46.
    const auto addLine = [&](const std::string& text, float size, scene::Color color) {
        auto& label = content.AddChild<scene::Label>("Line" + std::to_string(index++), text);
        look::StyleText(label, size, color);
        label.SetAlignment(scene::HorizontalAlignment::Left);
        label.SetWrapWidth(width);
        label.SetPivot({0.0f, 1.0f});
        label.SetPosition(0, y);
        y -= label.Size().y + LINE_GAP;
    };
    for (const HowToPlaySection& section : m_sections) {
        addLine(section.title, SECTION_TITLE_SIZE, look::SCORE_NAME_COLOR);
        for (const std::string& line : section.lines) addLine(line, LINE_SIZE, look::TEXT_LIGHT);
        y -= SECTION_GAP;
    }
    // y has run downwards from 0, so its negative is the total height, including the gap after the
    // last section.
    m_view.SetContentSize({width, -y});
    m_view.ResetPosition();
}

}  // namespace zenarch
