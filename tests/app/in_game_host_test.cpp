/*
 * Runs a hosted room service and two TCP clients inside one AppContext, so that a single loop of
 * ticks moves both sides. Frames alternates short sleeps with ticks until a condition holds, which
 * each network step needs before the next may begin. The second test starts two hosts on the same
 * port and checks that the later one names the port in its error and does not run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/in_game_host.h"
#include "platform/app_context.h"
#include "platform/room/room_client.h"
#include "platform/room/tcp_transport.h"

namespace zenarch::app {
namespace {

std::unique_ptr<room::RoomClient> ClientOf(const std::string& address) {
    return std::make_unique<room::RoomClient>(
        [address](const room::ServiceSettings&) { return std::make_unique<room::TcpTransport>(address); },
        nullptr, nullptr);
}

// Frames of real time until `done`, at most a few seconds.
template <class Done>
bool Frames(AppContext& context, Done done) {
    // At most 300 rounds of 10 ms, about 3 seconds; a condition that already holds costs no sleep.
    for (int frame = 0; frame < 300 && !done(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        context.Tick(0.01);
    }
    // Asked once more, so a condition met by the very last tick still counts.
    return done();
}

TEST(InGameHost, TheFramesRoomServiceStepServesTheClientsOfTheHostedRoomService) {
    AppContext context{AppPaths{}, 1};
    InGameHost host;
    room::RoomConnection::HostInfo info;
    std::string error;
    // Port 0 lets the system pick a free port, so the checks below read the real one from
    // host.Port().
    ASSERT_TRUE(host.Start(context, 0, info, &error)) << error;
    EXPECT_EQ(info.listenAddress, "127.0.0.1:" + std::to_string(host.Port()));
    for (const std::string& address : info.addresses) {
        EXPECT_EQ(address.rfind("127.", 0), std::string::npos) << address;
        EXPECT_NE(address.find(":" + std::to_string(host.Port())), std::string::npos) << address;
    }
    auto first = ClientOf(info.listenAddress);
    auto second = ClientOf(info.listenAddress);
    first->AttachTo(context);
    second->AttachTo(context);
    first->Connect("1.03");
    second->Connect("1.03");
    room::RoomOptions options;
    options.maxPlayers = 4;
    options.open = options.visible = true;
    ASSERT_TRUE(Frames(context, [&] { return first->IsConnected() && second->IsConnected(); }));
    first->JoinRandomRoom({}, 4, &options);
    // The first client must be in its room before the second asks, so that there is a room with a
    // free place to find.
    ASSERT_TRUE(Frames(context, [&] { return first->State() == room::ConnectionState::InRoom; }));
    second->JoinRandomRoom({}, 4, &options);
    ASSERT_TRUE(Frames(
        context, [&] { return second->Room().actors.size() == 2 && first->Room().actors.size() == 2; }));

    host.Stop();
    EXPECT_FALSE(host.Running());
    // The clients notice the closed connection during later ticks, not inside Stop.
    EXPECT_TRUE(Frames(context, [&] { return !first->IsConnected() && !second->IsConnected(); }));
}

TEST(InGameHost, APortInUseIsRefusedWithItsCause) {
    AppContext context{AppPaths{}, 1};
    InGameHost first;
    InGameHost second;
    room::RoomConnection::HostInfo info;
    std::string error;
    ASSERT_TRUE(first.Start(context, 0, info, &error));
    EXPECT_FALSE(second.Start(context, first.Port(), info, &error));
    EXPECT_NE(error.find(std::to_string(first.Port())), std::string::npos) << error;
    EXPECT_FALSE(second.Running());
}

}  // namespace
}  // namespace zenarch::app
