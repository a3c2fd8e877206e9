#include "ui/menus/splash_screen_menu_script.h"

#include "platform/app_context.h"
#include "profile/kovo_player.h"
#include "profile/session.h"
#include "ui/menus/menu_widgets.h"

namespace zenarch {

using namespace menus;

SplashScreenMenuScript::SplashScreenMenuScript(AppContext& context)
    : GorlakMenuPanel(context, "SplashScreen", Menus::SPLASHSCREEN),
      DisplayDuration(SPLASH_DISPLAY_DURATION) {
    // The scene opens on it and the next panel fades in over the background: it comes and
    // goes at once.
    ShowTransition = false;
    HideTransition = false;
    AddMenuSprite(*this, "Logo", SPRITE_LOGO, {0, 70}, {440, 300});
    AddMenuLabel(*this, "Title", "ZENARCH", {0, -150}, 120.0f, ACCENT_GOLD);
}

void SplashScreenMenuScript::OnPanelStart() {
    Context().Log().Write("Splashscreen start");
    m_displayeTimer = 0.0;
    AppContext::Scope active(Context());
    if (!KovoPlayer::Current().WasV1UpgradeHandled) KovoPlayer::TakeOverLegacyTokens();
}

void SplashScreenMenuScript::OnNavigatedTo() {
    AppContext::Scope active(Context());
    Session& session = Session::Current();
    if (!session.WasInitialized) return;
    // Straight on, to the menu the table asked for when that menu is here.
    Gorlak().NavigateTo(TakeTargetMenu());
}

// The menu asked for (by the table, the start-up or the command line) when this scene has
// it, else the main menu; asked for once.
GorlakMenuManagerScript::Menus SplashScreenMenuScript::TakeTargetMenu() {
    Session& session = Session::Current();
    std::optional<Menus> target;
    if (session.TargetMenu) target = GorlakMenuManagerScript::MenuFromInt(*session.TargetMenu);
    session.TargetMenu.reset();
    return target && Gorlak().HasPanel(*target) ? *target : Menus::MAIN;
}

void SplashScreenMenuScript::KovoUpdate(double deltaTime) {
    m_displayeTimer += deltaTime;
    if (m_displayeTimer <= DisplayDuration || !IsInteractionPossible) return;
    AppContext::Scope active(Context());
    if (KovoPlayer::Current().Name.empty()) return Gorlak().NavigateTo(Menus::PLAYER_CREATION);
    Gorlak().NavigateTo(TakeTargetMenu());
}

void SplashScreenMenuScript::OnNavigateFrom(NavigationEvent& /*event*/) {
    AppContext::Scope active(Context());
    Session::Current().WasInitialized = true;
}

}  // namespace zenarch
