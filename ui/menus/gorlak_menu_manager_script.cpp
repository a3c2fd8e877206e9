/*
 * Runs the menus: it owns the parts shared by the panels, such as the header, token counter, store
 * and pause cover, and maps menu values to panels. The constructor builds these parts; KovoStart
 * then loads the profile, registers this manager as the context's controller, does the
 * once-per-run work and activates the panels. Navigation looks up that registered controller and a
 * table of names, both kept in the context. Popups are ranked, and closing and keyboard focus
 * follow that ranking.
 */
#include "ui/menus/gorlak_menu_manager_script.h"

#include <array>
#include <string_view>

#include "avatar/avatar_catalogue.h"
#include "platform/app_context.h"
#include "platform/scene/screen.h"
#include "profile/damage_notice.h"
#include "profile/kovo_player.h"
#include "profile/session.h"
#include "profile/settings.h"
#include "tournament/places_data.h"
#include "tournament/tournament_table.h"
#include "tournament/tournoi_game_data.h"
#include "ui/kovo_coin_counter_script.h"
#include "ui/menus/menu_header_script.h"
#include "ui/menus/menu_widgets.h"
#include "ui/menus/other_games_list_script.h"
#include "ui/menus/rate_panel_script.h"
#include "ui/menus/token_store_panel_script.h"

namespace zenarch {
namespace {

using namespace menus;

// Kept in the context, not in a global variable, so each context has its own controller.
struct GorlakControllerSlot {
    scene::ElementRef<GorlakMenuManagerScript> controller;
};

// A zeroed clock must not outlive the pause that asked for it.
constexpr const char* STOP_TIME_CALL = "StopTime";

}  // namespace

GorlakMenuManagerScript::GorlakMenuManagerScript(AppContext& context)
    : KovoMenuManagerScript(context, "MenuManager") {
    BuildSharedParts();
}

GorlakMenuManagerScript::~GorlakMenuManagerScript() = default;

// Guards the cast for numbers from outside the enumeration: -1 and MENUS_COUNT both give nothing.
std::optional<GorlakMenuManagerScript::Menus> GorlakMenuManagerScript::MenuFromInt(int value) {
    if (value < 0 || value >= MENUS_COUNT) return std::nullopt;
    return static_cast<Menus>(value);
}

namespace {

// The enumeration's names in value order, for the start option that opens a menu by name.
constexpr std::array<std::string_view, GorlakMenuManagerScript::MENUS_COUNT> kMenuNames{
    "SPLASHSCREEN",
    "PLAYER_CREATION",
    "MAIN",
    "PLAYERS_COUNT_SETUP",
    "ROUNDS_COUNT_SETUP",
    "ONLINE_SETUP",
    "AVATAR_EDITOR",
    "OPTIONS",
    "LOADING_SCENE",
    "RANKED_SETUP",
    "ABOUT",
    "GAME_MODE_SETUP",
    "GAME_MODIFICATION_RULES",
    "TUTORIAL",
    "TOURNAMENT_TABLES",
    "TOURNAMENT_RESULTS",
    "TOURNAMENT_SCORES",
    "TOURNAMENT_FINAL_RESULT",
    "TOURNAMENT_TYPE_SETUP",
    "TOURNAMENT_DEPARTEMENTAL_SETUP",
    "TOURNAMENT_REGIONAL_SETUP",
    "TOURNAMENT_FINAL_SETUP",
    "RANKED_RULES",
    "DAILY_DEAL",
    "GAME_SETUP_ONLINE",
    "GAME_ONLINE_RULES"};

}  // namespace

// The position in the table is the value: MAIN stands third and gives 2. A new menu needs its name
// at the matching place; a forgotten entry still compiles and leaves an empty name at the end. The
// match is exact, case included.
std::optional<GorlakMenuManagerScript::Menus> GorlakMenuManagerScript::MenuFromName(std::string_view name) {
    for (std::size_t i = 0; i < kMenuNames.size(); ++i)
        if (kMenuNames[i] == name) return static_cast<Menus>(i);
    return std::nullopt;
}

// Creates the parts that the other methods use without testing the pointers, so all of them must
// be built here, whether shown or not.
void GorlakMenuManagerScript::BuildSharedParts() {
    AppContext& context = Context();
    // The width is the screen's at this moment; OnScreenWidthChanged keeps it up to date.
    m_background = &AddMenuSprite(*this, "MenuBackground", SPRITE_BACKGROUND, {0, 0},
                                  {context.Get<scene::Screen>().Width(), UI_SCREEN_HEIGHT_UNITS});
    m_background->SetDepth(DEPTH_BACKGROUND);
    MenuHeader = &AddChild<MenuHeaderScript>(context);
    MenuHeader->SetDepth(DEPTH_HEADER);
    BuildTokenCounter();
    OtherGames = &AddChild<OtherGamesListScript>(context);
    OtherGames->SetDepth(DEPTH_TOKEN_COUNTER);
    TokenStore = &AddChild<TokenStorePanelScript>(context);
    TokenStore->SetDepth(DEPTH_POPUPS);
    RatePanel = &AddChild<RatePanelScript>(context);
    RatePanel->SetDepth(DEPTH_POPUPS);
    BuildPausePanel();
}

// The balance at the top right; pressing it opens the token store.
void GorlakMenuManagerScript::BuildTokenCounter() {
    AppContext& context = Context();
    TokenCounter = &AddChild<KovoCoinCounterScript>("TokenCounter", context);
    TokenCounter->SetDepth(DEPTH_TOKEN_COUNTER);
    TokenCounter->RefreshFrequency = TOKEN_COUNTER_REFRESH;
    TokenCounter->SetPosition(0, SCREEN_TOP - 80.0f);
    AnchorToEdge(*TokenCounter, ScreenEdge::Right, 200.0f);
    // The plate is a child of the counter, so it grows and shrinks with it. It is 300 wide and
    // reaches from -150 to 150; the icon, 64 wide around -95, covers -127 to -63 and leaves the
    // rest to the number.
    auto& plate = AddMenuButton(*TokenCounter, "StoreButton", {}, {0, 0}, [this] { ShowUpTokenStore(); },
                                ButtonStyle::Quiet, {300.0f, 96.0f});
    // Puts the plate behind the icon and the number, which are at depth 1.
    plate.SetDepth(-1);
    AddMenuSprite(*TokenCounter, "Icon", SPRITE_TOKEN, {-95.0f, 0}, {64.0f, 64.0f}).SetDepth(1);
    scene::Label& count = TokenCounter->Count();
    count.SetPosition(30.0f, 0);
    count.SetFontSize(BUTTON_FONT_SIZE);
    count.SetColor(TEXT_LIGHT);
    count.SetDepth(1);
}

// Drawn over everything while the window is away; it takes every press.
void GorlakMenuManagerScript::BuildPausePanel() {
    const Localization& texts = Context().Texts();
    AppPausePanel = &AddChild<scene::Element>("AppPausePanel");
    AppPausePanel->SetDepth(DEPTH_PAUSE);
    // The backdrop fills the panel behind the plate at depth 1 and the texts at depth 2.
    AddBlocker(*AppPausePanel, "Backdrop", Color::FromBytes(0, 0, 0, 190));
    auto& plate = AddMenuSprite(*AppPausePanel, "Plate", SPRITE_WINDOW, {0, 0}, {860, 280}, WINDOW_FILL);
    plate.SetNinePatchBorder({48, 48, 48, 48});
    plate.SetDepth(1);
    AddMenuLabel(*AppPausePanel, "PauseLabel", texts.Get("AppPaused"), {0, 40}, TITLE_FONT_SIZE, TEXT_DARK)
        .SetDepth(2);
    AddMenuLabel(*AppPausePanel, "PauseHint", texts.Get("AppPausedHint"), {0, -50}, BODY_FONT_SIZE, TEXT_DARK)
        .SetDepth(2);
    AppPausePanel->SetActive(false);
}

// Null without an active context, or before KovoStart has registered a manager; callers must test
// it.
GorlakMenuManagerScript* GorlakMenuManagerScript::GorlakInstance() {
    if (!AppContext::HasActive()) return nullptr;
    return AppContext::Active().Get<GorlakControllerSlot>().controller.Get();
}

std::map<GorlakMenuManagerScript::Menus, std::string>& GorlakMenuManagerScript::MenuNames() {
    return AppContext::Active().Get<GorlakMenuNames>().names;
}

// Acts on the registered controller of the active context, which need not be the object it is
// called through. Without a controller or a name for the menu it does nothing and reports nothing.
void GorlakMenuManagerScript::NavigateTo(Menus menu) {
    GorlakMenuManagerScript* controller = GorlakInstance();
    if (!controller) return;
    const auto& names = MenuNames();
    const auto found = names.find(menu);
    if (found == names.end()) return;
    // The qualified name picks the base class's version, which takes the panel's name and makes
    // the change.
    controller->KovoMenuManagerScript::NavigateTo(found->second);
}

// A menu can have a name and still no panel, so both tables are checked. It uses its own context
// and needs no active one.
bool GorlakMenuManagerScript::HasPanel(Menus menu) const {
    const auto& names = Context().Get<GorlakMenuNames>().names;
    const auto found = names.find(menu);
    return found != names.end() && PanelList.count(found->second) > 0;
}

void GorlakMenuManagerScript::NavigateToOrComingSoon(Menus menu) {
    if (HasPanel(menu))
        NavigateTo(menu);
    else
        ShowInfo("ComingSoon");
}

void GorlakMenuManagerScript::KovoStart() {
    AppContext::Scope active(Context());
    KovoPlayer::Load();
    // From here on GorlakInstance finds this manager, so it precedes the panels' activation,
    // during which they may navigate.
    Context().Get<GorlakControllerSlot>().controller = scene::ElementRef<GorlakMenuManagerScript>(*this);
    if (!Session::Current().WasInitialized) RunOneTimeStartUp();
    // The starting gift, once per installation: the flag is stored with the settings.
    if (!Settings::Current().AreInitialTokensGranted) KovoPlayer::GrantInitialTokens();
    // Comes last, so that the panels start with the profile, the settings and any target menu in
    // place.
    ActivatePanels();
}

// Once per run of the program, after the profile: the avatar catalogue takes the profile's
// owned and revealed items as they are now; the places data; the stored tournament.
void GorlakMenuManagerScript::RunOneTimeStartUp() {
    const KovoPlayer& player = KovoPlayer::Current();
    AvatarCatalogue::LoadDesignData(Context(), player.UnlockedItems, player.RevealedItems);
    Settings::Load();
    Settings& settings = Settings::Current();
    settings.CountLaunch();
    // Saved at once, so the launch counts even if the run ends early.
    Settings::Save();
    Context().Get<PlacesData>();
    // A record already in memory was prepared for this run (zenarch --menu) and is the same.
    if (!TournoiGameData::HasCurrent()) TournoiGameData::Load();
    // A tournament whose last round was played but whose final result never showed (the
    // game ended in between) is completed first, so that its trophy and prize are given.
    Session& session = Session::Current();
    // A target menu already chosen wins; the unfinished tournament does not replace it.
    if (TournoiGameData::FinishedSaveExists() && !session.TargetMenu)
        session.TargetMenu = static_cast<int>(Menus::TOURNAMENT_FINAL_RESULT);
    // The window caps the frame rate at 30 frames a second itself; there is no sharing,
    // store-review or advertising component to start on this platform.
}

// The tournament code holds this menu as a plain number. Renumbering the enumeration without
// changing that number stops the build here.
static_assert(TournamentTable::ROUND_RESULTS_MENU ==
              static_cast<int>(GorlakMenuManagerScript::Menus::TOURNAMENT_RESULTS));

void GorlakMenuManagerScript::Pause(bool paused) {
    // The cover appears or goes at once; the clock stops after a delay, so for a short time it
    // runs on beneath the cover.
    AppPausePanel->SetActive(paused);
    if (paused) {
        Context().Schedule().Invoke(Lifetime(), STOP_TIME_CALL, PAUSE_TIME_STOP_DELAY,
                                    [this] { Context().SetTimeScale(0.0); });
        return;
    }
    // A resume within the delay must not let the clock stop afterwards.
    Context().Schedule().Cancel(Lifetime(), STOP_TIME_CALL);
    Context().SetTimeScale(1.0);
}

// Clears what belongs to the menu being left. The header stays hidden unless the next panel shows
// it on arrival.
void GorlakMenuManagerScript::Navigate() {
    HideHeader();
    if (MessageBox->IsShown()) HideMessage();
    if (TokenStore->IsShown()) TokenStore->Hide();
}

// Closes one overlay per call and returns true when the request was used up. The pause cover uses
// it up without closing, as it goes when Pause(false) is called.
bool GorlakMenuManagerScript::DismissOverlay() {
    if (AppPausePanel->ActiveSelf()) return true;
    if (KovoMenuManagerScript::DismissOverlay()) return true;
    if (TokenStore->IsShown()) {
        TokenStore->Hide();
        return true;
    }
    if (RatePanel->IsShown()) {
        // Dismissing the rating panel counts as an answer, so it goes through the panel's own
        // reply instead of just hiding it.
        RatePanel->AnswerLater();
        return true;
    }
    return false;
}

// Lists the parts that may take focus. The first open window in this order is the sole scope, so
// focus cannot reach what lies beneath; the pause or loading cover leaves none.
std::vector<scene::Element*> GorlakMenuManagerScript::FocusScopes() {
    if (AppPausePanel->ActiveSelf() || LoadingPanel->ActiveSelf()) return {};
    if (MessageBox->IsShown()) return {&MessageBox->Window()};
    if (TokenStore->IsShown()) return {&TokenStore->Window()};
    if (RatePanel->IsShown()) return {&RatePanel->Window()};
    auto scopes = KovoMenuManagerScript::FocusScopes();
    // The counter is scaled, not deactivated, when hidden. Above half size it counts as present,
    // so focus does not land on one that is nearly gone.
    if (TokenCounter->Scale().x > 0.5f) scopes.push_back(TokenCounter);
    return scopes;
}

void GorlakMenuManagerScript::OnScreenWidthChanged(float width) {
    m_background->SetSize(width, UI_SCREEN_HEIGHT_UNITS);
}

void GorlakMenuManagerScript::SetupAndShowHeader(const std::string& title) {
    MenuHeader->SetupAndShow(title);
}

void GorlakMenuManagerScript::HideHeader() { MenuHeader->Hide(); }

void GorlakMenuManagerScript::ShowTokenCounter() { TokenCounter->Show(); }

void GorlakMenuManagerScript::HideTokenCounter() { TokenCounter->Hide(); }

void GorlakMenuManagerScript::ShowUpTokenStore() { TokenStore->Show(); }

void GorlakMenuManagerScript::NotEnoughTokens() {
    ShowMessage(Context().Texts().Get("NotEnoughTokens"), ActionType::Ok, [this] {
        // The message goes first: while it is shown, FocusScopes would keep the focus on it and
        // not on the store.
        HideMessage();
        ShowUpTokenStore();
    });
}

void GorlakMenuManagerScript::ShowInfo(const std::string& key) {
    ShowMessage(Context().Texts().Get(key), ActionType::Ok, nullptr);
}

void GorlakMenuManagerScript::ShowDamageNoticeIfAny() {
    // DamageNotice::Current takes no context, so this one is made active for the call.
    AppContext::Scope active(Context());
    if (auto message = DamageNotice::Current().TakeMessage()) ShowMessage(*message, ActionType::Ok, nullptr);
}

}  // namespace zenarch
