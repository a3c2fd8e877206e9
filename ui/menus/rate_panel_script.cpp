/*
 * Builds the rating prompt and decides when it appears. OfferIfDue has IsDue weigh the launch
 * count, the stored refusal and the session's flag, then shows the window. The three answers all
 * close it; writing and refusing also go through StopAsking, which saves the setting that keeps
 * IsDue false from then on.
 */
#include "ui/menus/rate_panel_script.h"

#include "platform/app_context.h"
#include "profile/session.h"
#include "profile/settings.h"
#include "ui/menus/support_contact.h"

namespace zenarch {

using namespace menus;

namespace {
constexpr Vec2 WINDOW_SIZE{1040.0f, 700.0f};
constexpr int FIRST_ASKING_LAUNCH = 5;
constexpr int LAUNCHES_BETWEEN_ASKS = 3;
}  // namespace

RatePanelScript::RatePanelScript(AppContext& context) : KovoPanelScript(context, "RatePanel") {
    PanelShowDuration = POPUP_SHOW_DURATION;
    PanelHideDuration = POPUP_HIDE_DURATION;
    auto& plate = AddMenuSprite(Window(), "Background", SPRITE_WINDOW, {0, 0}, WINDOW_SIZE, WINDOW_FILL);
    plate.SetNinePatchBorder({48, 48, 48, 48});
    plate.SetInteractive(true);
    const Localization& texts = context.Texts();
    AddMenuLabel(Window(), "Title", texts.Get("RateTitle"), {0, 255}, TITLE_FONT_SIZE, TEXT_DARK).SetDepth(1);
    auto& message =
        AddMenuLabel(Window(), "Message", texts.Get("RateMessage"), {0, 125}, BODY_FONT_SIZE, TEXT_DARK);
    message.SetWrapWidth(WINDOW_SIZE.x - 140.0f);
    message.SetDepth(1);
    WriteButton = &AddMenuButton(Window(), "WriteButton", texts.Get("RateWrite"), {0, -50},
                                 [this] { AnswerWrite(); }, ButtonStyle::Primary, {560, 104});
    LaterButton = &AddMenuButton(
        Window(), "LaterButton", texts.Get("RateLater"), {-180, -205}, [this] { AnswerLater(); },
        ButtonStyle::Quiet, SMALL_BUTTON_SIZE);
    NeverButton = &AddMenuButton(
        Window(), "NeverButton", texts.Get("RateNever"), {180, -205}, [this] { AnswerNever(); },
        ButtonStyle::Quiet, SMALL_BUTTON_SIZE);
    for (auto* button : {WriteButton, LaterButton, NeverButton}) button->SetDepth(1);
}

bool RatePanelScript::IsDue(const Settings& settings, const Session& session) {
    if (session.WasRatingAsked || settings.DoNotAskReview) return false;
    const std::int32_t launch = settings.LaunchCount;
    // The lower bound is needed as well as the remainder: launch 2 gives -3 % 3 == 0 and would
    // pass without it. Launch 8 gives 3 % 3 == 0 and asks; launch 9 gives 4 % 3 == 1 and does not.
    return launch >= FIRST_ASKING_LAUNCH && (launch - FIRST_ASKING_LAUNCH) % LAUNCHES_BETWEEN_ASKS == 0;
}

void RatePanelScript::OfferIfDue() {
    AppContext::Scope active(Context());
    Session& session = Session::Current(AppContext::Active());
    if (!IsDue(Settings::Current(AppContext::Active()), session)) return;
    // Set as the panel opens, not when it is answered, so coming back to the menu in the same run
    // does not ask again.
    session.WasRatingAsked = true;
    Show();
}

void RatePanelScript::StopAsking() {
    AppContext::Scope active(Context());
    Settings::Current(AppContext::Active()).DoNotAskReview = true;
    Settings::Save(AppContext::Active());
}

void RatePanelScript::AnswerWrite() {
    if (!IsShown()) return;
    // The choice is saved before the mail is opened, so it does not depend on a message being
    // sent.
    StopAsking();
    Context().Opener().Open(SupportMailto(SupportSubject(ZENARCH_VERSION)));
    Hide();
}

void RatePanelScript::AnswerLater() {
    if (!IsShown()) return;
    // No setting is written: after Later on launch 5 the prompt can return on launch 8.
    Hide();
}

void RatePanelScript::AnswerNever() {
    if (!IsShown()) return;
    StopAsking();
    Hide();
}

}  // namespace zenarch
