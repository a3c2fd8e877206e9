#include <ostream>

#include "core/game_configuration.h"
#include "game/game_save.h"
#include "platform/app_context.h"
#include "ui/menus_app_fixture.h"

namespace zenarch::testing {
namespace {

// A quick game of four players and ten rounds left after its second round.
GameSave HalfPlayedGame() {
    GameSave save;
    RoundScore first, second;
    first.Ranks = {0, 2, 1, 3};
    second.Ranks = {3, 0, 2, 1};
    save.Scores = std::vector<RoundScore>{first, second};
    save.PlayersCount = 4;
    save.DealerIndex = 1;
    save.RoundLimit = 10;
    return save;
}

class SavedGameTest : public MenuAppTest {
protected:
    // The main menu of a player who left a quick game half-way, on the players count screen.
    void OpenPlayersWithSave(const GameSave& save) {
        LaunchOnMainMenu();
        {
            AppContext::Scope active(app->ctx);
            ASSERT_TRUE(GameSave::Save(app->ctx, save, GameSave::QUICKPLAY_PREFIX));
        }
        app->TapAndSettle("PlayOfflineButton");
        app->TapAndSettle("QuickGameButton");
        ASSERT_EQ(app->CurrentPanel(), "GameSetupPlayers");
    }
    bool SaveStored() { return app->ctx.Preferences().HasKey("QuickPlayLastGameScores"); }
    menus::MenuButton& Continue() { return app->Find<menus::MenuButton>("ContinueButton"); }
};

TEST_F(SavedGameTest, WithoutASavedGameThereIsNothingToContinue) {
    LaunchOnMainMenu();
    app->TapAndSettle("PlayOfflineButton");
    app->TapAndSettle("QuickGameButton");
    EXPECT_FALSE(Continue().ActiveSelf());
    app->TapAndSettle("Players4");
    EXPECT_FALSE(app->MessageShown());  // nothing to lose, nothing asked
    EXPECT_EQ(app->CurrentPanel(), "GameSetupRounds");
}

TEST_F(SavedGameTest, TheContinueButtonSaysHowFarTheGameWent) {
    OpenPlayersWithSave(HalfPlayedGame());
    ASSERT_TRUE(Continue().ActiveSelf());
    EXPECT_EQ(Continue().Text(), "Continue the game (2/10)");
}

TEST_F(SavedGameTest, ContinuingOpensTheTableOnTheSavedGame) {
    OpenPlayersWithSave(HalfPlayedGame());
    bool built = false;
    GameConfiguration found;
    app->ctx.Get<scene::SceneManager>().Register("GorlakGame", [&](scene::Element&) {
        AppContext::Scope active(app->ctx);
        built = true;
        found = AppContext::Active().Get<GameConfiguration>();
    });
    app->Tap("ContinueButton");
    app->Wait(1.0);
    ASSERT_TRUE(built);
    EXPECT_EQ(found.NbPlayers, 4);
    EXPECT_EQ(found.GameLimit, 10);
    EXPECT_EQ(found.GameType, GameConfiguration::OFFLINE);
    EXPECT_TRUE(app->CurrentSession().LoadExistingGame);
    EXPECT_TRUE(SaveStored());
}

TEST_F(SavedGameTest, ANewGameAsksFirstAndCancelKeepsTheSavedGame) {
    OpenPlayersWithSave(HalfPlayedGame());
    app->TapAndSettle("Players3");
    EXPECT_EQ(app->Message(), app->ctx.Texts().Get("WarningLostSave"));
    app->TapAndSettle("NoButton");  // Cancel
    EXPECT_FALSE(app->MessageShown());
    EXPECT_EQ(app->CurrentPanel(), "GameSetupPlayers");
    EXPECT_TRUE(SaveStored());
}

TEST_F(SavedGameTest, ConfirmingANewGameDiscardsTheSavedGameAndGoesOn) {
    OpenPlayersWithSave(HalfPlayedGame());
    app->TapAndSettle("Players3");
    app->TapAndSettle("YesButton");  // OK
    EXPECT_FALSE(app->MessageShown());
    EXPECT_EQ(app->CurrentPanel(), "GameSetupRounds");
    EXPECT_FALSE(SaveStored());
    EXPECT_EQ(app->Menus().NewGameConfiguration.NbPlayers, 3);
}

TEST_F(SavedGameTest, ASaveTheTableCouldNotResumeIsNotOffered) {
    GameSave finished = HalfPlayedGame();
    finished.RoundLimit = 2;  // every round already played
    OpenPlayersWithSave(finished);
    EXPECT_FALSE(Continue().ActiveSelf());
}

// A save of a table this game never sets: `players` seats, each round a finishing order of
// them, one round played of `rounds`.
GameSave SaveOfCounts(int players, int rounds) {
    GameSave save;
    RoundScore round;
    for (int p = 0; p < players; ++p) round.Ranks.push_back(p);
    save.Scores = std::vector<RoundScore>{round};
    save.PlayersCount = players;
    save.DealerIndex = 0;
    save.RoundLimit = rounds;
    return save;
}

struct UnplayableSave {
    const char* name;
    int players;
    int rounds;
};

// Test reports name the case rather than print its bytes.
void PrintTo(const UnplayableSave& c, std::ostream* os) { *os << c.name; }

class UnplayableSaveTest : public SavedGameTest, public ::testing::WithParamInterface<UnplayableSave> {};

// The table refuses these counts, so continuing would only lead back to the menu: the save
// is not offered, and stays in the store as it was.
TEST_P(UnplayableSaveTest, ASaveOfCountsTheTableRefusesIsNotOfferedAndIsKept) {
    OpenPlayersWithSave(SaveOfCounts(GetParam().players, GetParam().rounds));
    EXPECT_FALSE(Continue().ActiveSelf());
    EXPECT_TRUE(SaveStored());
}

INSTANTIATE_TEST_SUITE_P(Counts, UnplayableSaveTest,
                         ::testing::Values(UnplayableSave{"one player", 1, 5},
                                           UnplayableSave{"two players", 2, 5},
                                           UnplayableSave{"eight players", 8, 5},
                                           UnplayableSave{"101 rounds", 4, 101}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
}  // namespace zenarch::testing
