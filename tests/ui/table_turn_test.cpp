// What the human sees of his turn on the table scene: the pass button and the brightness of
// his hand follow the true turn through play, pass and restart; his seat glows and says so
// when the turn comes; a grey card answers a press with a shake and plays nothing; the play
// to beat is labelled, the plays beneath it grey; the launch's speed holds.
#include <gtest/gtest.h>

#include "core/rules.h"
#include "core/trick_rules.h"
#include "game/table_pacing.h"
#include "ui/table/human_turn_script.h"
#include "ui/table/table_launch.h"
#include "ui/table_scene_fixture.h"

namespace zenarch {
namespace {

class TableTurn : public TableSceneTest {
protected:
    // The human's turn as the rules have it, read from the seat and the trick, not from
    // what the scene shows.
    bool HumansTurnToAct() {
        // Visual index 0 is the human's seat. The turn stays on him for a while after he has
        // played, passed or been skipped, so the index alone does not tell whether he can still
        // act; the other conditions close that gap.
        const GorlakPlayerScript& human = Table().HumanPlayerScript();
        return Table().CurrentGameState() == GameState::GAME && Table().CurrentPlayerVisualIndex() == 0 &&
               !human.WasCardPlayed() && !human.Passed && !human.IsEmpty() &&
               !Table().TurnWasAlreadyJumped() && !human.IsJumped();
    }
    // The condition is tested before any frame runs, so a state that already holds costs no time,
    // and once more after the last frame. The default of 1800 frames is 60 s.
    bool FramesUntil(const std::function<bool()>& done, int most = 30 * 60) {
        for (int frame = 0; frame < most; ++frame) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    bool UntilHumansTurn() {
        // Waits for the rules and the scene to agree, since the tests go on to press the pass
        // button or a card straight away.
        return FramesUntil([this] { return HumansTurnToAct() && Shown(HumanSeat().PassButton()); });
    }
    int UsableCount() {
        int usable = 0;
        for (CardScript* card : Hand().HandCardsTransforms()) usable += card->IsUsable() ? 1 : 0;
        return usable;
    }
    // Gives null when the whole hand is grey, so callers must check before they tap.
    CardScript* FirstUsable() {
        for (CardScript* card : Hand().HandCardsTransforms())
            if (card->IsUsable()) return card;
        return nullptr;
    }
    // Every frame for `frames`: the pass button is up exactly while the turn is his to act.
    void ExpectPassButtonFollowsTheTurn(int frames, const char* when) {
        for (int frame = 0; frame < frames; ++frame) {
            Frames(1);
            // Both directions are checked: a button that lingers fails as much as one that comes
            // late. A failed ASSERT leaves this helper only, and the calling test goes on with its
            // next statement.
            ASSERT_EQ(Shown(HumanSeat().PassButton()), HumansTurnToAct()) << when << ", frame " << frame;
        }
    }
};

TEST_F(TableTurn, AfterAPlayThePassButtonGoesAndTheHandGreysAtOnce) {
    OpenTable(4, 5, Settings::SPEED::SLOW);
    ASSERT_TRUE(UntilHumansTurn());
    CardScript* card = FirstUsable();
    ASSERT_NE(card, nullptr);
    TapCard(*card);
    // When he holds several cards of that value the tap opens the count panel instead of playing;
    // button 0 then lays a single card.
    if (HumanSeat().MultiCardsPanel()->IsShown()) Tap(HumanSeat().MultiCardsPanel()->MultiCardsButton(0));
    // No frame has run since the tap, so the play must be registered by the press itself and not
    // by a later update.
    ASSERT_TRUE(Table().HumanPlayerScript().WasCardPlayed());
    Frames(1);
    EXPECT_FALSE(Shown(HumanSeat().PassButton())) << "his play is made: nothing left to pass";
    EXPECT_EQ(UsableCount(), 0) << "the hand is grey while his cards fly and the next seat thinks";
    // Four seconds at the slow speed, long enough for a display that is refreshed later to bring
    // the button back by mistake.
    ExpectPassButtonFollowsTheTurn(30 * 4, "after a play");
}

TEST_F(TableTurn, AfterAPassThePassButtonGoesAtOnce) {
    OpenTable(4, 5, Settings::SPEED::SLOW);
    ASSERT_TRUE(UntilHumansTurn());
    // Checked after one frame, as with a play: the pass must clear both the button and the bright
    // cards without waiting for the next seat.
    Tap(*HumanSeat().PassButton());
    Frames(1);
    EXPECT_FALSE(Shown(HumanSeat().PassButton()));
    EXPECT_EQ(UsableCount(), 0);
    ExpectPassButtonFollowsTheTurn(30 * 4, "after a pass");
}

// The two seats before the human lay one card each of a value he does not hold: the skip
// rule passes his turn over, and no pass button shows while the banner says so.
TEST_F(TableTurn, ASkippedTurnShowsNoPassButton) {
    // Both rules are needed: the first lets a seat answer with an equal card, the second turns two
    // equal cards in a row into a skip. They are set before the table opens.
    Settings::Current().AllowToPlayEqualCard = true;
    Settings::Current().AllowJumpTurnIf2CardsSameValue = true;
    // Plays for the computer seats so that a skip is bound to land on the human. Seat 2 looks for
    // a value he lacks and seat 3 holds, say a nine; seat 3 answers with its own nine, and the
    // human, next in turn, is passed over. Where that does not fit, a seat leads its first
    // playable card or passes.
    Table().SetTurnChooser([this](GorlakPlayerScript& seat) -> CardList {
        const GorlakPlayerScript& human = Table().HumanPlayerScript();
        const GorlakPlayerScript& third = Table().PlayerAt(3);
        const CardList playable = TrickRules::PlayableCards(seat.Hand, Table().CurrentPliView(),
                                                            Rules::Current(), Table().SeatCardOrder());
        // True for a trick of single cards and also before a lead, when the count is still 0;
        // pairs and larger plays cannot set up this skip.
        const bool single = Table().CurrentPliCardToPlayCount() <= 1;
        for (const CardRef& card : playable) {
            const std::int32_t value = card->CardValue();
            const bool humanLacks = human.Hand.ValueCount(value) == 0;
            if (single && &seat == &Table().PlayerAt(2) && humanLacks && third.Hand.ValueCount(value) > 0)
                return CardList{card};
            // The pile is tested for cards before Last is read, as seat 3 may itself be leading.
            if (single && &seat == &third && !Table().PliCards().IsEmpty() &&
                Table().PliCards().Last()->CardValue() == value)
                return CardList{card};
        }
        // A lead must put something down, or the trick would not get going; the empty list
        // returned after this means a pass.
        if (Table().PliCards().IsEmpty() && !playable.IsEmpty()) return CardList{playable[0]};
        return {};
    });
    OpenTable(4, 20, Settings::SPEED::SLOW);
    bool skipped = false;
    for (int frame = 0; frame < 30 * 60 * 3 && !skipped; ++frame) {
        // The human passes his ordinary turns, so that new tricks keep coming until one holds the
        // skip. The search may take three minutes of table time.
        if (HumansTurnToAct() && Shown(HumanSeat().PassButton())) Tap(*HumanSeat().PassButton());
        Frames(1);
        // The frame on which the turn stands at his seat but is marked as jumped; this is where a
        // button driven by the seat index alone would wrongly show.
        skipped = Table().CurrentPlayerVisualIndex() == 0 && Table().HumanPlayerScript().IsJumped();
        ASSERT_EQ(Shown(HumanSeat().PassButton()), HumansTurnToAct()) << "frame " << frame;
    }
    ASSERT_TRUE(skipped) << "no skip came to the human";
    EXPECT_NE(Scene().GameStatus().Text().find("skipped"), std::string::npos) << Scene().GameStatus().Text();
    ExpectPassButtonFollowsTheTurn(30 * 3, "through a skip");
}

TEST_F(TableTurn, ARestartAtHisTurnLeavesNoPassButtonThroughTheDeal) {
    OpenTable(4, 5, Settings::SPEED::SLOW);
    ASSERT_TRUE(UntilHumansTurn());
    // The pause comes while the pass button is up, so the restart has a live turn to clear away.
    // The 15 frames give the sheet half a second to open before its button is pressed.
    Table().TogglePause();
    Frames(15);
    Tap(*Scene().PausePanel().FindDescendant("RestartButton"));
    ExpectPassButtonFollowsTheTurn(30 * 6, "after a restart");
    EXPECT_TRUE(UntilHumansTurn()) << "and it comes back with his turn";
}

TEST_F(TableTurn, TheTurnComingToHimLightsHisSeatWithAShortCue) {
    OpenTable(4, 5, Settings::SPEED::SLOW);
    ASSERT_TRUE(UntilHumansTurn());
    // One frame lets the scene take over the new turn before the glow and the cue are read.
    Frames(1);
    HumanTurnScript& turn = *HumanSeat().HumanTurn();
    EXPECT_TRUE(Shown(HumanSeat().Plate().Find("ActiveGlow")));
    EXPECT_TRUE(Shown(&turn.YourTurnCue()));
    EXPECT_EQ(turn.YourTurnCue().FindDescendant<scene::Label>("Label")->Text(), "Your turn");
    // Two more seconds outlast the cue while the turn itself goes on, which separates the two
    // signals: the glow ends with the turn, here through the pass.
    Frames(60);
    EXPECT_FALSE(Shown(&turn.YourTurnCue())) << "the cue is short; the glow stays";
    EXPECT_TRUE(Shown(HumanSeat().Plate().Find("ActiveGlow")));
    Tap(*HumanSeat().PassButton());
    Frames(1);
    EXPECT_FALSE(Shown(HumanSeat().Plate().Find("ActiveGlow")));
}

TEST_F(TableTurn, AGreyCardShakesWhenPressedAndPlaysNothing) {
    OpenTable(4, 5, Settings::SPEED::SLOW);
    ASSERT_TRUE(FramesUntil([this] {
        // Another seat is to act and the hand is dealt but wholly grey, so the first card is sure
        // to be a masked one.
        return Table().CurrentGameState() == GameState::GAME && Table().CurrentPlayerVisualIndex() != 0 &&
               !Hand().HandCardsTransforms().empty() && UsableCount() == 0;
    }));
    CardScript& card = *Hand().HandCardsTransforms()[0];
    const int held = Table().HumanPlayerScript().Hand.Count();
    TapCard(card);
    // After one frame the card must already be tilted; ten more, a third of a second, must be
    // enough for the shake to end. An exact upright angle matters because a small remainder would
    // add up over repeated presses.
    Frames(1);
    EXPECT_TRUE(card.IsShaking());
    EXPECT_NE(card.Rotation(), 0.0f);
    Frames(10);
    EXPECT_FALSE(card.IsShaking());
    EXPECT_FLOAT_EQ(card.Rotation(), 0.0f) << "it ends upright";
    EXPECT_EQ(Table().HumanPlayerScript().Hand.Count(), held);
}

TEST_F(TableTurn, AHandThatCannotBeatThePlaySaysSo) {
    OpenTable(4, 5, Settings::SPEED::SLOW);
    // His turn over a play that a lone three cannot match or beat.
    ASSERT_TRUE(FramesUntil([this] {
        // UntilHumansTurn runs frames of its own, so this condition moves the game on by itself. A
        // lead is refused because any card may open a trick, and a three on top because a lone
        // three could match it.
        return UntilHumansTurn() && !Table().PliCards().IsEmpty() &&
               Table().PliCards().Last()->CardValue() != Card::TROIS;
    }));
    GorlakPlayerScript& human = Table().HumanPlayerScript();
    // The hand is swapped under the running turn, so the displayed cards have to be refreshed
    // before the hint can reflect it.
    human.Hand = CardList{Card::Make(Card::COLOR::COEUR, Card::TROIS)};
    human.RefreshDisplayedHand(true);
    Frames(1);
    HumanTurnScript& turn = *HumanSeat().HumanTurn();
    ASSERT_TRUE(turn.HintShown());
    const int count = Table().CurrentPliCardToPlayCount();
    // Searching backwards from position 0 can match only at the start, so this tests that the hint
    // begins with these words. In a trick of two cards it must also speak of a pair.
    EXPECT_EQ(turn.NoPlayHint().Text().rfind("No card can beat ", 0), 0u) << turn.NoPlayHint().Text();
    EXPECT_NE(turn.NoPlayHint().Text().find(count == 2 ? "pair of" : ""), std::string::npos);
    Tap(*HumanSeat().PassButton());
    Frames(1);
    EXPECT_FALSE(turn.HintShown());
}

TEST_F(TableTurn, ThePlayToBeatIsLabelledAndThePlaysBeneathItGoGrey) {
    OpenTable(4, 5, Settings::SPEED::SLOW);
    // Two plays on the trick.
    ASSERT_TRUE(FramesUntil([this] {
        // Two plays of pairs need four cards, two singles need two. The count must also be above
        // zero, or an empty trick would meet the first condition with 0 >= 0.
        return Table().PliCards().Count() >= 2 * Table().CurrentPliCardToPlayCount() &&
               Table().CurrentPliCardToPlayCount() > 0;
    }));
    Frames(1);
    const CardList& pli = Table().PliCards();
    const int count = Table().CurrentPliCardToPlayCount();
    // The last play is recorded by game index, which need not be the seat's place on screen, so
    // the player is looked up by that index.
    const GorlakPlayerScript& last = Table().PlayerOfGameIndex(Table().LastPlayedCardsPlayerGameIndex());
    EXPECT_EQ(Scene().TrickLabel().Text().rfind(last.Name() + ": ", 0), 0u) << Scene().TrickLabel().Text();
    const auto& table = Scene().PlayedCards();
    // The cards lie in playing order and the last `count` of them are the play to beat. With four
    // cards in pairs, 0 and 1 must be dimmed while 2 and 3 stay bright.
    for (int k = 0; k < pli.Count(); ++k)
        EXPECT_EQ(table[static_cast<std::size_t>(k)]->IsDimmed(), k < pli.Count() - count) << k;
}

TEST_F(TableTurn, TheLaunchSpeedHoldsAtTheTableWhateverIsStored) {
    for (const auto& [stored, launched] :
         {std::pair{Settings::SPEED::SLOW, "fast"}, std::pair{Settings::SPEED::FAST, "slow"}}) {
        // The stored speed is the opposite of the launched one in both runs, so a table that read
        // the settings would get the wrong delay each time.
        Settings::Current().GameSpeed = stored;
        Settings::Save();
        TableLaunch launch;
        launch.players = 4;
        launch.rounds = 5;
        launch.speed = TableLaunch::SpeedFromName(launched);
        ASSERT_TRUE(PrepareOfflineTable(context, launch, nullptr));
        scenes.LoadScene(GorlakGameSceneScript::SCENE_NAME);
        Frames(1);
        // The speed doubles as the index into the delay table. It is optional, and reading it here
        // relies on both names having been recognised.
        const auto index = static_cast<std::size_t>(*launch.speed);
        ASSERT_NE(Table().PlayPliTimer(), nullptr);
        EXPECT_FLOAT_EQ(Table().PlayPliTimer()->Duration(), TablePacing::PLAY_PLI_DELAY[index]) << launched;
        scenes.LoadScene(GorlakGameSceneScript::MENU_SCENE_NAME);
        Frames(1);
    }
}

}  // namespace
}  // namespace zenarch
