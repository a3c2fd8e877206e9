/*
 * Follows a chat sentence from one peer to the screens of two, over the in-process hub. Each test
 * seats both peers, lets one speak, and steps the table until the sentence has arrived, since
 * nothing travels between frames. What is compared is the whole list a display gathered, so a
 * doubled or misplaced sentence fails as well as a missing one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "online_table_fixture.h"

namespace zenarch::test {
namespace {

class OnlineChatTest : public OnlineTableFixture {
protected:
    OnlineChatTest() {
        // Set before SeatPeers, which asks for each peer's display as it builds the peer. With two
        // displays, a test here can seat at most two peers.
        displayOf = [this](int i) { return &displays[static_cast<std::size_t>(i)]; };
    }
    static bool Has(const std::vector<std::string>& shown, const std::string& entry) {
        return std::find(shown.begin(), shown.end(), entry) != shown.end();
    }
    // Goes round ProcessChat so that the seat named in the call can differ from the sender's own.
    void ForgeChat(int from, int seat, int sentence) {
        const std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(seat),
                                              static_cast<std::uint8_t>(sentence)};
        ASSERT_TRUE(Peer(from).client->Call("SyncChat", room::Target::AllViaServer, {bytes}));
    }
    std::array<RecordingOnlineDisplay, 2> displays;
};

// A sentence shows on the sender's entry, also his own; one in another seat's name shows
// nowhere; and neither counts as progress of the table.
TEST_F(OnlineChatTest, TheLobbyShowsASentenceOnItsSendersEntryOnlyAndChatIsNoProgress) {
    ASSERT_TRUE(SeatPeers(2));
    EXPECT_TRUE(displays[0].chatButtonShown);
    // Past the players' records (sent twice), which are progress.
    for (int frame = 0; frame < 60; ++frame) Step();
    Master().online->TimeSinceLastNetworkEvent = 5.0f;
    Peer(1).online->ProcessChat("Bien joué");
    ForgeChat(1, 0, 4);
    ASSERT_TRUE(RunUntil(
        [&] {
            return Has(displays[0].lobby.chats, "1 Bien joué") && Has(displays[1].lobby.chats, "1 Bien joué");
        },
        20, "the sentence reaches both lobbies"));
    // One more step for the call sent right after the real sentence.
    Step();
    for (const auto& display : displays)
        EXPECT_EQ(display.lobby.chats, std::vector<std::string>{"1 Bien joué"});
    // The wait and the step above last at most 21 * 0.05 = 1.05 s, so a count restarted from zero
    // could not be back at 5.
    EXPECT_GE(Master().online->TimeSinceLastNetworkEvent, 5.0f);
}

TEST_F(OnlineChatTest, InPlayASentenceShowsOnTheSendersSeatButNotOnHisOwnScreen) {
    ASSERT_TRUE(SeatPeers(2));
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(RunUntil(
        [&] {
            return Master().table.CurrentGameState() == GameState::GAME &&
                   Peer(1).table.CurrentGameState() == GameState::GAME;
        },
        200, "both tables play"));
    Peer(1).online->ProcessChat("Oups");
    ASSERT_TRUE(
        RunUntil([&] { return !displays[0].seatChats.empty(); }, 20, "the sentence reaches the master"));
    // The number here is the seat's place on the master's screen, not the game index used by lobby
    // entries.
    EXPECT_EQ(displays[0].seatChats, std::vector<std::string>{"1 Oups"});
    EXPECT_TRUE(displays[1].seatChats.empty());
}

}  // namespace
}  // namespace zenarch::test
