/*
 * Checks the stored address of the room server on its way from the preferences through Settings to
 * the room connection. Loading has to hand the address to the connection, and an address that
 * cannot be used leaves the default in force without being erased from the store.
 */
#include <gtest/gtest.h>

#include "platform/app_context.h"
#include "platform/room/room_connection.h"
#include "profile/damage_notice.h"
#include "profile/settings.h"

namespace zenarch {
namespace {

class ServerAddressSetting : public ::testing::Test {
protected:
    Settings& Current() { return Settings::Current(context); }
    const std::string& ConnectionAddress() { return context.Get<room::RoomConnection>().Address(); }

    AppContext context{AppPaths{}, 3};
    // Declared after the context, so it is destroyed first and never outlives the app it refers
    // to.
    AppContext::Scope active{context};
};

TEST_F(ServerAddressSetting, DefaultsToTheLocalServerAndReachesTheConnection) {
    Settings::Load(context);
    EXPECT_EQ(Current().ServerAddress, room::RoomConnection::DEFAULT_ADDRESS);
    EXPECT_EQ(ConnectionAddress(), room::RoomConnection::DEFAULT_ADDRESS);
}

TEST_F(ServerAddressSetting, ASavedAddressIsStoredUnderItsKeyAndLoadedBack) {
    Settings::Load(context);
    Current().ServerAddress = "192.168.1.20:7701";
    ASSERT_TRUE(Settings::Save(context));
    EXPECT_EQ(context.Preferences().GetString(Settings::SERVER_ADDRESS_KEY), "192.168.1.20:7701");
    // Another address in memory proves that the following Load brings the saved one back.
    Current().ServerAddress = "127.0.0.1:1";
    Settings::Load(context);
    EXPECT_EQ(Current().ServerAddress, "192.168.1.20:7701");
    EXPECT_EQ(ConnectionAddress(), "192.168.1.20:7701");
}

TEST_F(ServerAddressSetting, AnUnusableStoredAddressKeepsTheDefaultIsReportedAndIsNotOverwritten) {
    context.Preferences().SetInt(Settings::GAME_SPEED_KEY, 1);
    context.Preferences().SetString(Settings::SERVER_ADDRESS_KEY, "example.org:7700");
    Settings::Load(context);
    EXPECT_EQ(Current().ServerAddress, room::RoomConnection::DEFAULT_ADDRESS);
    EXPECT_TRUE(DamageNotice::Current(context).HasUnreadValues());
    // The default is in use now, but saving must not replace the stored text with it.
    ASSERT_TRUE(Settings::Save(context));
    EXPECT_EQ(context.Preferences().GetString(Settings::SERVER_ADDRESS_KEY), "example.org:7700");
}

}  // namespace
}  // namespace zenarch
