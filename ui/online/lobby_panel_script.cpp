/*
 * Builds the lobby window once, then acts as a passive view: the lobby's logic calls the LobbyView
 * setters, and each changes the text, colour or visibility of elements made in the constructor.
 * The setters are independent, so the caller must combine them sensibly, for instance hiding the
 * entries when the loading word shows in their place. Presses travel the other way, through the
 * start and exit callbacks. The spinner is the one part that keeps itself going, by chaining
 * tweens until it is switched off.
 */
#include "ui/online/lobby_panel_script.h"

#include "platform/app_context.h"
#include "platform/scene/screen.h"
#include "platform/scene/tween_manager.h"
#include "ui/online/online_scene_constants.h"
#include "ui/table/table_look.h"
#include "ui/table/table_widgets.h"

namespace zenarch {

using namespace online_look;

namespace {
// In degrees; TurnSpinner negates it to turn clockwise.
constexpr float FULL_TURN = 360.0f;
}  // namespace

std::string LobbyPanelScript::EntryName(int gameIndex) { return "Entry" + std::to_string(gameIndex); }

// The setters use the element pointers without a check, so all of them must be filled in here.
LobbyPanelScript::LobbyPanelScript(AppContext& context) : scene::Element(NAME), m_context(context) {
    SetPosition(LOBBY_PANEL_POS);
    SetSize(LOBBY_PANEL_SIZE);
    // Narrow screens get the whole window, set smaller.
    const float room = context.Get<scene::Screen>().Width() - 2 * LOBBY_SCREEN_MARGIN;
    // A screen 1440 wide leaves 1440 - 60 = 1380, so the scale is 1380 / 1500 = 0.92. From 1560
    // upwards the window keeps its full size.
    if (room < LOBBY_PANEL_SIZE.x) SetScale(room / LOBBY_PANEL_SIZE.x);
    // The window takes the presses meant for the table under it.
    SetInteractive(true);
    table_look::AddBackground(*this, table_look::PANEL_FRAME, LOBBY_PANEL_SIZE);
    m_header = &AddText(HEADER, LOBBY_HEADER_SIZE, LOBBY_HEADER_Y);
    // Replaces the wider limit from AddText. The header is centred, so the exit button's width and
    // a margin are taken off both sides: 1500 - 2 * (240 + 40) = 940.
    m_header->SetMaxWidth(LOBBY_PANEL_SIZE.x - 2 * (LOBBY_EXIT_SIZE.x + LOBBY_TEXT_MARGIN));
    BuildEntries();
    m_waiting = &AddText(WAITING_LABEL, LOBBY_WAITING_SIZE, LOBBY_WAITING_Y);
    m_timer = &AddText(TIMER_LABEL, LOBBY_TIMER_SIZE, LOBBY_TIMER_POS.y);
    m_timer->SetPosition(LOBBY_TIMER_POS);
    // The timer has the same centre as the spinner, so it needs a depth of its own to be drawn
    // over it.
    m_timer->SetDepth(2);
    m_or = &AddText(OR_LABEL, LOBBY_OR_SIZE, LOBBY_OR_Y);
    m_or->SetText(context.Texts().Get("Or"));
    m_or->SetColor(table_look::TEXT_DIM);
    m_spinner = &AddChild<scene::Sprite>(SPINNER, LOBBY_SPINNER_SPRITE);
    m_spinner->SetSize(LOBBY_SPINNER_SIZE, LOBBY_SPINNER_SIZE);
    m_spinner->SetPosition(LOBBY_SPINNER_POS);
    // Where the entries will be, a word rather than a second spinner beside the one below.
    m_loading = &AddText(LOADING, LOBBY_LOADING_SIZE, LOBBY_LOADING_POS.y);
    m_loading->SetText(context.Texts().Get("Loading"));
    m_loading->SetColor(table_look::TEXT_DIM);
    m_start =
        &AddButton(START_BUTTON, context.Texts().Get("StartOnlineGame"), table_look::GREEN_BUTTON, [this] {
            if (m_startClick) m_startClick();
        });
    m_start->SetPosition(LOBBY_START_POS);
    auto& exit = AddButton(EXIT_BUTTON, context.Texts().Get("LeaveLobby"), table_look::RED_BUTTON, [this] {
        if (m_exitClick) m_exitClick();
    });
    exit.SetPosition(LOBBY_EXIT_POS);
    // AddButton has already dressed this button at the common 360 by 100; dressing it again gives
    // the smaller 240 by 80, and its text is set once more afterwards.
    table_look::DressButton(exit, table_look::RED_BUTTON, LOBBY_EXIT_SIZE, LOBBY_BUTTON_TEXT_SIZE);
    table_look::SetButtonText(exit, context.Texts().Get("LeaveLobby"), LOBBY_BUTTON_TEXT_SIZE);
    // These parts wait for the lobby's logic to ask for them; the header, the entries and the exit
    // button stay active. The casts give the list a single element type, which the loop needs to
    // deduce it.
    for (scene::Element* hidden :
         {static_cast<scene::Element*>(m_waiting), static_cast<scene::Element*>(m_timer),
          static_cast<scene::Element*>(m_or), static_cast<scene::Element*>(m_spinner),
          static_cast<scene::Element*>(m_loading), static_cast<scene::Element*>(m_start)})
        hidden->SetActive(false);
}

// Callers that need another width or place override it on the returned label.
scene::Label& LobbyPanelScript::AddText(const char* name, float size, float y) {
    auto& label = AddChild<scene::Label>(name);
    table_look::StyleText(label, size, table_look::TEXT_LIGHT);
    label.SetMaxWidth(LOBBY_PANEL_SIZE.x - 2 * LOBBY_TEXT_MARGIN);
    label.SetPosition(0, y);
    return label;
}

scene::Button& LobbyPanelScript::AddButton(const char* name, const std::string& text, const char* sprite,
                                           std::function<void()> press) {
    auto& button = AddChild<scene::Button>(name);
    button.AddChild<scene::Label>("Label", text);
    table_look::DressButton(button, sprite, LOBBY_BUTTON_SIZE, LOBBY_BUTTON_TEXT_SIZE);
    table_look::SetButtonText(button, text, LOBBY_BUTTON_TEXT_SIZE);
    button.SetOnPress(std::move(press));
    button.SetDepth(3);
    return button;
}

// Hiding m_entries hides every seat at once while each bubble keeps its own active flag.
void LobbyPanelScript::BuildEntries() {
    m_entries = &AddChild<scene::Element>(ENTRIES);
    m_entries->SetPosition(0, LOBBY_ENTRIES_Y);
    for (int g = 0; g < LobbyManagerScript::SEATS; ++g)
        m_entry[static_cast<std::size_t>(g)] = BuildEntry(*m_entries, g);
}

LobbyPanelScript::Entry LobbyPanelScript::BuildEntry(scene::Element& parent, int gameIndex) {
    auto& root = parent.AddChild<scene::Element>(EntryName(gameIndex));
    // Centres the row on its parent: with four seats the first entry is at -340 * 3 / 2 = -510,
    // and the others follow at -170, 170 and 510.
    const float first = -LOBBY_ENTRY_SPACING * (LobbyManagerScript::SEATS - 1) / 2.0f;
    root.SetPosition(first + LOBBY_ENTRY_SPACING * static_cast<float>(gameIndex), 0);
    Entry entry;
    entry.plate = &root.AddChild<scene::Sprite>("Plate", LOBBY_PLATE_SPRITE);
    entry.plate->SetSize(LOBBY_ENTRY_SIZE);
    entry.plate->SetNinePatchBorder(
        {LOBBY_PLATE_BORDER, LOBBY_PLATE_BORDER, LOBBY_PLATE_BORDER, LOBBY_PLATE_BORDER});
    // Until SetupEntry is called, a seat looks like a computer's, with its number counted from 1.
    entry.plate->SetTint(LOBBY_COMPUTER_COLOR);
    entry.label = &root.AddChild<scene::Label>("Label", std::to_string(gameIndex + 1));
    table_look::StyleText(*entry.label, LOBBY_ENTRY_TEXT_SIZE, table_look::TEXT_LIGHT);
    table_look::FitText(*entry.label, LOBBY_ENTRY_TEXT_SIZE, LOBBY_ENTRY_TEXT_WIDTH);
    entry.label->SetDepth(1);
    entry.chat = &root.AddChild<scene::Element>("Chat");
    entry.chat->SetPosition(LOBBY_CHAT_POS);
    // Above the plate and its label, so the bubble is drawn over them.
    entry.chat->SetDepth(4);
    auto& bubble = entry.chat->AddChild<scene::Sprite>("Bubble", LOBBY_BUBBLE_SPRITE);
    bubble.SetSize(LOBBY_CHAT_SIZE);
    entry.chatLabel = &entry.chat->AddChild<scene::Label>("Label");
    table_look::StyleText(*entry.chatLabel, LOBBY_CHAT_TEXT_SIZE, table_look::TEXT_DARK);
    // The padding is taken off both sides, leaving 320 - 2 * 15 = 290 for the sentence.
    table_look::FitText(*entry.chatLabel, LOBBY_CHAT_TEXT_SIZE, LOBBY_CHAT_SIZE.x - 2 * LOBBY_CHAT_PADDING);
    entry.chatLabel->SetDepth(1);
    entry.chat->SetActive(false);
    return entry;
}

void LobbyPanelScript::SetShown(bool shown) { SetActive(shown); }

void LobbyPanelScript::SetHeader(const std::string& text) { m_header->SetText(text); }

void LobbyPanelScript::SetWaitingLabel(const std::string& text, bool shown) {
    m_waiting->SetText(text);
    m_waiting->SetActive(shown);
}

void LobbyPanelScript::SetTimerLabel(const std::string& text, bool shown) {
    m_timer->SetText(text);
    m_timer->SetActive(shown);
}

void LobbyPanelScript::SetOrLabelShown(bool shown) { m_or->SetActive(shown); }

void LobbyPanelScript::SetSpinner(bool on) {
    // Asking again for the current state must do nothing; a second start would run another chain
    // of turns on the same sprite.
    if (m_spinner->ActiveSelf() == on) return;
    // The flag changes before the tween work because the completion callback reads it: once it is
    // off, a turn that still completes does not start another.
    m_spinner->SetActive(on);
    if (on) {
        TurnSpinner();
    } else {
        m_context.Get<scene::TweenManager>().CancelAll(*m_spinner);
    }
}

// One turn after another, clockwise, for as long as the sprite shows.
void LobbyPanelScript::TurnSpinner() {
    // Each turn starts from 0 and ends at -360, which look the same, so the restart is not visible
    // and the angle does not build up.
    m_spinner->SetRotation(0);
    m_context.Get<scene::TweenManager>().Rotate(*m_spinner, -FULL_TURN, LOBBY_SPINNER_TURN_SECONDS,
                                                scene::TweenOptions().OnComplete([this] {
                                                    if (m_spinner->ActiveSelf()) TurnSpinner();
                                                }));
}

void LobbyPanelScript::SetStartButtonShown(bool shown) { m_start->SetActive(shown); }

void LobbyPanelScript::SetLoadingIndicator(bool shown) { m_loading->SetActive(shown); }

void LobbyPanelScript::SetEntriesShown(bool shown) { m_entries->SetActive(shown); }

void LobbyPanelScript::SetupEntry(int gameIndex, const GorlakPlayer& player) {
    // An index outside the seats is ignored, which also guards the array access below.
    if (gameIndex < 0 || gameIndex >= LobbyManagerScript::SEATS) return;
    Entry& entry = m_entry[static_cast<std::size_t>(gameIndex)];
    entry.plate->SetTint(player.IsHuman ? LOBBY_HUMAN_COLOR : LOBBY_COMPUTER_COLOR);
    entry.label->SetText(player.IsHuman ? player.Name() : std::to_string(gameIndex + 1));
    // Setting up a seat drops its chat bubble, so a sentence meant to stay visible must be shown
    // after this call.
    entry.chat->SetActive(false);
}

// The bubble stays up until SetupEntry runs for the same seat; a newer sentence simply replaces
// the text.
void LobbyPanelScript::ShowEntryChat(int gameIndex, const std::string& sentence) {
    if (gameIndex < 0 || gameIndex >= LobbyManagerScript::SEATS) return;
    Entry& entry = m_entry[static_cast<std::size_t>(gameIndex)];
    entry.chatLabel->SetText(sentence);
    entry.chat->SetActive(true);
}

}  // namespace zenarch
