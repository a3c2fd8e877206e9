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

// A newcomer's record may reach a client before the client has heard where the master put
// him: a claim on another seat (here the computer's) is refused all the same.
TEST_F(SeatingTest, ANewcomerCannotClaimASeatTheMasterDidNotGiveHim) {
    ASSERT_TRUE(SeatPeers(2));
    OnlinePeer& newcomer = AddPeer();
    // His link is slow: what he sends now reaches the others before his own record can.
    hub.SetDelay(*newcomer.client, 0.5);
    newcomer.online->Lobby().SetState(LobbyManagerScript::STATE::SETUP);
    newcomer.table.Start();
    // The master has seated him and sent him his seat; he has not read it yet.
    ASSERT_TRUE(RunUntil([&] { return Master().table.PlayerOfGameIndex(2).IsHuman(); }, 400,
                         "the master seats the newcomer"));
    GorlakPlayer claim = *Peer(1).table.PlayerOfGameIndex(3).PlayerData;
    claim.GameIndex = 3;
    claim.IsHuman = true;
    const auto record = newcomer.client->Codecs().Make(claim);
    ASSERT_TRUE(record);
    ASSERT_TRUE(newcomer.client->Call("SyncPlayerData", room::Target::Others, {*record}));
    // Checked on every frame: a claim taken for a moment would already have shown a wrong
    // player in the lobby and let his calls for that seat through.
    bool claimTaken = false;
    const auto watch = [&] {
        for (std::size_t i = 0; i < 2; ++i) claimTaken |= Peer(i).table.PlayerOfGameIndex(3).IsHuman();
    };
    ASSERT_TRUE(RunUntil(
        [&] {
            watch();
            return !Peer(1).refusals.empty() && !Master().refusals.empty();
        },
        100, "the claim is refused"));
    ASSERT_TRUE(RunUntil(
        [&] {
            watch();
            return Peer(1).table.PlayerOfGameIndex(2).IsHuman();
        },
        400, "the newcomer's own record arrives"));
    EXPECT_FALSE(claimTaken);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(Peer(i).table.PlayerOfGameIndex(3).IsHuman()) << "peer " << i;
        EXPECT_EQ(Peer(i).table.PlayerOfGameIndex(2).NetworkId(), newcomer.client->LocalActor())
            << "peer " << i;
    }
}

}  // namespace
}  // namespace zenarch::test
