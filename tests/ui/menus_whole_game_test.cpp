// From the menus to an offline table of the chosen size and length, through the whole game
// played by the computer for the player, and back to the menus: the flow a player follows.
#include "core/game_configuration.h"
#include "game/game_manager_script.h"
#include "platform/app_context.h"
#include "ui/gorlak_game_scene_script.h"
#include "ui/menus_app_fixture.h"

namespace zenarch::testing {
namespace {

class WholeGameTest : public MenuAppTest {
protected:
    // The computer plays the player's seat, exchanges and scores go at once, the game is fast.
    void LetTheComputerPlay() {
        AppContext::Scope active(app->ctx);
        Settings& settings = Settings::Current(AppContext::Active());
        settings.DebugFastPlay = settings.DebugFastExchange = settings.DebugFastScores = true;
        settings.GameSpeed = Settings::SPEED::FAST;
        Settings::Save(AppContext::Active());
    }
    GorlakGameSceneScript* Table() {
        return app->ctx.Get<scene::SceneManager>().Root().FindDescendant<GorlakGameSceneScript>(
            GorlakGameSceneScript::SCENE_NAME);
    }
    // Presses what the score panel offers: continue after a round, the menus at the end.
    void AnswerScores(GorlakGameSceneScript& table) {
        ScoreTotalScript& scores = table.ScorePanel();
        if (!scores.ActiveInHierarchy()) return;
        if (scores.EndOfRoundButtonsGrid().ActiveInHierarchy())
            scores.FindDescendant<scene::Button>(ScoreTotalScript::CONTINUE_BUTTON)->Press();
        else if (scores.EndOfOfflineGameButtonsGrid().ActiveInHierarchy())
            scores.EndOfOfflineGameButtonsGrid()
                .FindDescendant<scene::Button>(ScoreTotalScript::MENU_BUTTON)
                ->Press();
    }
};

TEST_F(WholeGameTest, ATableOfFourAndFiveRoundsIsPlayedToTheEndAndTheMenusComeBack) {
    LaunchOnMainMenu();
    GorlakGameSceneScript::Register(app->ctx);
    LetTheComputerPlay();
    for (const char* tap : {"PlayOfflineButton", "QuickGameButton", "Players4"}) app->TapAndSettle(tap);
    app->Tap("Rounds5");
    app->Wait(1.0);
    ASSERT_NE(Table(), nullptr);
    EXPECT_EQ(app->ctx.Get<GameManagerScript>().GetPlayerNames().size(), 4u);

    int rounds = 0;
    for (int frame = 0; frame < 30 * 60 * 30 && Table(); ++frame) {
        GorlakGameSceneScript* table = Table();
        AnswerScores(*table);
        rounds = static_cast<int>(table->Table().GameScores().size());
        app->Frame();
    }
    ASSERT_EQ(Table(), nullptr) << "the game never ended";
    EXPECT_EQ(rounds, 5);
    ASSERT_TRUE(app->WaitForPanel("MainMenu"));
    EXPECT_TRUE(app->CurrentSession().IsBackFromGame);
    EXPECT_EQ(app->Find<scene::Label>("PlayerNameLabel").Text(), "Zoé");
    const int tokens = app->StoredInt("CurrTokens");
    EXPECT_TRUE(tokens == 1000 + 110 || tokens == 1000 + 30) << tokens;
    EXPECT_EQ(app->StoredInt("LaunchCount"), 1);  // the start-up ran once in this run
}

}  // namespace
}  // namespace zenarch::testing
