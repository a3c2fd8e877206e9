/*
 * Builds a pop-up with a wrapped message and three buttons, of which either the single one or the
 * Yes and No pair is active at a time. The two custom SetupAndShow overloads fill in the texts,
 * store the callbacks, switch the buttons and only then call Show; the ActionType form picks
 * labels and forwards to them. A press on a button goes through Press, which either hides the box
 * or runs the stored callback and leaves the closing to it.
 */
#include "ui/menus/kovo_message_box_script.h"

#include "platform/app_context.h"

namespace zenarch {
namespace {

using namespace menus;

constexpr float MESSAGE_TOP_MARGIN = 60.0f;
constexpr float BUTTON_ROW_Y = -MESSAGE_BOX_SIZE.y / 2 + 100.0f;
// Buttons 420 wide centred at -230 and 230 each end 20 short of the middle, a gap of 40; a wider
// button needs a larger offset.
constexpr float DUAL_BUTTON_OFFSET_X = 230.0f;
constexpr Vec2 BOX_BUTTON_SIZE{420.0f, 104.0f};

}  // namespace

KovoMessageBoxScript::KovoMessageBoxScript(AppContext& context) : KovoPanelScript(context, "MessageBox") {
    PanelShowDuration = POPUP_SHOW_DURATION;
    PanelHideDuration = POPUP_HIDE_DURATION;
    auto& plate = AddMenuSprite(Window(), "Background", SPRITE_WINDOW, {0, 0}, MESSAGE_BOX_SIZE, WINDOW_FILL);
    plate.SetNinePatchBorder({48, 48, 48, 48});
    plate.SetInteractive(true);  // a press on the window itself does nothing
    // The text fills the space above the buttons, centred in it.
    const float textTop = MESSAGE_BOX_SIZE.y / 2 - MESSAGE_TOP_MARGIN;
    const float textBottom = BUTTON_ROW_Y + BOX_BUTTON_SIZE.y / 2 + 30.0f;
    // The box height H cancels out of this centre: the top is H/2 - 60 and the bottom -H/2 + 100 +
    // 52 + 30, so the label sits at (182 - 60) / 2 = 61 for any height.
    MessageLabel = &AddMenuLabel(Window(), "MessageLabel", {}, {0, (textTop + textBottom) / 2},
                                 BODY_FONT_SIZE, TEXT_DARK);
    MessageLabel->SetWrapWidth(MESSAGE_BOX_SIZE.x - 140.0f);
    MessageLabel->SetDepth(1);

    SingleButton = &AddMenuButton(
        Window(), "SingleButton", {}, {0, BUTTON_ROW_Y}, [this] { Press(m_singleCallback); },
        ButtonStyle::Primary, BOX_BUTTON_SIZE);
    YesButton = &AddMenuButton(
        Window(), "YesButton", {}, {-DUAL_BUTTON_OFFSET_X, BUTTON_ROW_Y}, [this] { Press(m_yesCallback); },
        ButtonStyle::Primary, BOX_BUTTON_SIZE);
    NoButton = &AddMenuButton(
        Window(), "NoButton", {}, {DUAL_BUTTON_OFFSET_X, BUTTON_ROW_Y}, [this] { Press(m_noCallback); },
        ButtonStyle::Quiet, BOX_BUTTON_SIZE);
    for (auto* button : {SingleButton, YesButton, NoButton}) button->SetDepth(1);
    // The labels belong to the buttons, which are created without text; these pointers let
    // SetupAndShow fill it in for each message.
    SingleLabel = &SingleButton->TextLabel();
    YesLabel = &YesButton->TextLabel();
    NoLabel = &NoButton->TextLabel();
}

void KovoMessageBoxScript::SetupAndShow(ActionType type, const std::string& message, Callback callback) {
    const Localization& texts = Context().Texts();
    switch (type) {
        case ActionType::Ok:
            return SetupAndShow(message, texts.Get("Ok"), std::move(callback));
        case ActionType::OKCancel:
            // The null second callback makes Cancel simply close the box, since Press hides it
            // when the callback is empty.
            return SetupAndShow(message, texts.Get("Ok"), texts.Get("Cancel"), std::move(callback), nullptr);
        case ActionType::YesNo:
            return SetupAndShow(message, texts.Get("Yes"), texts.Get("No"), std::move(callback), nullptr);
        default:
            return;  // the custom forms have their own overloads
    }
}

void KovoMessageBoxScript::SetupAndShow(const std::string& message, const std::string& buttonLabel,
                                        Callback callback) {
    MessageLabel->SetText(message);
    SingleLabel->SetText(buttonLabel);
    // Only this callback is replaced; those of an earlier two-button message stay stored, but
    // ShowButtons makes their buttons inactive.
    m_singleCallback = std::move(callback);
    ShowButtons(true);
    Show();
}

void KovoMessageBoxScript::SetupAndShow(const std::string& message, const std::string& yesLabel,
                                        const std::string& noLabel, Callback yesCallback,
                                        Callback noCallback) {
    MessageLabel->SetText(message);
    YesLabel->SetText(yesLabel);
    NoLabel->SetText(noLabel);
    m_yesCallback = std::move(yesCallback);
    m_noCallback = std::move(noCallback);
    ShowButtons(false);
    Show();
}

void KovoMessageBoxScript::ShowButtons(bool single) {
    SingleButton->SetActive(single);
    YesButton->SetActive(!single);
    NoButton->SetActive(!single);
}

void KovoMessageBoxScript::Press(const Callback& callback) {
    if (!IsShown()) return;  // a press while it shrinks away
    if (!callback) return Hide();
    // A copy: the callback may show another message, replacing the one it belongs to.
    const Callback run = callback;
    run();
}

}  // namespace zenarch
