/*
 * Checks the options screen, where controls differ in when they take effect. Speed and card size
 * change the settings on the press, a computer player's name enters them on the next frame, and
 * the switches, the player's own name and the server address wait until the screen is left.
 * Leaving first checks the typed name and address: if one is refused, the screen stays, a message
 * explains, and the waiting values are not stored. The name field also accepts reserved words that
 * switch developer settings.
 */
#include "platform/room/room_connection.h"
#include "ui/menus/options_menu_script.h"
#include "ui/menus_app_fixture.h"

namespace zenarch::testing {
namespace {

using SPEED = Settings::SPEED;
using INTERFACE_SCALE = Settings::INTERFACE_SCALE;

class OptionsTest : public MenuAppTest {
protected:
    void OpenOptions() {
        LaunchOnMainMenu();
        app->TapAndSettle("OptionsButton");
        ASSERT_EQ(app->CurrentPanel(), "Options");
    }
    // Looks the switch up by its element name, so a renamed element breaks the tests that use it.
    menus::MenuToggle& Toggle(const std::string& name) { return app->Find<menus::MenuToggle>(name); }
};

TEST_F(OptionsTest, TheScreenShowsTheStoredSettingsAndNames) {
    OpenOptions();
    EXPECT_EQ(app->Header(), "Options");
    EXPECT_TRUE(Toggle("SoundToggle").IsOn());
    EXPECT_FALSE(Toggle("AutoPassToggle").IsOn());
    EXPECT_EQ(app->Find<scene::Label>("CurrentPlayerNameLabel").Text(), "Zoé");
    // Labels count from 1 and the list from 0, so NameLabel1 shows the name at index 0.
    const auto& names = app->CurrentSettings().GorlakPlayersNames;
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(app->Find<scene::Label>("NameLabel" + std::to_string(i)).Text(),
                  names[static_cast<std::size_t>(i - 1)]);
    EXPECT_EQ(app->Find<menus::MenuButton>("CardSizeButton").Text(), "100%");
}

TEST_F(OptionsTest, TheSpeedCyclesFromMediumThroughFastAndSlowBackToMedium) {
    OpenOptions();
    ASSERT_EQ(app->CurrentSettings().GameSpeed, SPEED::MEDIUM);
    std::vector<SPEED> seen;
    // Three presses make one full round, so the last value is the starting one again. The button
    // then reads "Normal", its text for MEDIUM.
    for (int press = 0; press < 3; ++press) {
        app->TapAndSettle("SpeedButton");
        seen.push_back(app->CurrentSettings().GameSpeed);
    }
    EXPECT_EQ(seen, (std::vector<SPEED>{SPEED::FAST, SPEED::SLOW, SPEED::MEDIUM}));
    EXPECT_EQ(app->Find<menus::MenuButton>("SpeedButton").Text(), "Normal");
}

// The state expected after one press: the setting, the size of the button's icon and its text.
struct ScaleStep {
    INTERFACE_SCALE scale;
    float iconScale;
    const char* text;
};

TEST_F(OptionsTest, TheCardSizeCyclesThroughItsFiveSizesBackToLarge) {
    OpenOptions();
    // The screen starts at LARGE, so the first press gives MEDIUM and the fifth returns to the
    // start. The icon shrinks by 0.2 at a time, and the text is the same scale in percent.
    const std::vector<ScaleStep> steps = {{INTERFACE_SCALE::MEDIUM, 0.8f, "80%"},
                                          {INTERFACE_SCALE::SMALL, 0.6f, "60%"},
                                          {INTERFACE_SCALE::XSMALL, 0.4f, "40%"},
                                          {INTERFACE_SCALE::XXSMALL, 0.2f, "20%"},
                                          {INTERFACE_SCALE::LARGE, 1.0f, "100%"}};
    auto* icon = app->Find<menus::MenuButton>("CardSizeButton").Find<scene::Sprite>("Icon");
    for (const ScaleStep& step : steps) {
        app->TapAndSettle("CardSizeButton");
        EXPECT_EQ(app->CurrentSettings().InterfaceScale, step.scale);
        EXPECT_FLOAT_EQ(icon->Scale().x, step.iconScale);
        EXPECT_EQ(app->Find<menus::MenuButton>("CardSizeButton").Text(), step.text);
    }
}

// The switches move on the screen alone until Back is pressed. Leaving then stores them and
// applies the sound switch at once, which is why the volume is read as well as the stored value.
TEST_F(OptionsTest, LeavingWithAnUnchangedNameStoresTheSwitchesAndMutesTheSound) {
    OpenOptions();
    app->TapAndSettle("SoundToggle");
    app->TapAndSettle("AutoPassToggle");
    EXPECT_EQ(app->StoredInt("Sound"), 1);  // nothing stored before leaving
    app->Back();
    EXPECT_EQ(app->CurrentPanel(), "MainMenu");
    EXPECT_EQ(app->StoredInt("Sound"), 0);
    EXPECT_EQ(app->StoredInt("AutoPass"), 1);
    EXPECT_FLOAT_EQ(app->ctx.Sound().Volume(), 0.0f);
}

TEST_F(OptionsTest, TheExpertSwitchIsStoredOnLeavingAndShownOnReturn) {
    OpenOptions();
    app->TapAndSettle("ExpertLevelToggle");
    EXPECT_FALSE(app->CurrentSettings().ExpertComputerPlayers);  // nothing taken before leaving
    app->Back();
    EXPECT_EQ(app->StoredInt("ExpertComputerPlayers"), 1);
    EXPECT_TRUE(app->CurrentSettings().ExpertComputerPlayers);
    ASSERT_EQ(app->CurrentPanel(), "MainMenu");
    app->TapAndSettle("OptionsButton");
    ASSERT_EQ(app->CurrentPanel(), "Options");
    // The switch is set from the settings when the screen opens again, so this checks the way back
    // as well as the storing.
    EXPECT_TRUE(Toggle("ExpertLevelToggle").IsOn());
}

// The name is checked before anything is stored. A switch that was changed properly must wait
// along with a bad name, or leaving would save half of the screen.
TEST_F(OptionsTest, LeavingWithARefusedNameStoresNothingAndStays) {
    OpenOptions();
    app->TapAndSettle("SoundToggle");
    // The space inside the name is what gets it refused.
    app->Type("CurrentPlayerNameLabel", "Jean Paul");
    app->Back();
    EXPECT_EQ(app->CurrentPanel(), "Options");
    EXPECT_EQ(app->Message(), app->ctx.Texts().Get("InvalidName"));
    EXPECT_EQ(app->StoredInt("Sound"), 1);
    EXPECT_TRUE(app->CurrentSettings().IsSoundEnabled);
    EXPECT_EQ(app->Profile().Name, "Zoé");

    app->Back();  // closes the message; the screen still refuses with the same name
    app->Back();
    EXPECT_EQ(app->CurrentPanel(), "Options");
    // The second Back above was refused and raised the message again, so this one closes it before
    // a new name is typed.
    app->Back();
    app->Type("CurrentPlayerNameLabel", "Léon");
    app->Back();
    EXPECT_EQ(app->CurrentPanel(), "MainMenu");
    EXPECT_EQ(app->ctx.Preferences().GetString("KovoName", ""), "Léon");
    // The switch was tapped once, before the refusals, and its position lasted through them until
    // this exit stored it.
    EXPECT_EQ(app->StoredInt("Sound"), 0);
    EXPECT_EQ(app->Find<scene::Label>("PlayerNameLabel").Text(), "Léon");
}

TEST_F(OptionsTest, TheServerAddressIsCheckedOnLeavingAndAUsableOneReachesTheConnection) {
    OpenOptions();
    EXPECT_EQ(app->Find<scene::Label>("ServerAddressLabel").Text(), room::RoomConnection::DEFAULT_ADDRESS);
    // A host name is refused here; the field wants a numeric address with a port, as typed further
    // down.
    app->Type("ServerAddressLabel", "my.server:7700");
    app->Back();
    EXPECT_EQ(app->CurrentPanel(), "Options");
    EXPECT_EQ(app->Message(), app->ctx.Texts().Get("InvalidServerAddress"));
    // The default is also the fallback of the read, so this holds whether the key is absent or
    // still has the default value.
    EXPECT_EQ(app->ctx.Preferences().GetString("ServerAddress", room::RoomConnection::DEFAULT_ADDRESS),
              room::RoomConnection::DEFAULT_ADDRESS);
    app->Back();  // closes the message
    app->Type("ServerAddressLabel", "192.168.1.20:7701");
    app->Back();
    EXPECT_EQ(app->CurrentPanel(), "MainMenu");
    EXPECT_EQ(app->ctx.Preferences().GetString("ServerAddress", ""), "192.168.1.20:7701");
    // The running connection gets the new address on leaving, with no restart needed.
    EXPECT_EQ(app->ctx.Get<room::RoomConnection>().Address(), "192.168.1.20:7701");
}

// The name enters the settings one frame after typing but reaches storage on leaving. Counting
// differs: NameLabel2 on the screen is index 1 in the list and the key PlayerName1 in storage.
TEST_F(OptionsTest, AComputerPlayersNameIsTakenAsItIsTypedAndStoredOnLeaving) {
    OpenOptions();
    app->Type("NameLabel2", "Rémi");
    app->Frame();
    EXPECT_EQ(app->CurrentSettings().GorlakPlayersNames[1], "Rémi");
    app->Back();
    EXPECT_EQ(app->ctx.Preferences().GetString("PlayerName1", ""), "Rémi");
}

TEST_F(OptionsTest, AnEmptiedComputerNameKeepsTheNameItHad) {
    OpenOptions();
    // A copy, not a reference, because a reference would follow a change and the comparison would
    // then prove nothing.
    const std::string before = app->CurrentSettings().GorlakPlayersNames[0];
    app->Type("NameLabel1", "");
    app->Frame();
    app->Back();
    EXPECT_EQ(app->CurrentSettings().GorlakPlayersNames[0], before);
}

// The field is a pointer to a bool member of Settings, which lets one test body check a different
// setting for each command.
struct CommandCase {
    const char* text;
    bool Settings::*field;
    const char* onMessage;
    const char* offMessage;
};

// OptionsTest is a fixture already, so the parameter comes from the interface class alone.
class DeveloperCommandTest : public OptionsTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(DeveloperCommandTest, AReservedNameSwitchesItsSettingAndIsNotTakenAsAName) {
    OpenOptions();
    const CommandCase& command = GetParam();
    // The same command is entered twice: the first round switches the setting on and expects the
    // "on" message, the second switches it off again.
    for (const char* expected : {command.onMessage, command.offMessage}) {
        app->Type("CurrentPlayerNameLabel", command.text);
        app->Back();
        EXPECT_EQ(app->CurrentPanel(), "Options");
        EXPECT_EQ(app->Message(), expected);
        // The field gets the real name back in place of the command. Without that, the next
        // attempt to leave would run the command again.
        EXPECT_EQ(app->Find<scene::Label>("CurrentPlayerNameLabel").Text(), "Zoé");
        EXPECT_EQ(app->Profile().Name, "Zoé");
        // Compares the pointers, not the texts. The loop copies the pointer from the case, so this
        // is true in the first round and false in the second.
        EXPECT_EQ(app->CurrentSettings().*command.field, expected == command.onMessage);
        // An open message would take the next Back for itself instead of letting the screen be
        // left.
        app->TapAndSettle("SingleButton");
    }
    app->Back();  // with the name restored the screen can be left
    EXPECT_EQ(app->CurrentPanel(), "MainMenu");
}

INSTANTIATE_TEST_SUITE_P(
    Commands, DeveloperCommandTest,
    ::testing::Values(CommandCase{"#logo", &Settings::ShowDisconnectLogo, "Show Disconnect logo activated",
                                  "Show Disconnect logo disactivated"},
                      CommandCase{"#fastplay", &Settings::DebugFastPlay, "Fast Play activated",
                                  "Fast Play desactivated"},
                      CommandCase{"#lobby", &Settings::DebugFastLobby, "Instant lobby activated",
                                  "Instant lobby desactivated"},
                      CommandCase{"#exchange", &Settings::DebugFastExchange, "Fast Exchange activated",
                                  "Fast Exchange desactivated"},
                      CommandCase{"#scores", &Settings::DebugFastScores, "Instant Score activated",
                                  "Instant Score desactivated"}));

// What follows the equals sign is taken as the version. It goes into the session rather than the
// settings.
TEST_F(OptionsTest, TheNetworkConfigurationCommandRedefinesTheVersion) {
    OpenOptions();
    app->Type("CurrentPlayerNameLabel", "#net=1.07");
    app->Back();
    EXPECT_EQ(app->Message(), "Net config redefine in version : 1.07");
    EXPECT_EQ(app->CurrentSession().DebugNetworkConfig, "1.07");
}

TEST_F(OptionsTest, EnterInTheNameFieldChecksTheNameAtOnce) {
    OpenOptions();
    auto& input = app->ctx.Get<scene::InputDispatcher>();
    input.Focus(app->Find<scene::Label>("CurrentPlayerNameLabel"));
    // One backspace removes the whole é, although it is two bytes; cutting a single byte would
    // leave broken text.
    input.TextBackspace();
    input.TextSubmit();  // "Zo" is too short
    app->Settle();
    EXPECT_EQ(app->Message(), app->ctx.Texts().Get("InvalidName"));
    // The name field had the focus, yet Enter goes to the open message first, so the short name is
    // not checked a second time.
    input.TextSubmit();  // Enter again answers the message
    app->Settle();
    EXPECT_FALSE(app->MessageShown());
}

}  // namespace
}  // namespace zenarch::testing

namespace zenarch::testing {
namespace {

// Skipped at run time rather than left out by the preprocessor, so the body is compiled in every
// build. The unnamed namespace is the same one as above within this source, so the fixture is
// still visible.
TEST_F(OptionsTest, InADevelopmentBuildAStateNamePicksTheRehearsedDisconnection) {
    if (!ZENARCH_DEV_BUILD) GTEST_SKIP() << "development builds only";
    OpenOptions();
    // A shortened name is enough: the 12 letters that fit are matched to the full state name of
    // 14, and the message below gives that name in full.
    app->Type("CurrentPlayerNameLabel", "CARDS_EXCHAN");  // CARDS_EXCHANGE, cut to the field's 12
    app->Back();
    EXPECT_EQ(app->Message(), "Disconnection rehearsed at game state CARDS_EXCHANGE");
    // The session keeps the state as its number, while the message names it.
    EXPECT_EQ(app->CurrentSession().DebugDisconnectedGameState, 9);
    EXPECT_EQ(app->Profile().Name, "Zoé");
    EXPECT_EQ(app->CurrentPanel(), "Options");
}

}  // namespace
}  // namespace zenarch::testing

namespace zenarch::testing {
namespace {

// Compares the complete list of 18 stops, so a control added to the screen must be entered here at
// its place. The six settings come first, then the player's name with its avatar, then the four
// computer players in the same pairs, and the server address.
TEST_F(OptionsTest, TheKeyboardWalksTheSettingsColumnThenTheNamesColumn) {
    OpenOptions();
    std::vector<std::string> order;
    // Reads the navigator's list of stops directly; no key is pressed. BackButton comes last and
    // is present because the main menu is there to go back to.
    for (auto* stop : app->Menus().Keyboard().Focusables()) order.push_back(stop->Name());
    const std::vector<std::string> expected = {"SoundToggle",
                                               "AutoPassToggle",
                                               "BugReportToggle",
                                               "SpeedButton",
                                               "CardSizeButton",
                                               "ExpertLevelToggle",
                                               "CurrentPlayerNameLabel",
                                               "PlayerAvatarButton",
                                               "NameLabel1",
                                               "AvatarButton1",
                                               "NameLabel2",
                                               "AvatarButton2",
                                               "NameLabel3",
                                               "AvatarButton3",
                                               "NameLabel4",
                                               "AvatarButton4",
                                               "ServerAddressLabel",
                                               "BackButton"};
    EXPECT_EQ(order, expected);
}

}  // namespace
}  // namespace zenarch::testing
