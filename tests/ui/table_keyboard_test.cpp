// The table from the keyboard: every key does what a tap on the same thing does.
#include <gtest/gtest.h>

#include "core/card_text.h"
#include "game/game_save.h"
#include "platform/scene/key_navigation.h"
#include "profile/session.h"
#include "ui/table/table_keyboard_script.h"
#include "ui/table_scene_fixture.h"

namespace zenarch {
namespace {

using Nav = scene::NavigationKey;

class TableKeyboard : public TableSceneTest {
protected:
    // Looked up in the current scene at each call, so a test keeps no pointer from one table to
    // the next.
    TableKeyboardScript& Keyboard() {
        auto* keyboard = Scene().FindDescendant<TableKeyboardScript>("Keyboard");
        EXPECT_NE(keyboard, nullptr);
        return *keyboard;
    }
    // Sends the key through the context's KeyNavigation. The tests read the result as whether the
    // key did anything.
    bool Key(scene::NavigationKey key) { return context.Get<scene::KeyNavigation>().Press(key); }
    // Frames until the human may act (his pass button is up), at most `seconds`.
    bool WaitForHumanTurn(double seconds = 30) {
        // Time is counted as 30 frames a second, so the default 30 seconds is at most 900 frames.
        // The state is checked before a frame is run, so a turn that is already open costs none.
        // The button alone is not enough: it must also be true that no card has been played yet.
        for (int frame = 0; frame < seconds * 30; ++frame) {
            if (Shown(HumanSeat().PassButton()) && !Table().HumanPlayerScript().WasCardPlayed()) return true;
            Frames(1);
        }
        return false;
    }
    // The human's first turn with cards he may lay; he passes the turns before it.
    bool WaitForHumanTurnWithCards() {
        // The passes are real moves, so the game goes on while this looks for a turn. It gives up
        // after 20 turns, or as soon as one wait runs out.
        for (int turn = 0; turn < 20; ++turn) {
            if (!WaitForHumanTurn()) return false;
            if (!Usable().empty()) return true;
            Tap(*HumanSeat().PassButton());
            Frames(1);
        }
        return false;
    }
    // Keeps the order of the hand, so the front and back of the result are the two ends where the
    // arrows must stop.
    std::vector<CardScript*> Usable() {
        std::vector<CardScript*> usable;
        for (CardScript* card : Hand().HandCardsTransforms())
            if (card->IsUsable()) usable.push_back(card);
        return usable;
    }
};

TEST_F(TableKeyboard, ArrowsMoveTheHighlightOverTheTappableCardsOnlyAndStopAtTheEnds) {
    OpenTable(4, 5);
    ASSERT_TRUE(WaitForHumanTurnWithCards());
    const std::vector<CardScript*> usable = Usable();
    ASSERT_FALSE(usable.empty());
    EXPECT_EQ(Keyboard().Highlighted(), nullptr) << "no highlight until a key asks for one";
    Key(Nav::Right);
    EXPECT_EQ(Keyboard().Highlighted(), usable.front());
    EXPECT_TRUE(usable.front()->IsHighlighted());
    // More presses than needed, to show that the highlight stops and does not wrap round. With 5
    // usable cards the first is already highlighted: 4 of the 7 presses reach the last card and 3
    // are spent there.
    for (std::size_t i = 0; i < usable.size() + 2; ++i) Key(Nav::Right);
    EXPECT_EQ(Keyboard().Highlighted(), usable.back());
    EXPECT_FALSE(usable.front()->IsHighlighted()) << "one highlight at a time";
    for (std::size_t i = 0; i < usable.size() + 2; ++i) Key(Nav::Left);
    EXPECT_EQ(Keyboard().Highlighted(), usable.front());
    for (CardScript* card : Hand().HandCardsTransforms())
        EXPECT_FALSE(!card->IsUsable() && card->IsHighlighted()) << "masked cards are skipped";
}

TEST_F(TableKeyboard, EnterPlaysTheHighlightedCardAsATapWould) {
    OpenTable(4, 5);
    ASSERT_TRUE(WaitForHumanTurnWithCards());
    Key(Nav::Right);
    // Taken before Enter is pressed, since the highlight may be gone once the card is laid.
    const CardRef card = Keyboard().Highlighted()->CardData();
    const int before = Table().HumanPlayerScript().Hand.Count();
    Key(Nav::Activate);
    Frames(2);
    // IndexOfEqual gives a negative index when the hand no longer holds the card.
    const bool played = Table().HumanPlayerScript().Hand.IndexOfEqual(card) < 0;
    const bool choosing = HumanSeat().MultiCardsPanel()->IsShown();
    EXPECT_TRUE(played || choosing) << "the card was laid, or its count is asked for";
    // Only tested when the card was laid; while the count is being asked for, the hand may still
    // be whole.
    EXPECT_TRUE(!played || Table().HumanPlayerScript().Hand.Count() < before);
}

TEST_F(TableKeyboard, SpacePassesOnlyWhileThePassButtonIsUp) {
    OpenTable(4, 5);
    EXPECT_FALSE(Key(Nav::Space)) << "no pass button during the deal";
    ASSERT_TRUE(WaitForHumanTurn());
    EXPECT_TRUE(Key(Nav::Space));
    EXPECT_TRUE(Table().HumanPlayerScript().Passed);
}

TEST_F(TableKeyboard, DigitsAnswerTheMultiCardChoiceWithTheCountTheyName) {
    OpenTable(4, 5);
    MultiCardsSelectionPanelScript& panel = *HumanSeat().MultiCardsPanel();
    std::vector<int> answers;
    // The panel is set up directly, without waiting for a turn, with three cards on offer: 2 is a
    // possible answer and 4 is not. The callback keeps a reference to `answers`, which is declared
    // before it and stays alive for the whole test.
    panel.Setup(Card::SEPT, 3, [&answers](std::int32_t, int count) { answers.push_back(count); });
    Key(Nav::Number4);  // not offered: nothing
    Key(Nav::Number2);
    EXPECT_EQ(answers, std::vector<int>{2});
    panel.Hide();
    Key(Nav::Number1);
    EXPECT_EQ(answers, std::vector<int>{2}) << "a hidden panel answers nothing";
}

TEST_F(TableKeyboard, EnterConfirmsTheExchangeOnlyOnceItsButtonCanBePressed) {
    GameSave save;
    RoundScore round;
    round.Ranks = {0, 2, 3, 1};  // the human first out: he gives two cards of his choice
    save.Scores = std::vector<RoundScore>{round};
    save.PlayersCount = 4;
    save.DealerIndex = 1;
    save.RoundLimit = 5;
    // The save and the LoadExistingGame flag must both be in place before OpenTable, which then
    // continues from this round's ranks and reaches the exchange.
    GameSave::Save(context, save, GameSave::QUICKPLAY_PREFIX);
    Session::Current().LoadExistingGame = true;
    OpenTable(4, 5);
    CardExchangePanelScript& panel = Scene().ExchangePanel();
    // Waits at most 150 frames, 5 seconds, for the exchange to open.
    for (int frame = 0; frame < 30 * 5 && !panel.IsShown(); ++frame) Frames(1);
    ASSERT_TRUE(panel.IsShown());
    Key(Nav::Right);
    Key(Nav::Up);  // chooses the highlighted card
    Frames(1);
    EXPECT_EQ(Table().HumanPlayerScript().CardsToExchange.Count(), 1);
    Key(Nav::Activate);  // the button cannot be pressed yet: Enter chooses the highlighted card
    Frames(1);
    EXPECT_EQ(Table().HumanPlayerScript().CardsToExchange.Count(), 0) << "it was chosen; a tap unchooses it";
    // The count stands at 0 here: Up chooses the highlighted card again, Right moves to the next
    // one and Up chooses that, which makes the two cards the button waits for.
    Key(Nav::Up);
    Key(Nav::Right);
    Key(Nav::Up);
    Frames(1);
    ASSERT_EQ(Table().HumanPlayerScript().CardsToExchange.Count(), 2);
    ASSERT_TRUE(panel.ValidateButton().Interactable());
    // A copy, because the player's own list may change once the exchange is confirmed.
    const CardList chosen = Table().HumanPlayerScript().CardsToExchange;
    Key(Nav::Activate);
    for (const CardRef& card : chosen)
        EXPECT_LT(Table().HumanPlayerScript().Hand.IndexOfEqual(card), 0) << "the chosen cards are given";
}

TEST_F(TableKeyboard, WhileThePauseSheetIsOpenTheKeysDoNothing) {
    OpenTable(4, 5);
    ASSERT_TRUE(WaitForHumanTurn());
    // The human's turn is open at this point, so Right and Space would both have something to act
    // on if the sheet did not hold them back.
    Tap(Scene().PausePanel().PauseButtonObject());
    EXPECT_FALSE(Key(Nav::Right));
    EXPECT_FALSE(Key(Nav::Space));
    EXPECT_EQ(Keyboard().Highlighted(), nullptr);
    EXPECT_FALSE(Table().HumanPlayerScript().Passed);
}

TEST_F(TableKeyboard, EnterContinuesFromTheScoresOfARound) {
    Settings::Current().DebugFastPlay = true;  // the computer plays the human's seat too
    OpenTable(4, 5);
    ScoreTotalScript& scores = Scene().ScorePanel();
    // A whole round has to be played out first, so the limit is 3600 frames, 120 seconds.
    for (int frame = 0; frame < 30 * 120 && !scores.IsShown(); ++frame) Frames(1);
    ASSERT_TRUE(scores.IsShown());
    Key(Nav::Activate);
    EXPECT_FALSE(scores.IsShown());
    EXPECT_EQ(Table().GameScores().size(), 1u);
    Key(Nav::Activate);  // pressed again while the panel closes: no second round is started
    Frames(30);
    EXPECT_EQ(Table().GameScores().size(), 1u);
}

}  // namespace
}  // namespace zenarch
