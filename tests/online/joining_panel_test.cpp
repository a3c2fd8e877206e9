/*
 * Takes the online table through joining a room when no service answers, and checks the look and
 * the message that reach the display. A test first prepares the connection (its address or its
 * host starter), then builds a GameManagerOnline on the connection's current service, and only
 * then calls table.Start(), which puts the panel in its loading look. From there a failure comes
 * from a real attempt carried on by context.Tick, from a cause handed straight to
 * OnConnectionFailed, or from the host starter.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/game_configuration.h"
#include "game/game_manager_script.h"
#include "online/game_manager_online.h"
#include "online_table_fixture.h"
#include "platform/app_context.h"
#include "platform/room/room_connection.h"

namespace zenarch::test {
namespace {

class JoiningPanelTest : public ::testing::Test {
protected:
    JoiningPanelTest() {
        context.Texts().SetCurrentLanguage(Localization::ENGLISH);
        context.Get<GameConfiguration>().SetupOnline(GameConfiguration::ONLINE_CASUAL, context.Log());
    }
    // The context comes first because the two references below are taken out of it while the
    // fixture is being built.
    AppContext context{AppPaths{{}, ZENARCH_SOURCE_ASSETS}, 3};
    GameManagerScript& table = context.Get<GameManagerScript>();
    room::RoomConnection& connection = context.Get<room::RoomConnection>();
    RecordingOnlineDisplay display;
};

// Nothing listens on port 1 of this machine: the panel names the address it tried, in words.
TEST_F(JoiningPanelTest, NothingAnsweringAtTheAddressIsSaidWithTheAddress) {
    connection.SetAddress("127.0.0.1:1");
    GameManagerOnline online(table, connection.Service(), &display);
    table.Start();
    EXPECT_EQ(display.look, "loading");
    // Up to 600 frames of 1/30 s give the attempt 20 seconds of game time; the loop stops at the
    // first error, and the ASSERT below catches an attempt that never ended.
    for (int frame = 0; frame < 600 && display.look != "error"; ++frame) context.Tick(1.0 / 30);
    ASSERT_EQ(display.look, "error");
    EXPECT_EQ(display.message,
              "No room service answers at 127.0.0.1:1. Try again, or host the game on this computer.");
    EXPECT_EQ(table.CurrentGameState(), GameState::JOINING_GAME);
}

TEST_F(JoiningPanelTest, EachCauseOfAFailedConnectionHasItsText) {
    GameManagerOnline online(table, connection.Service(), &display);
    table.Start();
    const struct {
        room::DisconnectCause cause;
        std::string message;
    } cases[] = {
        {room::DisconnectCause::ConnectTimeout,
         "No room service answers at 127.0.0.1:7700. Try again, or host the game on this computer."},
        {room::DisconnectCause::ServerOverLimits,
         "The room service sent more than this game accepts: the connection is closed."},
        {room::DisconnectCause::MaxCcuReached, context.Texts().Get("ErrorCheckConnection")},
    };
    for (const auto& c : cases) {
        // One manager takes all the causes in turn, so each message must also replace the one
        // before it.
        online.OnConnectionFailed(c.cause);
        EXPECT_EQ(display.message, c.message) << room::ToString(c.cause);
    }
}

TEST_F(JoiningPanelTest, HostingThatFailsSaysWhy) {
    // A starter reports failure by returning false, and the text it wrote through the pointer ends
    // up behind the panel's own prefix.
    connection.SetHostStarter([](room::RoomConnection::HostInfo&, std::string* error) {
        *error = "port 7700 is taken";
        return false;
    });
    GameManagerOnline online(table, connection.Service(), &display);
    table.Start();
    online.HostClick();
    EXPECT_EQ(display.look, "error");
    EXPECT_EQ(display.message, "Cannot host the game here: port 7700 is taken");
}

// Hosting replaces the connection's service by one to the host: the table follows it and
// joins again from the start.
TEST_F(JoiningPanelTest, HostingMovesTheTableToTheHostsServiceAndJoinsAgain) {
    connection.SetAddress("127.0.0.1:1");
    connection.SetHostStarter([](room::RoomConnection::HostInfo& info, std::string*) {
        info.listenAddress = "127.0.0.1:2";
        return true;
    });
    GameManagerOnline online(table, connection.Service(), &display);
    table.Start();
    online.HostClick();
    // The service is asked for again here: the one given to the constructor is no longer the
    // connection's after HostClick.
    EXPECT_EQ(&online.Service(), &connection.Service());
    EXPECT_EQ(display.look, "loading");
    for (int frame = 0; frame < 600 && display.look != "error"; ++frame) context.Tick(1.0 / 30);
    EXPECT_EQ(display.message,
              "No room service answers at 127.0.0.1:2. Try again, or host the game on this computer.");
}

}  // namespace
}  // namespace zenarch::test
