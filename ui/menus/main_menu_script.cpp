/*
 * Builds the title, buttons and player badge once, then refreshes the player's name and the
 * pictures of the play buttons on each arrival. Most buttons open another menu, while Quit takes
 * the same path as going back. Arriving also clears the back stack, shows the token counter and
 * may bring up the other games list, the rating offer and a damage notice; leaving hides the
 * counter and the list again.
 */
#include "ui/menus/main_menu_script.h"

#include "platform/app_context.h"
#include "platform/application.h"
#include "profile/kovo_player.h"
#include "profile/session.h"
#include "profile/settings.h"
#include "ui/menus/other_games_list_script.h"
#include "ui/menus/rate_panel_script.h"

namespace zenarch {

using namespace menus;

namespace {
// Each further button sits one BUTTON_SPACING lower, and Quit another 10 below its slot.
constexpr float FIRST_BUTTON_Y = 110.0f;
}

MainMenuScript::MainMenuScript(AppContext& context) : GorlakMenuPanel(context, "MainMenu", Menus::MAIN) {
    // The logo and the name side by side, centred together.
    constexpr Vec2 logoSize{200, 136};
    constexpr float gap = 30.0f;
    // Created before the logo and at a provisional x, because the width of the finished text
    // decides where both go.
    auto& title = AddMenuLabel(*this, "Title", "ZENARCH", {0, 360}, 104.0f, ACCENT_GOLD);
    // For a title 500 wide the row is 200 + 30 + 500 = 730, so it starts at -365; the logo is
    // centred at -265 and the title at 115, ending at 365.
    const float start = -(logoSize.x + gap + title.Size().x) / 2;
    AddMenuSprite(*this, "Logo", SPRITE_LOGO, {start + logoSize.x / 2, 360}, logoSize);
    title.SetPosition(start + logoSize.x + gap + title.Size().x / 2, 360);

    PlayOfflineButton = &AddMenuButton(*this, "PlayOfflineButton", Text("PlayOffline"), {0, FIRST_BUTTON_Y},
                                       WhenInteractive([this] { Open(Menus::GAME_MODE_SETUP); }),
                                       ButtonStyle::Primary, WIDE_BUTTON_SIZE);
    PlayOnlineButton = &AddMenuButton(
        *this, "PlayOnlineButton", Text("PlayOnline"), {0, FIRST_BUTTON_Y - BUTTON_SPACING},
        WhenInteractive([this] { Open(Menus::GAME_SETUP_ONLINE); }), ButtonStyle::Primary, WIDE_BUTTON_SIZE);
    AddMenuButton(*this, "OptionsButton", Text("Options"), {0, FIRST_BUTTON_Y - 2 * BUTTON_SPACING},
                  WhenInteractive([this] { Open(Menus::OPTIONS); }), ButtonStyle::Secondary,
                  WIDE_BUTTON_SIZE);
    AddMenuButton(*this, "AboutButton", Text("AboutTitle"), {0, FIRST_BUTTON_Y - 3 * BUTTON_SPACING},
                  WhenInteractive([this] { Open(Menus::ABOUT); }), ButtonStyle::Secondary, WIDE_BUTTON_SIZE);
    // A desktop game says how to leave it; the back key does the same here.
    AddMenuButton(*this, "QuitButton", Text("Quit"), {0, FIRST_BUTTON_Y - 4 * BUTTON_SPACING - 10},
                  WhenInteractive([this] { Gorlak().GoBack(); }), ButtonStyle::Quiet, SMALL_BUTTON_SIZE);

    m_playerBadge = &AddChild<scene::Element>("PlayerBadge");
    m_playerBadge->SetPosition(0, 460);
    AddMenuSprite(*m_playerBadge, "PlayerAvatar", SPRITE_AVATAR_ICON, {0, 0}, {84, 84});
    PlayerNameLabel = &AddMenuLabel(*m_playerBadge, "PlayerNameLabel", {}, {60, 0}, BUTTON_FONT_SIZE);
    PlayerNameLabel->SetAlignment(scene::HorizontalAlignment::Left);
    // With its pivot on the left edge the name starts at x = 60, 18 past the avatar's edge at 42,
    // and a longer name grows only to the right.
    PlayerNameLabel->SetPivot({0.0f, 0.5f});
}

void MainMenuScript::OnPanelStart() {
    // The constructor places the badge at x = 0; this call ties it to the left edge of the screen
    // instead.
    Gorlak().AnchorToEdge(*m_playerBadge, KovoMenuManagerScript::ScreenEdge::Left, 100.0f);
}

void MainMenuScript::ShowLanguageSprites() {
    // Looked up on every arrival, so a language changed since the last visit shows in the
    // pictures.
    const bool french = Texts().IsFrench();
    // The pictures carry their own colours.
    PlayOfflineButton->Background().SetTint(Color::White());
    PlayOnlineButton->Background().SetTint(Color::White());
    PlayOfflineButton->Background().SetSpriteName(french ? "MainMenu_PlayOffLineButton_FR"
                                                         : "MainMenu_PlayOffLineButton_EN");
    PlayOnlineButton->Background().SetSpriteName(french ? "MainMenu_PlayOnlineButton_FR"
                                                        : "MainMenu_PlayOnlineButton_EN");
}

void MainMenuScript::OnNavigatedTo() {
    // Makes this panel's context the active one for the rest of the method; it must come before
    // the AppContext::Active() calls below.
    AppContext::Scope active(Context());
    Gorlak().ClearBackStack();
    Gorlak().ShowTokenCounter();
    PlayerNameLabel->SetText(KovoPlayer::Current(AppContext::Active()).Name);
    ShowLanguageSprites();
    const Settings& settings = Settings::Current(AppContext::Active());
    if (OtherGamesListScript::IsOffered(settings.LaunchCount)) Gorlak().OtherGames->Setup();
    Gorlak().RatePanel->OfferIfDue();
    Context().Log().UsageEvent("MainMenu");
    Gorlak().ShowDamageNoticeIfAny();
}

void MainMenuScript::ShowTransitionCompleted() {
    // The base class finishes its own work first, so the log line comes after it.
    GorlakMenuPanel::ShowTransitionCompleted();
    Context().Log().Write(SHOWN_LOG_LINE);
}

void MainMenuScript::OnNavigateFrom(NavigationEvent& /*event*/) {
    Gorlak().HideTokenCounter();
    Gorlak().OtherGames->Hide();
}

}  // namespace zenarch
