#include <gtest/gtest.h>

#include "online_table_fixture.h"

namespace zenarch::test {
namespace {

class SeatingTest : public OnlineTableFixture {};

// Two players who arrive together are seated one after the other from the master's queue;
// the seat nobody takes stays the computer's, which the master plays for the whole game.
TEST_F(SeatingTest, TwoJoinsInOneFrameTakeSeatsOneAndTwoAndTheMasterPlaysTheLastSeat) {
    ASSERT_TRUE(SeatPeers(3));
    EXPECT_EQ(Peer(1).table.LocalPlayerGameIndex(), 1);
    EXPECT_EQ(Peer(2).table.LocalPlayerGameIndex(), 2);
    for (auto& peer : peers) {
        for (int g = 0; g < 3; ++g)
            EXPECT_EQ(peer->table.PlayerOfGameIndex(g).NetworkId(), Peer(g).client->LocalActor());
        EXPECT_FALSE(peer->table.PlayerOfGameIndex(3).IsHuman());
    }
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(PlayToTheEnd());
    for (std::size_t i = 1; i < peers.size(); ++i)
        EXPECT_EQ(Peer(i).gameLog, Master().gameLog) << "peer " << i;
}

// Only the master seats players, and a player speaks only for his own seat.
TEST_F(SeatingTest, SeatsAndRecordsFromAnyoneButTheirOwnerAreRefused) {
    ASSERT_TRUE(SeatPeers(3));
    GameData data;
    for (int g = 0; g < 4; ++g) data.Players.push_back(*Peer(1).table.PlayerOfGameIndex(g).PlayerData);
    data.Players[3].NetworkId = Peer(2).client->LocalActor();
    data.TargetPlayerGameIndex = 3;
    const auto seats = Peer(1).client->Codecs().Make(data);
    ASSERT_TRUE(seats);
    ASSERT_TRUE(
        Peer(1).client->Call("SyncGameData", room::Target::Actor, {*seats}, Peer(2).client->LocalActor()));
    GorlakPlayer impostor = *Peer(1).table.PlayerOfGameIndex(2).PlayerData;
    const auto record = Peer(1).client->Codecs().Make(impostor);
    ASSERT_TRUE(record);
    ASSERT_TRUE(Peer(1).client->Call("SyncPlayerData", room::Target::Others, {*record}));
    ASSERT_TRUE(RunUntil([&] { return Peer(2).refusals.size() >= 2 && Master().refusals.size() >= 1; }, 50,
                         "the forged seats and record are refused"));
    EXPECT_EQ(Peer(2).table.LocalPlayerGameIndex(), 2);
    for (auto& peer : peers)
        EXPECT_EQ(peer->table.PlayerOfGameIndex(2).NetworkId(), Peer(2).client->LocalActor());
}

}  // namespace
}  // namespace zenarch::test
