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
    // A full table starts by itself: the lobby's countdown, then the game's start.
    ASSERT_TRUE(RunUntil(
        [&] { return Master().online->Lobby().CurrentState() == LobbyManagerScript::STATE::STARTED; }, 400,
        "the full lobby starts the game"));
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(PlayToTheEnd());
    ExpectOneGameEverywhere();
    for (const auto& peer : peers) EXPECT_EQ(peer->refusals, std::vector<std::string>{}) << peer->Describe();
}

// A person who never touches his cards: his turn timer plays for him, and the game ends.
// His timer shows as a bar during his turns only: never on the score screen.
TEST_F(OnlineGameTest, APersonPlayedByHisTurnTimerStillFinishesTheGame) {
    RecordingOnlineDisplay personsDisplay;
    displayOf = [&](int i) { return i == 3 ? &personsDisplay : nullptr; };
    ASSERT_TRUE(SeatPeers(4, 3));
    ASSERT_TRUE(StartGame());
    int turnFrames = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            const GameState state = Peer(3).table.CurrentGameState();
            const MultiPlayerState mp = Peer(3).online->CurrentMpState();
            if (state == GameState::SCORE) {
                EXPECT_EQ(personsDisplay.timerBar, -1.0f);
            }
            if (state == GameState::GAME && mp == MultiPlayerState::LocalAction &&
                personsDisplay.timerBar >= 0.0f) {
                ++turnFrames;
                EXPECT_LE(personsDisplay.timerBar, 1.0f);
            }
            if (state == GameState::GAME && mp == MultiPlayerState::RemoteAction) {
                EXPECT_EQ(personsDisplay.timerBar, -1.0f);
            }
            return EveryGameOver();
        },
        GAME_FRAMES, "every game ends"));
    EXPECT_GT(turnFrames, 0);
    ExpectOneGameEverywhere();
    EXPECT_GT(Peer(3).table.MultiplayerCardsPlayedByAI(), 0);
}

// A person who picked only part of his gift when his exchange time ran out gives the rest by
// the computer's choice: every hand keeps its size and every peer swaps the same cards.
TEST_F(OnlineGameTest, APartialGiftAtTimeOutIsCompletedByTheComputersChoice) {
    constexpr int person = 3;
    ASSERT_TRUE(SeatPeersWith(4, person, [](OnlinePeer& peer, int i) {
        if (i == person) Settings::Current(peer.context).DebugFastExchange = false;
    }));
    ASSERT_TRUE(StartGame());
    int cut = 0;
    MultiPlayerState last = MultiPlayerState::None;
    ASSERT_TRUE(RunUntil(
        [&] {
            const MultiPlayerState state = Peer(person).online->CurrentMpState();
            GorlakPlayerScript& human = Peer(person).table.HumanPlayerScript();
            if (state == MultiPlayerState::LocalExchange && last != state &&
                human.CardsToExchangeCount >= 2) {
                human.CardsToExchange = human.Hand.GetRange(0, 1);
                ++cut;
            }
            last = state;
            return EveryGameOver();
        },
        GAME_FRAMES, "every game ends"));
    EXPECT_GT(cut, 0);
    ExpectOneGameEverywhere();
}

// Links of different delays: peers see the calls at different moments, in one order.
TEST_F(OnlineGameTest, PeersOnLinksOfDifferentDelaysStillPlayOneGame) {
    ASSERT_TRUE(SeatPeers(4, 3));
    for (std::size_t i = 0; i < peers.size(); ++i)
        hub.SetDelay(*Peer(i).client, 0.1 * static_cast<double>(i), 0.3);
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(PlayToTheEnd());
    ExpectOneGameEverywhere();
}

// A peer out of its room cannot send its turn: it does not wait for the call to come back,
// it takes the path of a lost connection.
TEST_F(OnlineGameTest, ACallTheServiceCannotSendLeadsToTheLostConnectionPath) {
    ASSERT_TRUE(SeatPeers(4));
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(
        RunUntil([&] { return Peer(1).table.CurrentGameState() == GameState::GAME; }, 400, "play begins"));
    Peer(1).client->LeaveRoom();
    ASSERT_TRUE(RunUntil([&] { return Peer(1).client->State() == room::ConnectionState::Disconnected; }, 2000,
                         "the peer that could not send leaves the service"));
    EXPECT_NE(Peer(1).online->CurrentMpState(), MultiPlayerState::RemoteAction);
}

}  // namespace
}  // namespace zenarch::test
