// The saved quick-play game: its stored form, its tolerance, when the table writes and
// deletes it, and continuing a game from it; the totals and winners of the scores step.
#include "game/game_save.h"

#include <gtest/gtest.h>

#include "game/recording_display.h"
#include "game/table_harness.h"
#include "profile/session.h"

namespace zenarch {
namespace {

// Builds a round from its ranks: the entry at a game index is the place that player took, with 0
// for the first.
RoundScore Round(std::vector<std::int32_t> ranks) {
    RoundScore round;
    round.Ranks = std::move(ranks);
    return round;
}

// Fills in the fields these tests vary; the others, such as ExpertComputers, keep their defaults.
GameSave SaveOf(int players, std::vector<RoundScore> rounds, int dealer, int limit) {
    GameSave save;
    save.Scores = std::move(rounds);
    save.PlayersCount = players;
    save.DealerIndex = dealer;
    save.RoundLimit = limit;
    return save;
}

class GameSaveTest : public TableHarness {
protected:
    // The preferences of the harness's own context, so a test can read or change the stored keys
    // behind GameSave's back.
    PreferencesStore& store = context.Preferences();
};

TEST_F(GameSaveTest, IsStoredUnderThePrefixedKeysInItsTextForm) {
    ASSERT_TRUE(GameSave::Save(context, SaveOf(3, {Round({0, 2, 1}), Round({1, 0, 2})}, 2, 10),
                               GameSave::QUICKPLAY_PREFIX));
    // Every place is followed by a semicolon and every round by a slash, the last ones included.
    EXPECT_EQ(store.GetString("QuickPlayLastGameScores"), "0;2;1;/1;0;2;/");
    EXPECT_EQ(store.GetInt("QuickPlayLastGamePlayersCount"), 3);
    EXPECT_EQ(store.GetInt("QuickPlayLastGameDealerIndex"), 2);
    EXPECT_EQ(store.GetInt("QuickPlayLastGameRoundLimit"), 10);
    const GameSave loaded = GameSave::Load(context, GameSave::QUICKPLAY_PREFIX);
    ASSERT_TRUE(loaded.Scores.has_value());
    ASSERT_EQ(loaded.Scores->size(), 2u);
    EXPECT_EQ((*loaded.Scores)[1].Ranks, (std::vector<std::int32_t>{1, 0, 2}));
    EXPECT_EQ(loaded.RoundLimit, 10);
}

TEST_F(GameSaveTest, KeepsTheComputersLevelAndReadsAnOlderSaveAsStandard) {
    GameSave expert = SaveOf(4, {Round({0, 1, 2, 3})}, 1, 5);
    expert.ExpertComputers = true;
    ASSERT_TRUE(GameSave::Save(context, expert, GameSave::QUICKPLAY_PREFIX));
    EXPECT_EQ(store.GetInt("QuickPlayLastGameExpertComputers"), 1);
    EXPECT_TRUE(GameSave::Load(context, GameSave::QUICKPLAY_PREFIX).ExpertComputers);
    // A save written before the level existed has no such key.
    store.DeleteKey("QuickPlayLastGameExpertComputers");
    // The missing key must read as false and must not spoil the save: it still resumes at a table
    // of 4 players and 5 rounds.
    const GameSave older = GameSave::Load(context, GameSave::QUICKPLAY_PREFIX);
    ASSERT_TRUE(older.IsResumable(4, 5));
    EXPECT_FALSE(older.ExpertComputers);
    // Saved again because the key was deleted above; otherwise the check after Reset would pass
    // without Reset doing anything.
    ASSERT_TRUE(GameSave::Save(context, expert, GameSave::QUICKPLAY_PREFIX));
    GameSave::Reset(context, GameSave::QUICKPLAY_PREFIX);
    EXPECT_FALSE(store.HasKey("QuickPlayLastGameExpertComputers"));
}

// The scores text decides whether there is a save at all. Without it the other keys are ignored,
// so the player count loads as 0 and not as the stored 4.
TEST_F(GameSaveTest, AMissingScoresTextIsAnEmptySaveWhateverTheOtherKeys) {
    store.SetInt("TournamentLastGamePlayersCount", 4);
    store.SetInt("TournamentLastGameRoundLimit", 5);
    GameSave::Load(context);
    EXPECT_FALSE(GameSave::TournamentSaveExists(context));
    EXPECT_FALSE(GameSave::QuickPlaySaveExists(context));
    EXPECT_EQ(GameSave::Load(context, GameSave::TOURNAMENT_PREFIX).PlayersCount, 0);
}

TEST_F(GameSaveTest, AStoredGameIsFoundWithoutAnExplicitLoad) {
    GameSave::Save(context, SaveOf(3, {Round({0, 2, 1})}, 0, 5), GameSave::QUICKPLAY_PREFIX);
    // Dropping the copy held in memory forces the next lookup to read the stored keys.
    GameSave::LastQuickPlayGame(context).reset();  // as a new process finds it
    EXPECT_TRUE(GameSave::QuickPlaySaveExists(context));
    EXPECT_EQ(GameSave::LastQuickPlayGame(context)->RoundsPlayed(), 1);
}

// One bad piece, the x, makes the whole text unusable, so Scores stays without a value. The stored
// text must survive the failed load.
TEST_F(GameSaveTest, AnUnreadableScoresTextIsNotUsedAndNotErased) {
    store.SetString("QuickPlayLastGameScores", "0;1;x;/");
    EXPECT_FALSE(GameSave::Load(context, GameSave::QUICKPLAY_PREFIX).Scores.has_value());
    EXPECT_TRUE(store.HasKey("QuickPlayLastGameScores"));
}

TEST_F(GameSaveTest, ResetDeletesTheSixKeysOfItsPrefixOnly) {
    GameSave::Save(context, SaveOf(4, {Round({0, 1, 2, 3})}, 1, 5), GameSave::QUICKPLAY_PREFIX);
    GameSave::Save(context, SaveOf(4, {Round({0, 1, 2, 3})}, 1, 5), GameSave::TOURNAMENT_PREFIX);
    // SaveOf sets neither of these two values, so they are stored by hand to make sure Reset has
    // them to delete.
    store.SetInt("QuickPlayLastGameType", 0);
    store.SetInt("QuickPlayLastGameHumanGameIndex", 0);
    GameSave::Load(context);
    EXPECT_TRUE(GameSave::QuickPlaySaveExists(context));
    GameSave::ResetQuickPlayGameSave(context);
    EXPECT_FALSE(GameSave::QuickPlaySaveExists(context));
    for (const char* key :
         {"QuickPlayLastGameScores", "QuickPlayLastGamePlayersCount", "QuickPlayLastGameDealerIndex",
          "QuickPlayLastGameRoundLimit", "QuickPlayLastGameType", "QuickPlayLastGameHumanGameIndex"})
        EXPECT_FALSE(store.HasKey(key)) << key;
    // The tournament save was written with the same contents, so only the prefix tells the two
    // apart.
    EXPECT_TRUE(store.HasKey("TournamentLastGameScores"));
    EXPECT_TRUE(GameSave::TournamentSaveExists(context));
}

// One save and whether a table of 4 players and 5 rounds may continue it; the name labels a
// failure.
struct ResumableCase {
    const char* name;
    GameSave save;
    bool resumable;
};

// Each refused save departs from a good one in a single respect, so a failure points at one
// condition. The dealer 4 is off the table because the seats of four players run from 0 to 3.
TEST(GameSaveResumable, OnlyAConsistentUnfinishedGameOfTheTableResumes) {
    const std::vector<ResumableCase> cases{
        {"two rounds of five", SaveOf(4, {Round({0, 1, 2, 3}), Round({3, 2, 1, 0})}, 3, 5), true},
        {"another player count", SaveOf(5, {Round({0, 1, 2, 3, 4})}, 0, 5), false},
        {"another round limit", SaveOf(4, {Round({0, 1, 2, 3})}, 0, 10), false},
        {"a finished game", SaveOf(4, std::vector<RoundScore>(5, Round({0, 1, 2, 3})), 0, 5), false},
        {"no round played", SaveOf(4, {}, 0, 5), false},
        {"a place given twice", SaveOf(4, {Round({0, 1, 1, 3})}, 0, 5), false},
        {"a round of three places", SaveOf(4, {Round({0, 1, 2})}, 0, 5), false},
        {"a dealer off the table", SaveOf(4, {Round({0, 1, 2, 3})}, 4, 5), false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.save.IsResumable(4, 5), c.resumable) << c.name;
}

TEST_F(GameSaveTest, TheTableSavesAfterEveryRoundAndForgetsTheGameWhenItEnds) {
    Configure(3, 2);
    Start();
    ASSERT_TRUE(RunUntilState(GameState::END_ROUND));
    // Read back at the end of the round, before the next one is started: a game left at this point
    // can already be continued.
    GameSave saved = GameSave::Load(context, GameSave::QUICKPLAY_PREFIX);
    ASSERT_TRUE(saved.Scores.has_value());
    EXPECT_EQ(saved.Scores->size(), 1u);
    EXPECT_EQ((*saved.Scores)[0].Ranks, table.GameScores()[0].Ranks);
    EXPECT_EQ(saved.DealerIndex, table.DealerIndex());
    EXPECT_EQ(saved.RoundLimit, 2);
    table.StartNextRound();
    ASSERT_TRUE(RunUntilEvent("game_end"));
    // The second round reaches the limit of 2, and a finished game must leave nothing to continue.
    EXPECT_FALSE(store.HasKey("QuickPlayLastGameScores"));
}

TEST_F(GameSaveTest, ContinuingResumesTheNextRoundWithTheScoresAndTheNextDealer) {
    Configure(4, 5);
    GameSave::Save(context, SaveOf(4, {Round({0, 1, 2, 3}), Round({3, 2, 1, 0}), Round({1, 0, 3, 2})}, 1, 5),
                   GameSave::QUICKPLAY_PREFIX);
    // The request has to be set before Start, which uses it up.
    Session::Current().LoadExistingGame = true;
    Start();
    EXPECT_FALSE(Session::Current().LoadExistingGame) << "used once";
    ASSERT_EQ(table.GameScores().size(), 3u);
    // The saved dealer was 1, so the resumed round is dealt by the next seat.
    EXPECT_EQ(table.DealerIndex(), 2);
    // With four players a place is worth 3 minus its rank. Game index 1 took the ranks 1, 2 and 0,
    // which gives 2 + 1 + 3 = 6 and the lead.
    EXPECT_EQ(table.GetGameTotalScore(), (std::vector<int>{5, 6, 3, 4}));
    EXPECT_EQ(table.GetWinners(), (std::vector<int>{1}));
    // The last finisher of the saved round (game index 2) plays first, after the exchange.
    EXPECT_EQ(table.CurrentPlayerGameIndex(), 2);
    ASSERT_TRUE(RunUntilEvent("\"exchange\""));
    // Three saved rounds make the resumed one round 4, and its first trick is led by game index 2.
    EXPECT_NE(FindEvent("{\"event\":\"trick\",\"round\":4,\"index\":1,\"leader\":2}"), -1);
}

// A save for three players does not fit a table of four. The request to continue is then dropped
// and the game starts with no scores, instead of failing.
TEST_F(GameSaveTest, ASaveOfAnotherTableStartsANewGame) {
    Configure(4, 5);
    GameSave::Save(context, SaveOf(3, {Round({0, 1, 2})}, 1, 5), GameSave::QUICKPLAY_PREFIX);
    Session::Current().LoadExistingGame = true;
    Start();
    EXPECT_TRUE(table.GameScores().empty());
}

TEST_F(GameSaveTest, TiedLeadersAllWinAndTheWinnerTextJoinsTheirNamesWithACommaOnly) {
    RecordingTableDisplay display{context.Schedule()};
    // Attached before Start, so the display records what the table shows from the beginning.
    table.AttachDisplay(&display);
    Configure(4, 3);
    // Indexes 0 and 1 swap the ranks 0 and 1 over the two rounds, so both have 3 + 2 = 5 points,
    // while the other two have 1 each. The limit of 3 leaves one round to play.
    GameSave::Save(context, SaveOf(4, {Round({0, 1, 2, 3}), Round({1, 0, 3, 2})}, 0, 3),
                   GameSave::QUICKPLAY_PREFIX);
    Session::Current().LoadExistingGame = true;
    Start();
    EXPECT_EQ(table.GetWinners(), (std::vector<int>{0, 1}));
    ASSERT_TRUE(RunUntilEvent("game_end"));
    // Asked again after the last round, which may break the tie. The expected text is therefore
    // built from the actual winners instead of being written out.
    const std::vector<int> winners = table.GetWinners();
    std::string expected;
    for (const int g : winners) {
        if (!expected.empty()) expected += ',';
        expected += table.PlayerOfGameIndex(g).Name();
    }
    EXPECT_EQ(display.lastWinner, expected);
    EXPECT_TRUE(display.lastScoresEndOfGame);
}

}  // namespace
}  // namespace zenarch
