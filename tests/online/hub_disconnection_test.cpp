#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/deck.h"
#include "online_table_fixture.h"

namespace zenarch::test {
namespace {

// Four peers on the hub, one of which leaves (its connection cut) or stalls at a chosen
// moment. Every peer still playing, online or offline, must finish its game with every card.
class HubDisconnection : public OnlineTableFixture {
protected:
    static int CardsOf(OnlinePeer& peer) {
        int count = peer.context.Get<Deck>().PlayedCards().Count() + peer.context.Get<Deck>().Cards().Count();
        for (const GorlakPlayerScript* seat : peer.table.Players()) count += seat->Hand.Count();
        return count;
    }
    // While a play is shown, or at any time of an offline trick, every card is in a hand or
    // on the pile (the trick lies on top of it).
    void CheckCards(std::size_t i) {
        OnlinePeer& peer = Peer(i);
        const bool settled = peer.online->CurrentMpState() == MultiPlayerState::Animation ||
                             (peer.table.ContinueGameOffline && !peer.online->IsStopped());
        if (peer.table.CurrentGameState() != GameState::GAME || !settled) return;
        ++cardChecks;
        if (CardsOf(peer) != 52) ADD_FAILURE() << "peer " << i << " holds " << CardsOf(peer) << " cards";
    }
    int GameIndexOf(std::size_t i) { return Peer(i).table.LocalPlayerGameIndex(); }
    void Cut(std::size_t i) { hub.Cut(*Peer(i).client); }
    // Every diagnostic line of every peer from now on (the fixture keeps the last ones).
    void KeepWholeLogs() {
        wholeLogs.resize(peers.size());
        for (std::size_t i = 0; i < peers.size(); ++i)
            Peer(i).context.Log().SetSink([this, i](const std::string& line) {
                wholeLogs[i].push_back(line);
                Peer(i).diagnostics.push_back(line);
                if (Peer(i).diagnostics.size() > 60) Peer(i).diagnostics.pop_front();
            });
    }
    bool Logged(std::size_t i, const std::string& fragment) {
        const auto& lines = wholeLogs.at(i);
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    }
    // Every peer but the `ejected` ones plays on to the end of its game; one that went on
    // offline is moved past each round's scores, as its player would.
    bool FinishEveryGame(const std::set<std::size_t>& ejected = {}) {
        auto over = [&](std::size_t i) {
            return Peer(i).table.IsGameOver() && Peer(i).table.CurrentGameState() == GameState::SCORE;
        };
        return RunUntil(
            [&] {
                bool all = true;
                for (std::size_t i = 0; i < peers.size(); ++i) {
                    if (ejected.count(i)) continue;
                    GameManagerScript& table = Peer(i).table;
                    if (Peer(i).online->HasSwitchedToOffline() &&
                        table.CurrentGameState() == GameState::SCORE && !over(i))
                        table.StartNextRound();
                    CheckCards(i);
                    all = all && over(i);
                }
                return all;
            },
            GAME_FRAMES, "every remaining game ends");
    }
    // The peers still in the room wrote one game.
    void ExpectOneGameAmong(const std::vector<std::size_t>& online) {
        for (const std::size_t i : online)
            EXPECT_EQ(Peer(i).gameLog, Peer(online.front()).gameLog) << "peer " << i;
    }
    // Every round of the peer began with full hands: no exchange lost or made a card.
    void ExpectFullHandsAtEveryRound(std::size_t i) {
        ASSERT_EQ(Peer(i).handSizesAtRoundStart.size(), 5u) << "peer " << i;
        for (const auto& sizes : Peer(i).handSizesAtRoundStart)
            EXPECT_EQ(sizes, (std::vector<int>{13, 13, 13, 13})) << "peer " << i;
    }
    // Every game ends with full hands at every round, and the peers still in the room
    // (`online`) wrote one game.
    void FinishWithNothingLost(const std::vector<std::size_t>& online) {
        ASSERT_TRUE(FinishEveryGame());
        for (std::size_t i = 0; i < peers.size(); ++i) ExpectFullHandsAtEveryRound(i);
        ExpectOneGameAmong(online);
        EXPECT_GT(cardChecks, 0);
    }
    // The peers are seated with a slow link for `slow`, whose calls are then still on their
    // way when it is cut.
    void SeatAndStart(std::size_t slow) {
        ASSERT_TRUE(SeatPeers(4));
        KeepWholeLogs();
        hub.SetDelay(*Peer(slow).client, 0.3);
        ASSERT_TRUE(StartGame());
    }
    int cardChecks = 0;
    std::vector<std::vector<std::string>> wholeLogs;
};

TEST_F(HubDisconnection, APlayerCutWhileHisGiftIsOnItsWayIsGivenForAndExchangesOffline) {
    SeatAndStart(3);
    const int leaver = GameIndexOf(3);
    ASSERT_TRUE(RunUntil(
        [&] {
            return Peer(3).online->CurrentMpState() == MultiPlayerState::SyncExchange &&
                   Master().online->CurrentMpState() == MultiPlayerState::SyncExchange &&
                   !Master().table.PlayerOfGameIndex(leaver).IsReadyToContinue;
        },
        GAME_FRAMES, "the leaver's gift is sent and not yet at the master"));
    Cut(3);
    FinishWithNothingLost({0, 1, 2});
    EXPECT_TRUE(Logged(0, "Exchange instead of disconnected player n°" + std::to_string(leaver)));
    EXPECT_TRUE(Peer(3).table.ContinueGameOffline);
}

TEST_F(HubDisconnection, APlayerCutRightAfterHisPlayIsPlayedByTheMasterAndPlaysOnOffline) {
    SeatAndStart(3);
    const int leaver = GameIndexOf(3);
    ASSERT_TRUE(RunUntil(
        [&] {
            return Master().table.CurrentGameState() == GameState::GAME &&
                   Master().table.CurrentPlayerGameIndex() == leaver &&
                   Master().online->CurrentMpState() == MultiPlayerState::RemoteAction &&
                   Master().online->RPCActions().empty() &&
                   Peer(3).online->CurrentMpState() == MultiPlayerState::RemoteAction;
        },
        GAME_FRAMES, "the leaver's play is sent and not yet at the master"));
    Cut(3);
    FinishWithNothingLost({0, 1, 2});
    EXPECT_TRUE(Logged(0, "Play instead of disconnected player n°" + std::to_string(leaver)));
    EXPECT_TRUE(Peer(3).online->HasSwitchedToOffline());
}

TEST_F(HubDisconnection, TheMasterCutBeforeItsDeckArrivesIsReplacedByANewMasterWhoSendsHis) {
    SeatAndStart(0);
    ASSERT_TRUE(RunUntil(
        [&] {
            for (auto& peer : peers)
                if (peer->online->CurrentMpState() != MultiPlayerState::SyncRoundData ||
                    peer->table.GameScores().size() != 1)
                    return false;
            return true;
        },
        GAME_FRAMES, "every peer waits for the second round's deck"));
    Cut(0);
    FinishWithNothingLost({1, 2, 3});
    EXPECT_TRUE(Logged(1, "I'm the new master"));
}

TEST_F(HubDisconnection, TheMasterCutMidTrickHasItsSeatPlayedByTheNewMaster) {
    SeatAndStart(0);
    ASSERT_TRUE(RunUntil(
        [&] {
            if (Master().table.CurrentGameState() != GameState::GAME ||
                Master().table.CurrentPlayerGameIndex() != 0 ||
                Master().online->CurrentMpState() != MultiPlayerState::RemoteAction)
                return false;
            for (std::size_t i = 1; i < 4; ++i)
                if (Peer(i).online->CurrentMpState() != MultiPlayerState::RemoteAction ||
                    !Peer(i).online->RPCActions().empty())
                    return false;
            return true;
        },
        GAME_FRAMES, "the master's play is sent and at nobody yet"));
    Cut(0);
    FinishWithNothingLost({1, 2, 3});
    EXPECT_TRUE(Logged(1, "Play instead of disconnected player n°0"));
}

TEST_F(HubDisconnection, ALobbyLeaverFreesHisSeatForTheNextJoiner) {
    ASSERT_TRUE(SeatPeers(3));
    const int freed = GameIndexOf(2);
    Cut(2);
    ASSERT_TRUE(RunUntil([&] { return !Master().table.PlayerOfGameIndex(freed).IsHuman(); }, 200,
                         "the master frees the seat"));
    EXPECT_EQ(Master().table.CurrentGameState(), GameState::LOBBY);
    OnlinePeer& joiner = AddPeer();
    joiner.online->Lobby().SetState(LobbyManagerScript::STATE::SETUP);
    joiner.table.Start();
    ASSERT_TRUE(
        RunUntil([&] { return joiner.table.LocalPlayerGameIndex() >= 0; }, 400, "the joiner is seated"));
    EXPECT_EQ(joiner.table.LocalPlayerGameIndex(), freed);
    EXPECT_TRUE(Master().online->DisconnectedPlayerToHandle.empty());
}

// A person who stops answering (his turn timer gone, his own watchdog asleep): the master
// sends him the trick, then ejects him, and the others finish the game without him.
TEST_F(HubDisconnection, AStalledPlayerIsSentTheTrickThenEjected) {
    ASSERT_TRUE(SeatPeers(4, 3));
    for (std::size_t i = 0; i < 3; ++i) {
        Peer(i).online->WaitingTimeSinceLastNetworkEvent = 2.0f;
        Peer(i).online->MaxWaitingTimeSinceLastNetworkEvent = 4.0f;
    }
    Peer(3).online->WaitingTimeSinceLastNetworkEvent = 1000.0f;
    Peer(3).online->MaxWaitingTimeSinceLastNetworkEvent = 2000.0f;
    KeepWholeLogs();
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(RunUntil(
        [&] {
            if (Peer(3).online->CurrentMpState() != MultiPlayerState::LocalAction) return false;
            Peer(3).table.HideHumanPlayTimer();
            return true;
        },
        GAME_FRAMES, "the stalled player's turn"));
    ASSERT_TRUE(RunUntil([&] { return Peer(3).online->IsStopped(); }, 400, "the stalled player is ejected"));
    EXPECT_TRUE(Logged(0, "Send SyncPliData after waiting"));
    EXPECT_TRUE(Logged(0, "Eject player : " + std::to_string(GameIndexOf(3))));
    ASSERT_TRUE(FinishEveryGame({3}));
    ExpectOneGameAmong({0, 1, 2});
    EXPECT_FALSE(Peer(3).table.ContinueGameOffline);
}

// A peer cut the moment it enters a state goes on offline from there to the end of its game
// with every card, and the others finish theirs.
struct LossPoint {
    MultiPlayerState state;
    std::size_t roundsScored;  // 0: in the first round
};

class LossAtEveryState : public HubDisconnection, public ::testing::WithParamInterface<LossPoint> {};

TEST_P(LossAtEveryState, TheCutPeerFinishesOfflineAndTheOthersOnline) {
    SeatAndStart(3);
    const LossPoint point = GetParam();
    ASSERT_TRUE(RunUntil(
        [&] {
            return Peer(3).online->CurrentMpState() == point.state &&
                   Peer(3).table.GameScores().size() == point.roundsScored;
        },
        GAME_FRAMES, std::string("peer 3 enters ") + MultiPlayerStateName(point.state)));
    Cut(3);
    FinishWithNothingLost({0, 1, 2});
    EXPECT_TRUE(Peer(3).online->HasSwitchedToOffline());
    EXPECT_EQ(Peer(3).table.GameScores().size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(States, LossAtEveryState,
                         // States a peer stays in for at least a frame (the others pass within one).
                         ::testing::Values(LossPoint{MultiPlayerState::StartRound, 0},
                                           LossPoint{MultiPlayerState::Animation, 0},
                                           LossPoint{MultiPlayerState::ValidateExchange, 1},
                                           LossPoint{MultiPlayerState::StartRound, 1}),
                         [](const ::testing::TestParamInfo<LossPoint>& info) {
                             return std::string(MultiPlayerStateName(info.param.state)) + "InRound" +
                                    std::to_string(info.param.roundsScored + 1);
                         });

}  // namespace
}  // namespace zenarch::test
