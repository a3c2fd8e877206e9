// The table's scripts on the scene graph, as the controller drives them.
#include <gtest/gtest.h>

#include "core/card_text.h"
#include "ui/table_scene_constants.h"
#include "ui/table_scene_fixture.h"

namespace zenarch {
namespace {

class TableScripts : public TableSceneTest {};

// The fixture's frames are 1/30 s, so the 20 frames leave a short banner up after about 0.67 s,
// and the 80 in total take it well past its end at about 2.7 s. The second banner is shown without
// a callback for 3 s, to catch the first callback being kept and fired again.
TEST_F(TableScripts, ABannerCallsItsCallbackOnceAfterItHasLeftAndABannerWithoutOneCallsNothing) {
    OpenTable(4, 5);
    GameStatusScript& banner = Scene().GameStatus();
    int calls = 0;
    banner.ShowUp("RevolutionText", StatusDuration::isShort, [&] { ++calls; });
    EXPECT_TRUE(banner.IsShowing());
    Frames(20);
    EXPECT_EQ(calls, 0) << "still on show";
    Frames(60);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(banner.IsShowing());
    banner.ShowUp("Deal", StatusDuration::isShort);
    Frames(90);
    EXPECT_EQ(calls, 1);
}

// The first banner is cut off after 5 frames, about 0.17 s, long before its natural end. Its
// callback must still run exactly once, because a caller that waits for it before going on would
// otherwise hang. The test leaves open whether it runs at the replacement or later: both counts
// are read after the last frames.
TEST_F(TableScripts, AReplacedBannerStillCallsBack) {
    OpenTable(4, 5);
    GameStatusScript& banner = Scene().GameStatus();
    int first = 0, second = 0;
    banner.ShowUp("PlayerWasJumped", StatusDuration::isShort, [&] { ++first; });
    Frames(5);
    banner.ShowUp("RevolutionText", StatusDuration::isShort, [&] { ++second; });
    Frames(120);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(TableScripts, TapsOnMaskedCardsDoNothingAndTheTurnShowsThePlayableOnes) {
    OpenTable(4, 5);
    GameManagerScript& table = Table();
    // Wait for the human's turn on a trick somebody else leads.
    bool found = false;
    // At most 600 s of table time. Until the wanted turn comes, the loop acts for the human: it
    // passes on his other turns, continues past the score panel and confirms an exchange as soon
    // as its button can be pressed.
    for (int frame = 0; frame < 30 * 600 && !found; ++frame) {
        Frames(1);
        // A required count above zero means that a play already lies on the trick, so some of his
        // cards may be masked. On a lead the count would not narrow the choice.
        found = table.IsLocalHumanPlayerTurn() && table.CurrentGameState() == GameState::GAME &&
                table.CurrentPliCardToPlayCount() > 0 && Shown(HumanSeat().PassButton());
        if (!found && Shown(HumanSeat().PassButton())) Tap(*HumanSeat().PassButton());
        if (Shown(&Scene().ScorePanel()))
            Tap(*Scene().ScorePanel().FindDescendant(ScoreTotalScript::CONTINUE_BUTTON));
        if (Shown(&Scene().ExchangePanel()) && Scene().ExchangePanel().ValidateButton().Interactable())
            Tap(Scene().ExchangePanel().ValidateButton());
    }
    ASSERT_TRUE(found);
    const auto playable = table.HumanPlayerScript().GetPlayableCards();
    ASSERT_TRUE(playable.has_value());
    // The brightness of each card is compared with the rules' own list; IndexOfEqual gives a
    // negative index for a card that is not in it.
    for (CardScript* card : Hand().HandCardsTransforms())
        EXPECT_EQ(card->IsUsable(), playable->IndexOfEqual(card->CardData()) >= 0)
            << card->CardData()->ShortCardString();
    // The count is taken before the tap, so a masked card that did get played would show as one
    // card fewer.
    const int held = table.HumanPlayerScript().Hand.Count();
    for (CardScript* card : Hand().HandCardsTransforms())
        if (!card->IsUsable()) {
            TapCard(*card);
            break;
        }
    EXPECT_EQ(table.HumanPlayerScript().Hand.Count(), held);
}

TEST_F(TableScripts, TheMultiCardPanelOffersOneButtonPerCountHeld) {
    OpenTable(4, 5);
    MultiCardsSelectionPanelScript& panel = *HumanSeat().MultiCardsPanel();
    std::pair<std::int32_t, int> chosen{0, 0};
    // Three nines are held, so buttons 0 to 2 show and button 3 stays hidden. The index is one
    // less than the count: pressing button 1 reports two cards, together with the value given to
    // Setup.
    panel.Setup(Card::NEUF, 3, [&](std::int32_t value, int count) { chosen = {value, count}; });
    EXPECT_TRUE(Shown(&panel.MultiCardsButton(2)));
    EXPECT_FALSE(Shown(&panel.MultiCardsButton(3)));
    Tap(panel.MultiCardsButton(1));
    EXPECT_EQ(chosen, (std::pair<std::int32_t, int>{Card::NEUF, 2}));
}

TEST_F(TableScripts, TheScoreGridReusesItsRowsAndMarksEveryTiedWinner) {
    OpenTable(4, 5);
    ScoreTotalGridScript& grid = Scene().ScorePanel().ScoreSummaryGrid();
    RoundScore first, second;
    // Ranks holds a place for each player index, 0 being the best. In the second round player 0 is
    // second, player 1 first, player 2 last and player 3 third, which gives the label and the
    // colours expected below.
    first.Ranks = {0, 1, 2, 3};
    second.Ranks = {1, 0, 3, 2};
    grid.Setup({"A", "B", "C", "D"}, {first}, {3, 2, 1, 0});
    ASSERT_EQ(grid.Rows().size(), 1u);
    // The pointer is kept to compare identity: a second Setup with one more round must add a row
    // and leave this object in place, not build the grid anew.
    const ScoreTotalGridRowScript* row = grid.Rows()[0];
    // Players 0 and 1 tie at 5, so both totals must carry the winner's colour, while a total of 1
    // stays white.
    grid.Setup({"A", "B", "C", "D"}, {first, second}, {5, 5, 1, 1});
    ASSERT_EQ(grid.Rows().size(), 2u);
    EXPECT_EQ(grid.Rows()[0], row) << "the first round's row is reused";
    const auto cells = grid.Rows()[1]->Cells();
    EXPECT_EQ(cells[0]->Text(), RoundScore::GetTitleLabel(RoundScore::VICE_ZENARCH));
    EXPECT_EQ(cells[1]->TextColor(), TableScene::ZenarchColor);
    EXPECT_EQ(cells[2]->TextColor(), TableScene::GorlakColor);
    const auto totals = grid.TotalRow().Cells();
    EXPECT_EQ(totals[0]->TextColor(), TableScene::WinnerColor);
    EXPECT_EQ(totals[1]->TextColor(), TableScene::WinnerColor);
    EXPECT_EQ(totals[2]->TextColor(), scene::Color::White());
    grid.Clear();
    EXPECT_TRUE(grid.Rows().empty());
}

// The paused flag changes at the tap itself, in both directions, while the sheet is given 30
// frames, one second, to appear or to go. The flag is therefore checked before those frames and
// the sheet after them.
TEST_F(TableScripts, ThePauseButtonFreezesTheTableAndOpensTheSheet) {
    OpenTable(4, 5);
    Frames(60);
    PausePanelScript& pause = Scene().PausePanel();
    Tap(pause.PauseButtonObject());
    EXPECT_TRUE(pause.IsPauseVisible());
    EXPECT_TRUE(GameActionTimer::IsGamePaused(context));
    Frames(30);
    EXPECT_TRUE(Shown(&pause.PauseMenuObject()));
    Tap(*pause.SinglePlayerButtonGrid().FindDescendant("ResumeButton"));
    EXPECT_FALSE(GameActionTimer::IsGamePaused(context));
    Frames(30);
    EXPECT_FALSE(Shown(&pause.PauseMenuObject()));
}

TEST_F(TableScripts, TheHandPoolsItsCardObjects) {
    OpenTable(3, 5);
    GorlakPlayerScript& human = Table().HumanPlayerScript();
    // HandCardsObjects is the pool and HandCardsTransforms the cards now in the hand. The pool's
    // size is noted with the dealt hand on show, so that the shrinking to three cards can be
    // measured against it.
    const std::size_t pooled = Hand().HandCardsObjects().size();
    EXPECT_GE(pooled, 17u);
    human.Hand = CardsFromText("3C 4C 5C");
    human.RefreshDisplayedHand(false);
    EXPECT_EQ(Hand().HandCardsTransforms().size(), 3u);
    EXPECT_EQ(Hand().HandCardsObjects().size(), pooled) << "fewer cards hide objects, never destroy them";
    // An empty hand is the edge case: nothing may remain in the displayed list, though the refresh
    // still runs.
    human.Hand = CardList();
    human.RefreshDisplayedHand(false);
    EXPECT_TRUE(Hand().HandCardsTransforms().empty());
}

// The pace of the table at speed FAST: the flight of the cards, then the play delay.
TEST_F(TableScripts, AtFastSpeedTwoComputerPlaysAreSeparatedByTheFlightAndTheDelay) {
    // Stamps every play and pass with the app clock and the number of the current trick. The trick
    // number grows at OnTrickStart, so two neighbouring entries with the same number belong to one
    // trick.
    struct PlayTimes : GameEventListener {
        AppContext* context = nullptr;
        struct Turn {
            int seat, trick;
            bool played;
            double at;
        };
        std::vector<Turn> plays;
        int trick = 0;
        void OnTrickStart(int, int, int) override { ++trick; }
        void OnPlay(int seat, const CardList&) override {
            plays.push_back({seat, trick, true, context->Clock().Time()});
        }
        void OnPass(int seat) override { plays.push_back({seat, trick, false, context->Clock().Time()}); }
    } times;
    times.context = &context;
    OpenTable(4, 5, Settings::SPEED::FAST);
    Table().SetEventListener(&times);
    // Stops at 40 recorded turns or after 60 s of table time. The human passes whenever he can, so
    // that the computer seats are not held up by him.
    for (int frame = 0; frame < 30 * 60 && times.plays.size() < 40; ++frame) {
        Frames(1);
        if (Shown(HumanSeat().PassButton()) && !Table().HumanPlayerScript().Passed)
            Tap(*HumanSeat().PassButton());
    }
    int checked = 0;
    for (std::size_t i = 1; i < times.plays.size(); ++i) {
        const auto& now = times.plays[i];
        const auto& before = times.plays[i - 1];
        // Two computer seats laying cards one after the other in one trick.
        if (!now.played || !before.played || now.trick != before.trick || now.seat == 0 || before.seat == 0)
            continue;
        // The flight takes 0.4 s and the delay 0.1 s, so 0.5 s lies between two plays. Two frames
        // of tolerance, about 0.07 s, allow for events that can fall only on a frame.
        EXPECT_NEAR(now.at - before.at, 0.4 + 0.1, 2 * FRAME);
        ++checked;
    }
    // Guards against a run in which the filter above left few or no pairs, where the timing check
    // would pass without having measured anything.
    EXPECT_GT(checked, 5);
    // The listener is a local of this test while the table belongs to the fixture's context, which
    // outlives it; the pointer must be taken back before the listener goes.
    Table().SetEventListener(nullptr);
}

}  // namespace
}  // namespace zenarch
