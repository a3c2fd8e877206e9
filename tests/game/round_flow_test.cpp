// The flow of rounds at an offline table: the deal, who leads, the exchange's place in the
// round, pause, restart and the pace after the human goes out.
#include <gtest/gtest.h>

#include "core/deck.h"
#include "game/recording_display.h"
#include "game/table_harness.h"

namespace zenarch {
namespace {

class RoundFlow : public TableHarness {
protected:
    // Built on the schedule of the harness's context, which exists by then because base classes
    // are constructed before members.
    RecordingTableDisplay display{context.Schedule()};
    void SetUp() override { table.AttachDisplay(&display); }
};

// Each row must satisfy players * cardsEach + undealt = 52, as in 5 * 10 + 2.
struct DealCase {
    int players;
    int cardsEach;
    int undealt;
};

class Dealing : public TableHarness, public ::testing::WithParamInterface<DealCase> {};

TEST_P(Dealing, GivesEverySeatTheSameCountAndLeavesTheRestUndealt) {
    const DealCase& c = GetParam();
    Configure(c.players, 5);
    Start();
    for (const GorlakPlayerScript* seat : table.Players()) EXPECT_EQ(seat->Hand.Count(), c.cardsEach);
    // The shared deck keeps what the deal did not hand out, so its count is the remainder.
    EXPECT_EQ(Deck::Cards().Count(), c.undealt);
    // The seat after the dealer got the first card and leads the first trick.
    const int dealer = table.DealerIndex();
    // The modulo wraps the lead round the table: with three players and dealer 2, seat 0 leads.
    EXPECT_EQ(table.CurrentPlayerVisualIndex(), (dealer + 1) % c.players);
    ASSERT_TRUE(RunUntilEvent("\"trick\""));
    EXPECT_NE(FindEvent("\"leader\":" + std::to_string((dealer + 1) % c.players)), -1);
}

INSTANTIATE_TEST_SUITE_P(Players, Dealing,
                         ::testing::Values(DealCase{3, 17, 1}, DealCase{4, 13, 0}, DealCase{5, 10, 2},
                                           DealCase{6, 8, 4}, DealCase{7, 7, 3}));

TEST_F(RoundFlow, TheLastFinisherLeadsTheNextRoundAfterTheExchange) {
    Configure(4, 3);
    Start();
    // Two passes fit a game of three rounds: each needs a round after it to start.
    for (int round = 1; round <= 2; ++round) {
        ASSERT_TRUE(RunUntilState(GameState::END_ROUND));
        // Ranks() lists seats in finishing order, so its back is the last seat out. It is read,
        // like the dealer, before StartNextRound moves the table on.
        const int last = table.Ranks().back();
        const int dealer = table.DealerIndex();
        table.StartNextRound();
        EXPECT_EQ(table.DealerIndex(), (dealer + 1) % 4) << "the deal moves one seat on";
        ASSERT_TRUE(RunUntilState(GameState::CARDS_EXCHANGE));
        // Searching from here keeps the first trick and the exchange of an earlier round from
        // matching.
        const int exchangeAt = static_cast<int>(events.size());
        ASSERT_TRUE(RunUntil([&] { return FindEvent("\"index\":1,\"leader\":", exchangeAt) >= 0; }));
        EXPECT_NE(FindEvent("\"index\":1,\"leader\":" + std::to_string(last), exchangeAt), -1);
        // The run above stopped as soon as the first trick was announced, so an exchange event
        // found now did not wait for later play.
        EXPECT_NE(FindEvent("\"exchange\"", exchangeAt), -1) << "the exchange comes before the first trick";
    }
}

TEST_F(RoundFlow, AGameOfOneRoundEndsAfterItWithNoExchange) {
    Configure(5, 1);
    Start();
    ASSERT_TRUE(RunUntilEvent("game_end"));
    // The fragment has no quotes round it, so any event that mentions an exchange would match.
    EXPECT_EQ(FindEvent("exchange"), -1);
    EXPECT_TRUE(table.IsGameOver());
    EXPECT_TRUE(display.lastScoresEndOfGame);
    table.StartNextRound();  // the end-of-round button is not offered any more: nothing happens
    // Gives a wrongly accepted start time to show itself as an event of round 2.
    Frames(30);
    EXPECT_EQ(FindEvent("\"round\":2"), -1);
}

TEST_F(RoundFlow, ThePauseSheetFreezesTheComputerSeats) {
    Configure(4, 5);
    Start();
    ASSERT_TRUE(RunUntilEvent("\"trick\""));
    Frames(2);
    table.TogglePause();
    EXPECT_TRUE(GameActionTimer::IsGamePaused(context));
    const std::size_t before = events.size();
    // 600 frames, the same span that is run again after the pause ends. The second run must pass
    // the bound the first one kept, which shows that the pause held the seats back and not a
    // stalled table.
    Frames(30 * 20);
    // At most the step already under way lands after the pause began.
    EXPECT_LE(events.size(), before + 2);
    table.TogglePause();
    EXPECT_FALSE(GameActionTimer::IsGamePaused(context));
    Frames(30 * 20);
    EXPECT_GT(events.size(), before + 2);
}

TEST_F(RoundFlow, ARestartEmptiesTheScoresAndStartsAFreshGameWithoutExchange) {
    Configure(4, 5);
    Start();
    ASSERT_TRUE(RunUntilState(GameState::END_ROUND));
    ASSERT_EQ(table.GameScores().size(), 1u);
    table.TogglePause();
    // Taken before the click, so that events sent during the restart itself are searched too.
    const std::size_t restartAt = events.size();
    table.PauseRestartClick();
    EXPECT_TRUE(table.GameScores().empty());
    EXPECT_FALSE(GameActionTimer::IsGamePaused(context));
    ASSERT_TRUE(RunUntilState(GameState::END_ROUND));
    // An exchange here would mean that the new game still used the places of the old one's
    // finished round.
    EXPECT_EQ(FindEvent("exchange", static_cast<int>(restartAt)), -1);
    EXPECT_NE(FindEvent("{\"event\":\"round_end\",\"round\":1", static_cast<int>(restartAt)), -1);
}

TEST_F(RoundFlow, ARestartDropsWhatTheOldGameHadScheduled) {
    Configure(4, 5);
    Start();
    ASSERT_TRUE(RunUntilState(GameState::END_PLI));  // its close is 0.5 s away
    table.PauseRestartClick();
    const int restartAt = static_cast<int>(events.size());
    ASSERT_TRUE(RunUntilState(GameState::END_ROUND));
    // Every trick of the new game follows the close of the one before: a close left over
    // from the old game would start a trick in the middle of another.
    int expectedIndex = 1;
    bool open = false;
    for (int i = restartAt; i < static_cast<int>(events.size()); ++i) {
        const std::string& e = events[static_cast<std::size_t>(i)];
        if (e.find("\"event\":\"trick\"") != std::string::npos) {
            EXPECT_FALSE(open) << "a trick started before the last one closed: " << e;
            // The comma closes the number, so index 1 does not match 10 or 11.
            EXPECT_NE(e.find("\"index\":" + std::to_string(expectedIndex) + ","), std::string::npos) << e;
            ++expectedIndex;
            open = true;
        } else if (e.find("trick_end") != std::string::npos) {
            open = false;
        }
    }
    // The index starts at 1 and grows with each trick, so more than 2 means at least two tricks
    // were seen. With fewer, the order of closes and starts would not have been tested.
    EXPECT_GT(expectedIndex, 2);
}

TEST_F(RoundFlow, OnceTheHumanIsOutTheTablePlaysFasterForTheRestOfTheGame) {
    Configure(4, 5, {true, false, false, false}, Settings::SPEED::FAST, false);
    Start();
    // Seat 0 leads with a single card, so his first play takes him out.
    SetHands({"2C", "5C 9C 10C", "6C 10T 11C", "7C 11T 12C"}, 0);
    ASSERT_NE(table.PlayPliTimer(), nullptr);
    EXPECT_FLOAT_EQ(table.PlayPliTimer()->Duration(), 0.1f);
    // Both conditions are needed: the turn must be his and the table must be in the state where
    // cards are played.
    ASSERT_TRUE(RunUntil(
        [&] { return table.IsLocalHumanPlayerTurn() && table.CurrentGameState() == GameState::GAME; }));
    GorlakPlayerScript& human = table.HumanPlayerScript();
    human.SelectCard(human.Hand[0]);
    EXPECT_NE(FindEvent(Out(0, 0)), -1);
    // Half of the 0.1 measured before he went out.
    EXPECT_FLOAT_EQ(table.PlayPliTimer()->Duration(), 0.05f);
    ASSERT_TRUE(RunUntilState(GameState::END_ROUND));
    table.StartNextRound();
    ASSERT_TRUE(RunUntilState(GameState::CARDS_EXCHANGE));
    EXPECT_FLOAT_EQ(table.PlayPliTimer()->Duration(), 0.05f) << "the faster pace stays with the table";
}

TEST_F(RoundFlow, TheHumanPlaysOnlyInHisTurnOnlyOnceAndOnlyLegally) {
    Configure(4, 5, {false, false, false, false}, Settings::SPEED::FAST, false);
    Start();
    // Seat 1 leads, which makes the selection below come out of turn for seat 0.
    SetHands({"5C 6C 9C", "7C 9T 10C", "8C 11C 12C", "3C 4C 13C"}, 1);
    GorlakPlayerScript& human = table.HumanPlayerScript();
    human.SelectCard(human.Hand[0]);  // not his turn
    EXPECT_EQ(human.Hand.Count(), 3);
    ASSERT_TRUE(RunUntil(
        [&] { return table.IsLocalHumanPlayerTurn() && table.CurrentGameState() == GameState::GAME; }));
    // Seats 1, 2, 3 laid 7, 8 and 13 (or passed): a 5 is weaker than the trick.
    const int before = human.Hand.Count();
    // The refused plays come before the pass, while the turn is still his, so it is the cards that
    // are refused and not the moment.
    human.PlayCards(CardsFromText("5C"));
    EXPECT_EQ(human.Hand.Count(), before) << "a play the trick does not allow is refused";
    human.PlayCards(CardsFromText("2P"));
    EXPECT_EQ(human.Hand.Count(), before) << "a card not held is refused";
    table.HumanPlayerPassClick();
    EXPECT_TRUE(human.Passed);
    // His turn is spent by the first pass; neither a second pass nor a selected card may take
    // anything from his hand.
    table.HumanPlayerPassClick();
    human.SelectCard(human.Hand[0]);
    EXPECT_EQ(human.Hand.Count(), before) << "one action per turn";
}

TEST_F(RoundFlow, TheHumanWhoWasSkippedCannotPassInTheSameTurn) {
    Configure(4, 5, {true, false, false, true}, Settings::SPEED::FAST, false);
    Start();
    // Seats 2 and 3 lay a 7 each, and seat 0 holds 5, 9 and 10. He cannot match the pair and is
    // skipped.
    SetHands({"5C 9C 10C", "3C 4C 13C", "7C 9T 10T", "7T 8C 12C"}, 2);
    Script(2, {"7C"});
    Script(3, {"7T"});
    ASSERT_TRUE(RunUntilEvent(Skip(0)));
    ASSERT_TRUE(table.IsLocalHumanPlayerTurn()) << "the pause after the skip is still running";
    // The turn still points at him, so the click is refused because of the skip and not because
    // another seat is to act.
    table.HumanPlayerPassClick();
    EXPECT_FALSE(table.HumanPlayerScript().Passed) << "a skipped seat is not a passed seat";
    EXPECT_EQ(FindEvent(Pass(0)), -1);
}

TEST_F(RoundFlow, WithAutoPassTheHumanWithoutPlayableCardsPassesAtOnce) {
    Configure(4, 5, {false, false, false, false}, Settings::SPEED::FAST, false);
    Settings::Current().AutoPass = true;
    Settings::Save();
    Start();
    // Seat 0 holds nothing above a 4, so the 13 that tops the second trick leaves him without a
    // playable card.
    SetHands({"3C 3T 4C", "2C 9T 10C", "8C 11C 12C", "5C 6C 13C"}, 1);
    Script(1, {"2C"});
    // The plays for the second trick are scripted once the first has closed.
    ASSERT_TRUE(RunUntilEvent("trick_end"));
    EXPECT_EQ(TurnEvents().front(), Play(1, "2C")) << "a 2 closes the trick before anyone else";
    Script(1, {"9T"});
    Script(2, {"11C"});
    Script(3, {"13C"});
    ASSERT_TRUE(RunUntilEvent(Pass(0)));
}

TEST_F(RoundFlow, AtTheEndOfAnOfflineGameTheHumanIsCreditedHisGain) {
    Configure(3, 5);
    Start();
    while (!table.IsGameOver()) {
        // The assertion also ends the loop if a round never finishes.
        ASSERT_TRUE(RunUntilState(GameState::END_ROUND));
        if (!table.IsGameOver()) table.StartNextRound();
    }
    ASSERT_NE(FindEvent("game_end"), -1);
    const auto winners = table.GetWinners();
    // Seat 0 is the human. He is looked up in the whole list, so a shared first place counts as a
    // win.
    const bool humanWins = std::find(winners.begin(), winners.end(), 0) != winners.end();
    EXPECT_EQ(display.tokenGain, humanWins ? 110 : 30);
}

}  // namespace
}  // namespace zenarch
