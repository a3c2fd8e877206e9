// The card exchange at the table: the roles from the previous round, the computer's and the
// forced gifts, the human's choice through the panel, and the hands after the swap.
#include <gtest/gtest.h>

#include "game/game_save.h"
#include "game/recording_display.h"
#include "game/table_harness.h"
#include "profile/session.h"

namespace zenarch {
namespace {

// Starts each test in the second round, because the exchange needs the places of a finished one.
// The tests then set known hands, run the table to an event or state, and compare the logged gifts
// as exact text.
class ExchangeFlow : public TableHarness {
protected:
    RecordingTableDisplay display{context.Schedule()};

    // A second round at a table of `players` whose first round ended with `ranks` (the
    // place of each game index), entered through the saved game.
    void ResumeAfter(int players, std::vector<std::int32_t> ranks, bool autoPlayHuman = false) {
        Configure(players, 5, {true, false, false, false}, Settings::SPEED::FAST, autoPlayHuman);
        GameSave save;
        RoundScore round;
        round.Ranks = std::move(ranks);
        // One finished round in the save makes the resumed round number 2, the number that Gift
        // writes.
        save.Scores = std::vector<RoundScore>{round};
        save.PlayersCount = players;
        save.DealerIndex = 0;
        save.RoundLimit = 5;
        GameSave::Save(context, save, GameSave::QUICKPLAY_PREFIX);
        // Has to be set before Start, so that the table resumes the save instead of beginning
        // afresh; the score count checked below shows that it did.
        Session::Current().LoadExistingGame = true;
        table.AttachDisplay(&display);
        Start();
        ASSERT_EQ(table.GameScores().size(), 1u);
    }
    std::vector<int> HandSizes() const {
        std::vector<int> sizes;
        for (const GorlakPlayerScript* seat : table.Players()) sizes.push_back(seat->Hand.Count());
        return sizes;
    }
    std::vector<std::string> ExchangeEvents() const {
        std::vector<std::string> found;
        // The quotes belong to the search, so the event's name must match as a whole word.
        for (const std::string& e : events)
            if (e.find("\"exchange\"") != std::string::npos) found.push_back(e);
        return found;
    }
    // Builds the whole log line of one gift, with the cards in the order given: "2P 8C" and "8C
    // 2P" are different gifts here.
    static std::string Gift(int from, int to, const std::string& cards) {
        std::string bytes;
        for (const CardRef& card : CardsFromText(cards)) {
            if (!bytes.empty()) bytes += ',';
            bytes += std::to_string(card->ByteValue());
        }
        return "{\"event\":\"exchange\",\"round\":2,\"from\":" + std::to_string(from) +
               ",\"to\":" + std::to_string(to) + ",\"cards\":[" + bytes + "]}";
    }
};

TEST_F(ExchangeFlow, ComputersGiveLoneCardsAndTheBottomPlacesTheirBestCards) {
    // Game index 1 was ZENARCH, 3 VICE_ZENARCH, 2 VICE_GORLAK, 0 (the human, played by the
    // computer here) GORLAK.
    ResumeAfter(4, {3, 0, 2, 1}, true);
    SetHands({"3C 5C 8C 2P", "4C 6C 6T 9C 9T 9P 13C 13T", "7C 10C 1T 1C", "3T 11C 11T 12C"}, 0);
    const std::vector<int> sizes = HandSizes();
    ASSERT_TRUE(RunUntilEvent("\"trick\""));
    // The bottom places give their strongest cards, strongest first: 2P and 8C, and 1C. Index 1
    // gives its only lone card, 4C, and then has to break its lowest pair with 6C; index 3 gives
    // the lone 3T. In each swap the lower place's gift is logged first.
    EXPECT_EQ(ExchangeEvents(), (std::vector<std::string>{Gift(0, 1, "2P 8C"), Gift(1, 0, "4C 6C"),
                                                          Gift(2, 3, "1C"), Gift(3, 2, "3T")}));
    // Every hand keeps its size (the GORLAK, who leads, has laid his first card already).
    std::vector<int> expected = sizes;
    expected[0] -= table.PliCards().Count();
    EXPECT_EQ(HandSizes(), expected);
    // The received 8C and 2P are sorted into the hand, not added at its end.
    EXPECT_EQ(TextOf(table.PlayerOfGameIndex(1).Hand), "6T 8C 9C 9T 9P 13C 13T 2P");
    EXPECT_NE(FindEvent("\"index\":1,\"leader\":0"), -1) << "the GORLAK plays first";
}

TEST_F(ExchangeFlow, WithThreePlayersOnlyTheEndsSwapAndTheSecretaireSeesNoPanel) {
    // The human at index 0 took place 1, the middle of three, and so neither gives nor receives.
    ResumeAfter(3, {1, 0, 2});
    ASSERT_TRUE(RunUntilState(GameState::CARDS_EXCHANGE));
    const double enteredAt = context.Clock().Time();
    ASSERT_TRUE(RunUntilEvent("\"trick\""));
    // The small margin allows for rounding in the clock's floating-point time.
    EXPECT_GE(context.Clock().Time() - enteredAt, 1.2 - 1e-6) << "play starts after the pause";
    EXPECT_FALSE(display.exchange.shown);
    EXPECT_EQ(ExchangeEvents().size(), 2u);
    EXPECT_EQ(FindEvent("\"from\":0"), -1);
}

TEST_F(ExchangeFlow, TheHumanZenarchChoosesExactlyTwoCardsBeforeHeCanConfirm) {
    ResumeAfter(4, {0, 3, 2, 1});
    SetHands({"3C 5C 8C 9C 2P", "4C 6C 6T 9T 13C", "7C 10C 1T 1C 12C", "3T 11C 11T 12T 12P"}, 1);
    ASSERT_TRUE(RunUntil([&] { return display.exchange.shown; }));
    EXPECT_FALSE(display.exchange.receive);
    EXPECT_EQ(display.exchange.place, 0);
    EXPECT_FALSE(display.exchange.buttonEnabled);
    GorlakPlayerScript& human = table.HumanPlayerScript();
    // Chosen cards stay in the hand until the swap, so the indices below keep pointing at 3C, 5C,
    // 8C, 9C and 2P.
    human.SelectCard(human.Hand[0]);
    EXPECT_FALSE(display.exchange.buttonEnabled);
    display.PressExchangeButton();  // disabled: nothing happens
    EXPECT_TRUE(ExchangeEvents().empty());
    human.SelectCard(human.Hand[1]);
    EXPECT_TRUE(display.exchange.buttonEnabled);
    human.SelectCard(human.Hand[2]);
    EXPECT_EQ(TextOf(human.CardsToExchange), "3C 5C") << "a third card cannot be chosen";
    // A second tap on 5C takes it back, which makes room for 9C below.
    human.SelectCard(human.Hand[1]);
    EXPECT_FALSE(display.exchange.buttonEnabled) << "unchoosing one disables the button again";
    human.SelectCard(human.Hand[3]);
    EXPECT_EQ(TextOf(human.CardsToExchange), "3C 9C");
    display.PressExchangeButton();
    // No gift is logged while the human is still choosing; his confirmation releases all four at
    // once, the forced gift to him first.
    EXPECT_EQ(ExchangeEvents(), (std::vector<std::string>{Gift(1, 0, "13C 9T"), Gift(0, 1, "3C 9C"),
                                                          Gift(2, 3, "1C"), Gift(3, 2, "3T")}));
    // The same panel now shows what was received: 3C and 9C have left the hand, 9T and 13C have
    // come. The next press closes it and lets play begin.
    EXPECT_TRUE(display.exchange.receive);
    EXPECT_EQ(TextOf(human.Hand), "5C 8C 9T 13C 2P");
    display.PressExchangeButton();
    display.PressExchangeButton();  // a second tap starts nothing twice
    EXPECT_FALSE(display.exchange.shown);
    ASSERT_TRUE(RunUntilEvent("\"trick\""));
    // Searching on from just behind the first trick event shows that the double tap did not start
    // a second trick.
    EXPECT_EQ(FindEvent("\"trick\"", FindEvent("\"trick\"") + 1), -1);
}

TEST_F(ExchangeFlow, TheHumanGorlakCannotChangeHisForcedCardsAndConfirmsAtOnce) {
    ResumeAfter(4, {3, 0, 1, 2});
    SetHands({"3C 5C 8C 9C 2P", "4C 6C 6T 9T 13C", "7C 10C 1T 1C 12C", "3T 11C 11T 12T 12P"}, 0);
    ASSERT_TRUE(RunUntil([&] { return display.exchange.shown; }));
    GorlakPlayerScript& human = table.HumanPlayerScript();
    // The two strongest cards are chosen beforehand, so the button is enabled without a tap.
    EXPECT_EQ(TextOf(human.CardsToExchange), "2P 9C");
    EXPECT_TRUE(display.exchange.buttonEnabled);
    human.SelectCard(human.Hand[0]);
    EXPECT_EQ(TextOf(human.CardsToExchange), "2P 9C") << "the GORLAK's taps change nothing";
    display.PressExchangeButton();
    EXPECT_EQ(ExchangeEvents().front(), Gift(0, 1, "2P 9C"));
    // 9T goes rather than 6C: with 4C, 9T and 13C all lone, the pair of 6s can stay whole.
    EXPECT_EQ(ExchangeEvents()[1], Gift(1, 0, "4C 9T"));
    EXPECT_EQ(human.Hand.Count(), 5);
}

}  // namespace
}  // namespace zenarch
