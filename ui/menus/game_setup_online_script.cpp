/*
 * Offers the entry to online play and shows where the game will connect. Each arrival sets the
 * title, rebuilds the connection text and then shows at most one message: the first-time warning,
 * or the question about changed rules. Starting a friendly game fills the shared configuration and
 * marks the session as a new game before the loading scene is opened. The profile remembers that
 * the warning was given, and the rule settings tell whether the rules have changed.
 */
#include "ui/menus/game_setup_online_script.h"

#include "core/game_configuration.h"
#include "platform/app_context.h"
#include "platform/room/room_connection.h"
#include "profile/kovo_player.h"
#include "profile/rule_settings.h"
#include "profile/session.h"

namespace zenarch {

using namespace menus;

namespace {
constexpr float FIRST_BUTTON_Y = 230.0f;
constexpr float DESCRIPTION_Y = -190.0f;
constexpr float CONNECTION_Y = -320.0f;
constexpr float CONNECTION_WRAP = 1300.0f;
}  // namespace

GameSetupOnlineScript::GameSetupOnlineScript(AppContext& context)
    : GorlakMenuPanel(context, "GameSetupOnline", Menus::GAME_SETUP_ONLINE) {
    FriendlyGameButton = &AddMenuButton(*this, "FriendlyGameButton", Text("FriendlyGame"),
                                        {0, FIRST_BUTTON_Y}, WhenInteractive([this] { StartFriendlyGame(); }),
                                        ButtonStyle::Primary, WIDE_BUTTON_SIZE);
    // The ranked button stays pressable but leads to a message, not to a menu.
    RankedGameButton =
        &AddMenuButton(*this, "RankedGameButton", Text("RankedGame"), {0, FIRST_BUTTON_Y - BUTTON_SPACING},
                       WhenInteractive([this] { Gorlak().ShowInfo("ComingSoon"); }), ButtonStyle::Secondary,
                       WIDE_BUTTON_SIZE);
    RulesButton = &AddMenuButton(*this, "OnlineRulesButton", Text("OnlineRulesButton"),
                                 {0, FIRST_BUTTON_Y - 2 * BUTTON_SPACING},
                                 WhenInteractive([this] { Open(Menus::GAME_ONLINE_RULES); }),
                                 ButtonStyle::Secondary, WIDE_BUTTON_SIZE);
    AddMenuLabel(*this, "FriendlyGameDescription", Text("FriendlyGameDescription"), {0, DESCRIPTION_Y})
        .SetWrapWidth(CONNECTION_WRAP);
    ConnectionLabel =
        &AddMenuLabel(*this, "ConnectionLabel", {}, {0, CONNECTION_Y}, SMALL_FONT_SIZE, TEXT_MUTED);
    ConnectionLabel->SetWrapWidth(CONNECTION_WRAP);
}

void GameSetupOnlineScript::OnNavigatedTo() {
    ShowHeader("OnlineSetupTitle");
    ShowConnection();
    WarnOrAskAboutRules();
}

void GameSetupOnlineScript::WarnOrAskAboutRules() {
    AppContext::Scope active(Context());
    AppContext& context = AppContext::Active();
    KovoPlayer& profile = KovoPlayer::Current(context);
    // The flag is set and saved before the warning appears, so closing the game while it is open
    // does not bring it back at the next visit.
    if (!profile.DidPlayerAlreadyWarnedMultiplayer) {
        profile.DidPlayerAlreadyWarnedMultiplayer = true;
        KovoPlayer::Save(context);
        // The rules the player is about to meet count as seen, so that the next visit does
        // not call them changed.
        RuleSettings::Load(context, true);
        // One message per visit: returning here keeps the question about the rules from following
        // the warning.
        Gorlak().ShowInfo("NewMultiplayerWarning");
        return;
    }
    // The result says whether the rules differ from those last seen; when they do not, nothing is
    // asked.
    if (!RuleSettings::Load(context, true)) return;
    Gorlak().ShowMessage(Text("OnlineRulesWasChanged"), KovoMenuManagerScript::ActionType::YesNo, [this] {
        // The question is closed before the rules screen is opened, so that it does not stay over
        // it.
        Gorlak().HideMessage();
        Open(Menus::GAME_ONLINE_RULES);
    });
}

void GameSetupOnlineScript::StartFriendlyGame() {
    AppContext::Scope active(Context());
    AppContext& context = AppContext::Active();
    context.Get<GameConfiguration>().SetupOnline(GameConfiguration::ONLINE_CASUAL, context.Log());
    // Continuing a saved quick game sets this flag to true; an online game must clear it. Both
    // this and the configuration have to be ready before the loading scene is asked for.
    Session::Current(context).LoadExistingGame = false;
    Gorlak().NavigateTo(Menus::LOADING_SCENE);
}

// The text is a snapshot taken on arrival; it does not follow a host that starts or stops while
// the screen stays open.
void GameSetupOnlineScript::ShowConnection() {
    const room::RoomConnection& connection = Context().Get<room::RoomConnection>();
    std::string text = Texts().GetFormatted("OnlineConnectsTo", {connection.Address()});
    const room::RoomConnection::HostInfo& host = connection.Host();
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "\n" + a string at -O3.
    if (host.running && !host.addresses.empty()) {
        // Each address adds a line of its own, begun by a newline: two addresses give two
        // commands, one below the other, ready to be typed by friends.
        std::string commands;
        for (const std::string& address : host.addresses)
            commands.append("\nzenarch --server ").append(address);
        text.append("\n").append(Texts().GetFormatted("OnlineFriendsJoinWith", {commands}));
    } else if (connection.CanHost()) {
        // Reached when this game could host but is not running a host, or runs one with no address
        // to give.
        text.append("\n").append(Text("OnlineHowToHost"));
    }
    ConnectionLabel->SetText(text);
}

}  // namespace zenarch
