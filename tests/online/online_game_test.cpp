#include <gtest/gtest.h>

#include <algorithm>

#include "online_table_fixture.h"

namespace zenarch::test {
namespace {

class OnlineGameTest : public OnlineTableFixture {
protected:
    // Every peer wrote the same game, event for event, and every round but the first began
    // with hands of the size they were dealt (an exchange gives as many cards as it takes).
    void ExpectOneGameEverywhere() {
        const OnlinePeer& master = Master();
        ASSERT_FALSE(master.gameLog.empty());
        for (std::size_t i = 1; i < peers.size(); ++i) {
            const auto& log = Peer(i).gameLog;
            const auto first =
                std::mismatch(log.begin(), log.end(), master.gameLog.begin(), master.gameLog.end());
            EXPECT_TRUE(first.first == log.end() && first.second == master.gameLog.end())
                << "peer " << i << " differs at line " << (first.first - log.begin()) << ":\n  "
                << (first.first == log.end() ? "(end)" : *first.first) << "\nmaster:\n  "
                << (first.second == master.gameLog.end() ? "(end)" : *first.second);
        }
        for (const auto& peer : peers) {
            ASSERT_EQ(peer->handSizesAtRoundStart.size(), 5u);
            for (const auto& sizes : peer->handSizesAtRoundStart)
                EXPECT_EQ(sizes, (std::vector<int>{13, 13, 13, 13}));
        }
    }
};

TEST_F(OnlineGameTest, FourBotsPlayAWholeFriendlyGameAndWriteTheSameLog) {
    ASSERT_TRUE(SeatPeers(4));
    for (int g = 0; g < 4; ++g) EXPECT_TRUE(Master().table.PlayerOfGameIndex(g).IsHuman());
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(PlayToTheEnd());
    ExpectOneGameEverywhere();
    for (const auto& peer : peers) EXPECT_EQ(peer->refusals, std::vector<std::string>{}) << peer->Describe();
}

// A person who never touches his cards: his turn timer plays for him, and the game ends.
TEST_F(OnlineGameTest, APersonPlayedByHisTurnTimerStillFinishesTheGame) {
    ASSERT_TRUE(SeatPeers(4, 3));
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(PlayToTheEnd());
    ExpectOneGameEverywhere();
    EXPECT_GT(Peer(3).table.MultiplayerCardsPlayedByAI(), 0);
}

}  // namespace
}  // namespace zenarch::test
