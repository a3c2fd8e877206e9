// The hint at an offline table: by key or by button, on the human's turn, it raises a play
// the rules allow (or lights the pass button) and plays nothing.
#include <gtest/gtest.h>

#include "core/trick_rules.h"
#include "game/game_save.h"
#include "platform/scene/key_navigation.h"
#include "profile/session.h"
#include "ui/table_scene_fixture.h"

namespace zenarch {
namespace {

class TableHint : public TableSceneTest {
protected:
    bool WaitForHumanTurn(double seconds = 30) {
        for (int frame = 0; frame < seconds * 30; ++frame) {
            if (Shown(HumanSeat().PassButton()) && !Table().HumanPlayerScript().WasCardPlayed()) return true;
            Frames(1);
        }
        return false;
    }
    CardList Raised() {
        CardList raised;
        for (CardScript* card : Hand().HandCardsTransforms())
            if (card->IsSelected()) raised.Add(card->CardData());
        return raised;
    }
    // The hint was given and nothing was played: the turn is still the human's, his hand
    // and the trick as they were; what is raised is a legal play, or the pass button stands out.
    void ExpectAdviceOnly(const std::string& handBefore, const std::string& trickBefore) {
        GorlakPlayerScript& human = Table().HumanPlayerScript();
        EXPECT_EQ(human.Hand.ToString(), handBefore);
        EXPECT_EQ(Table().PliCards().ToString(), trickBefore);
        EXPECT_TRUE(Table().IsLocalHumanPlayerTurn());
        const CardList raised = Raised();
        if (raised.IsEmpty()) {
            EXPECT_GT(HumanSeat().PassButton()->Scale().x, 1.0f) << "a pass is shown on the pass button";
            return;
        }
        EXPECT_TRUE(TrickRules::IsLegalPlay(human.Hand, raised, Table().CurrentPliView(), Rules::Current(),
                                            Table().SeatCardOrder()))
            << raised.ToString() << " from " << human.Hand.ToString();
    }
};

TEST_F(TableHint, TheKeyAndTheButtonRaiseALegalPlayAndPlayNothing) {
    OpenTable(4, 5);
    for (int turn = 0; turn < 4; ++turn) {
        ASSERT_TRUE(WaitForHumanTurn());
        ASSERT_TRUE(Shown(HumanSeat().HintButton())) << "the hint button comes with the pass button";
        const std::string hand = Table().HumanPlayerScript().Hand.ToString();
        const std::string trick = Table().PliCards().ToString();
        if (turn % 2 == 0)
            EXPECT_TRUE(context.Get<scene::KeyNavigation>().Press(scene::NavigationKey::Hint));
        else
            EXPECT_TRUE(Tap(*HumanSeat().HintButton()));
        Frames(2);
        ExpectAdviceOnly(hand, trick);
        Tap(*HumanSeat().PassButton());
        Frames(1);
    }
}

TEST_F(TableHint, OutsideTheHumansTurnTheKeyDoesNothing) {
    OpenTable(4, 5);
    ASSERT_TRUE(WaitForHumanTurn());
    Tap(*HumanSeat().PassButton());
    Frames(1);
    ASSERT_FALSE(Table().IsLocalHumanPlayerTurn() && !Table().HumanPlayerScript().Passed);
    EXPECT_FALSE(Scene().ShowHint());
    EXPECT_FALSE(Shown(HumanSeat().HintButton()));
}

// The computer seats take the options' level; the human's seat is never played for him.
TEST_F(TableHint, TheComputerSeatsPlayAtTheChosenLevel) {
    for (const bool expert : {false, true}) {
        Settings::Current().ExpertComputerPlayers = expert;
        OpenTable(4, 5);
        ASSERT_NE(Scene().Levels(), nullptr);
        EXPECT_EQ(Scene().Levels()->Level(0), ComputerLevel::Standard);
        for (int seat = 1; seat < 4; ++seat)
            EXPECT_EQ(Scene().Levels()->Level(seat),
                      expert ? ComputerLevel::Expert : ComputerLevel::Standard);
        EXPECT_EQ(Table().ExpertComputers(), expert);
    }
}

// A continued game plays on at the level it was saved with, whatever the options say now.
TEST_F(TableHint, AContinuedGameKeepsTheLevelItWasSavedWith) {
    GameSave save;
    save.Scores = std::vector<RoundScore>{RoundScore()};
    save.Scores->front().Ranks = {0, 1, 2, 3};
    save.PlayersCount = 4;
    save.DealerIndex = 0;
    save.RoundLimit = 5;
    save.ExpertComputers = true;
    ASSERT_TRUE(GameSave::Save(context, save, GameSave::QUICKPLAY_PREFIX));
    Settings::Current().ExpertComputerPlayers = false;
    Session::Current().LoadExistingGame = true;
    OpenTable(4, 5);
    ASSERT_EQ(Table().GameScores().size(), 1u) << "the saved game was continued";
    EXPECT_EQ(Scene().Levels()->Level(2), ComputerLevel::Expert);
}

}  // namespace
}  // namespace zenarch
