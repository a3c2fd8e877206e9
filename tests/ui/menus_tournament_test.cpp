// A departmental tournament from the level choice to its final result, every table game of
// the player's played at the table scene by the computer for him, with the program started
// again half-way: what lands in the profile, and that the stored tournament goes.
#include "game/game_manager_script.h"
#include "profile/tokens_data.h"
#include "tournament/tournoi_game_data.h"
#include "ui/gorlak_game_scene_script.h"
#include "ui/menus_app_fixture.h"
#include "ui/tournament/tournament_final_result_menu_script.h"
#include "ui/tournament/tournament_type_setup_menu_script.h"

namespace zenarch::testing {
namespace {

// Plays whole tournament rounds through the real table scene, with the helpers below moving
// between the menus and the table.
class TournamentMenusTest : public MenuAppTest {
protected:
    void LaunchInFrench() {
        Launch("French");
        // Registered again after each launch, so the table can be opened in the new run too.
        GorlakGameSceneScript::Register(app->ctx);
        // Settings::Current and Settings::Save work on the active context, so the scope must be
        // open before either is used. The fast settings keep a full tournament within the frame
        // limit of PlayRound.
        AppContext::Scope active(app->ctx);
        Settings& settings = Settings::Current();
        settings.DebugFastPlay = settings.DebugFastExchange = settings.DebugFastScores = true;
        settings.GameSpeed = Settings::SPEED::FAST;
        Settings::Save();
    }
    // Gives null when the table is not in the current scene. PlayRound relies on this to notice
    // both that the table opened and that it has closed.
    GorlakGameSceneScript* Table() {
        return app->ctx.Get<scene::SceneManager>().Root().FindDescendant<GorlakGameSceneScript>(
            GorlakGameSceneScript::SCENE_NAME);
    }
    // From the tables of a round to its results: the player's game at the table, the next step,
    // the other tables simulated behind the waiting panel.
    void PlayRound() {
        // Needs the tables panel to be on its way or already up, and ends on the scores panel,
        // whose "NextButton" the caller taps to go on.
        ASSERT_TRUE(app->WaitForPanel("TournamentTables"));
        app->Tap("NextButton");
        app->Wait(1.0);
        ASSERT_NE(Table(), nullptr);
        bool waitingPanelSeen = false;
        // The limit is 36,000 frames, so a table that never closes fails the test instead of
        // hanging it. Table() is asked again on each turn because the last frame may have removed
        // the scene.
        for (int frame = 0; frame < 30 * 60 * 20 && Table(); ++frame) {
            ScoreTotalScript& scores = Table()->ScorePanel();
            // The waiting panel is up only for part of the game, so its state is gathered on every
            // frame and checked once the table is gone.
            waitingPanelSeen |= Table()
                                    ->FindDescendant<scene::Element>("TournamentScoreGenerationLoadingPanel")
                                    ->ActiveInHierarchy();
            // The score panel offers different buttons after a round within the game and at the
            // end of the tournament game. Pressing the one on show keeps the table moving until it
            // closes.
            if (scores.IsShown() && scores.EndOfRoundButtonsGrid().ActiveInHierarchy())
                scores.FindDescendant<scene::Button>(ScoreTotalScript::CONTINUE_BUTTON)->Press();
            else if (scores.IsShown() && scores.EndOfGameTournoiButtonsGrid().ActiveInHierarchy())
                scores.FindDescendant<scene::Button>(ScoreTotalScript::NEXT_STEP_BUTTON)->Press();
            app->Frame();
        }
        ASSERT_EQ(Table(), nullptr) << "the table never ended";
        EXPECT_TRUE(waitingPanelSeen);
        ASSERT_TRUE(app->WaitForPanel("TournamentResults"));
        app->Tap("NextButton");
        app->Tap("NextButton");  // a second press while the screen leaves moves nothing
        // Had the second press counted, the scores would have been skipped and this wait would
        // fail.
        ASSERT_TRUE(app->WaitForPanel("TournamentScores"));
    }
    // The index equals the number of rounds finished: after the first PlayRound it is 1.
    int Round() {
        AppContext::Scope active(app->ctx);
        return TournoiGameData::Current().CurrentRoundIndex;
    }
};

TEST_F(TournamentMenusTest, ADepartementalTournamentIsPlayedFromTheChoiceToItsFinalResultAcrossARestart) {
    LaunchInFrench();
    app->CreatePlayer("Zoé");
    for (const char* tap :
         {"PlayOfflineButton", "ChampionshipButton", "LevelButton0", "Place29", "RegisterButton"})
        app->TapAndSettle(tap);
    // Registering costs 200 tokens, taken before any game is played.
    EXPECT_EQ(app->StoredInt("CurrTokens"), TokensData::INITIAL_TOKEN_AMOUNT - 200);
    for (int round = 1; round <= 2; ++round) {
        PlayRound();
        EXPECT_EQ(Round(), round);
        // Leaves the scores for the tables of the next round, where PlayRound expects to start.
        app->TapAndSettle("NextButton");
    }

    LaunchInFrench();  // the program starts again, on the tables of round 3
    ASSERT_TRUE(app->WaitForPanel("MainMenu"));
    for (const char* tap : {"PlayOfflineButton", "ChampionshipButton"}) app->TapAndSettle(tap);
    menus::MenuButton& continueButton =
        *app->Find<TournamentTypeSetupMenuScript>("TournamentTypeSetup").ContinueButton;
    EXPECT_TRUE(continueButton.ActiveInHierarchy());
    // Two rounds are finished, so the button offers the third of five.
    EXPECT_NE(continueButton.Text().find("3 sur 5"), std::string::npos) << continueButton.Text();
    continueButton.Press();
    app->Settle();
    // The same counting goes on after the restart, which shows that the round index came back from
    // the store and did not begin again at zero.
    for (int round = 3; round <= 5; ++round) {
        PlayRound();
        EXPECT_EQ(Round(), round);
        app->TapAndSettle("NextButton");
    }

    ASSERT_TRUE(app->WaitForPanel("TournamentFinalResult"));
    const auto& shown = app->Find<TournamentFinalResultMenuScript>("TournamentFinalResult").Shown();
    ASSERT_TRUE(shown);
    // Counts from zero, while the profile stores the place counted from one: rank 0 is saved as 1.
    // The games decide the rank, so what follows is worked out from the rank shown and holds for
    // any result.
    const int rank = shown->humanRank;
    const KovoPlayer& profile = app->Profile();
    EXPECT_EQ(profile.BestCompetitionResults[0], rank + 1);
    const std::size_t trophies = profile.WonTrophies ? profile.WonTrophies->size() : 0;
    // Ranks 0, 1 and 2 win one trophy; from rank 3 on there is none.
    EXPECT_EQ(trophies, rank < 3 ? 1u : 0u);
    // The prize list is read only for the first three ranks, which also keeps the index within the
    // places that earn a prize.
    const int prize = rank < 3 ? TokensData::GetTournamentPrizes(
                                     TournamentCompetition::DEPARTEMENTAL)[static_cast<std::size_t>(rank)]
                               : 0;
    EXPECT_EQ(shown->prize, prize);
    EXPECT_EQ(app->StoredInt("CurrTokens"), TokensData::INITIAL_TOKEN_AMOUNT - 200 + prize);
    // The stored tournament must be gone key by key, since a leftover could bring back the offer
    // to continue.
    for (const char* key : TournoiGameData::KEYS) EXPECT_FALSE(app->ctx.Preferences().HasKey(key)) << key;

    LaunchInFrench();  // nothing is given twice, and nothing is offered to continue
    ASSERT_TRUE(app->WaitForPanel("MainMenu"));
    EXPECT_EQ(app->StoredInt("CurrTokens"), TokensData::INITIAL_TOKEN_AMOUNT - 200 + prize);
    for (const char* tap : {"PlayOfflineButton", "ChampionshipButton"}) app->TapAndSettle(tap);
    EXPECT_FALSE(
        app->Find<TournamentTypeSetupMenuScript>("TournamentTypeSetup").ContinueButton->ActiveInHierarchy());
}

TEST_F(TournamentMenusTest, LockedLevelsTellWhyAndTheEnglishGridOffersTwoLevels) {
    LaunchInFrench();
    app->CreatePlayer("Zoé");
    {
        AppContext::Scope active(app->ctx);
        // The first entry is the result at the lowest level. A 4 there is one place short of what
        // opens the next level.
        KovoPlayer::Current().BestCompetitionResults = {4, 0, 0, 0};
        KovoPlayer::Save();
    }
    for (const char* tap : {"PlayOfflineButton", "ChampionshipButton"}) app->TapAndSettle(tap);
    EXPECT_EQ(app->CurrentPanel(), "TournamentTypeSetup") << "the championship is built";
    EXPECT_EQ(app->Header(), app->ctx.Texts().Get("TournamentTypeSetupTitle"));
    auto& panel = app->Find<TournamentTypeSetupMenuScript>("TournamentTypeSetup");
    EXPECT_TRUE(panel.FrenchButtons[1]->IsLocked) << "a 4th place keeps the regional level locked";
    EXPECT_TRUE(panel.FrenchButtons[1]->LockSprite().ActiveInHierarchy());
    // A locked level can still be tapped: it answers with the reason.
    app->TapAndSettle("LevelButton1");
    EXPECT_EQ(app->Message(), app->ctx.Texts().Get("TournamentLockedRegional"));

    // The same store is opened again in English, so the player exists and only the language and
    // the result set below differ. No table scene is registered because no game is played here.
    Launch("English");
    ASSERT_TRUE(app->WaitForPanel("MainMenu"));
    {
        AppContext::Scope active(app->ctx);
        KovoPlayer::Current().BestCompetitionResults = {3, 0, 0, 0};
        KovoPlayer::Save();
    }
    for (const char* tap : {"PlayOfflineButton", "ChampionshipButton"}) app->TapAndSettle(tap);
    auto& english = app->Find<TournamentTypeSetupMenuScript>("TournamentTypeSetup");
    // The French levels stay in the panel but are hidden, so the test looks at whether they are
    // active and not whether they exist.
    EXPECT_FALSE(english.FrenchButtonsGrid->ActiveInHierarchy());
    ASSERT_EQ(english.InternationalButtons.size(), 2u);
    EXPECT_FALSE(english.InternationalButtons[0]->IsLocked);
    // With a 3 in the first entry and zeros after it, the first of the two levels is open and the
    // second still locked.
    EXPECT_TRUE(english.InternationalButtons[1]->IsLocked);
    EXPECT_EQ(english.InternationalButtons[0]->StatusLabel().Text(), "Open");
}

}  // namespace
}  // namespace zenarch::testing
