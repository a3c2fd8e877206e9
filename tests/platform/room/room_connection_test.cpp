/*
 * Checks which server address a RoomConnection settles on and how it starts a host. AddressProblem
 * judges the text by itself, an empty answer meaning usable; the other tests build a connection on
 * a fresh AppContext and follow Address as a setting, an override for the run or a host changes
 * it.
 */
#include <gtest/gtest.h>

#include "platform/app_context.h"
#include "platform/room/room_connection.h"

namespace zenarch::room {
namespace {

struct AddressCase {
    const char* address;
    bool usable;
};

TEST(RoomConnection, AddressesAreHostAndPortWithoutANameToLookUp) {
    // Ports 1 and 65535 pass while 0 and 65536 fail, which pins both ends of the range.
    const AddressCase cases[] = {
        {"127.0.0.1:7700", true},
        {"192.168.1.20:1", true},
        {"localhost:65535", true},
        {"[::1]:7700", true},
        {"127.0.0.1", false},
        {"127.0.0.1:", false},
        {":7700", false},
        {"127.0.0.1:0", false},
        {"127.0.0.1:65536", false},
        {"127.0.0.1:77a0", false},
        {"example.org:7700", false},
        {"", false},
        {"127.0.0.1:7700; rm", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoomConnection::AddressProblem(c.address).empty(), c.usable) << c.address;
}

TEST(RoomConnection, TheRunsAddressWinsOverTheSettingAndABadOneIsRefused) {
    AppContext context{AppPaths{}, 1};
    RoomConnection connection(context);
    EXPECT_EQ(connection.Address(), RoomConnection::DEFAULT_ADDRESS);
    EXPECT_TRUE(connection.SetAddress("10.0.0.2:7000"));
    // Refused for lack of a port, and the address accepted before it stays in force.
    EXPECT_FALSE(connection.SetAddress("nowhere"));
    EXPECT_EQ(connection.Address(), "10.0.0.2:7000");
    EXPECT_TRUE(connection.SetAddressForThisRun("10.0.0.3:7001"));
    // Accepted, yet Address goes on showing the run's own address.
    EXPECT_TRUE(connection.SetAddress("10.0.0.4:7002"));
    EXPECT_EQ(connection.Address(), "10.0.0.3:7001");
}

TEST(RoomConnection, HostingPointsTheKeptServiceAtTheHost) {
    AppContext context{AppPaths{}, 1};
    RoomConnection connection(context);
    std::string error;
    // Without a starter, StartHost fails and says why.
    EXPECT_FALSE(connection.StartHost(&error));
    EXPECT_FALSE(error.empty());
    // Kept to show at the end that hosting did not replace the service object, so references to it
    // stay good.
    RoomService* service = &connection.Service();
    int starts = 0;
    connection.SetHostStarter([&starts](RoomConnection::HostInfo& info, std::string*) {
        ++starts;
        info.listenAddress = "127.0.0.1:7811";
        info.addresses = {"192.168.1.20:7811"};
        return true;
    });
    EXPECT_TRUE(connection.StartHost(&error));
    // A second call succeeds without running the starter again.
    EXPECT_TRUE(connection.StartHost(&error));
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(connection.Host().running);
    EXPECT_EQ(connection.Address(), "127.0.0.1:7811");
    EXPECT_EQ(&connection.Service(), service);
}

}  // namespace
}  // namespace zenarch::room
