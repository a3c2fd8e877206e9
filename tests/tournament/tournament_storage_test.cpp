/*
 * Checks how a tournament record is written to the key store and read back, and what happens when
 * a stored value breaks a rule. Each test stores a record through the manager or puts text under
 * its keys, restarts, and then inspects the reloaded record. The damage tests begin with a valid
 * record and replace one value at a time. A refused record must be set aside, logged and announced
 * to the player, and the unaltered one must still be continued.
 */
#include <gtest/gtest.h>

#include "profile/damage_notice.h"
#include "tournament/tournament_progress.h"
#include "tournament/tournoi_record_text.h"
#include "tournament_fixture.h"

namespace zenarch::testing {
namespace {

using TournamentStorageTest = TournamentTest;

TEST_F(TournamentStorageTest, ARecordReadsBackWholeAfterARestart) {
    Manager().Init(TournamentCompetition::REGIONAL);
    Manager().SetTournamentPlaceId("5");
    ScoreEveryTable();
    // Nothing else saves before the restart, so advancing the round must itself store the record.
    ASSERT_TRUE(Manager().NextRound());
    // A copy, because Record() gives access to the shared record that the restart reloads.
    const TournoiGameData before = Record();
    Restart();
    const TournoiGameData& after = Record();
    ASSERT_EQ(after.RegisteredPlayers.size(), 20u);
    for (std::size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(after.RegisteredPlayers[i].Name(), before.RegisteredPlayers[i].Name()) << i;
        EXPECT_EQ(after.RegisteredPlayers[i].Sex(), before.RegisteredPlayers[i].Sex()) << i;
        EXPECT_EQ(after.RegisteredPlayers[i].Scores, before.RegisteredPlayers[i].Scores) << i;
    }
    EXPECT_EQ(after.Tables, before.Tables);
    EXPECT_EQ(after.HumanPlayerCompetitionIndex, before.HumanPlayerCompetitionIndex);
    EXPECT_EQ(after.CurrentRoundIndex, 1);
    EXPECT_EQ(after.TournamentType, TournamentCompetition::REGIONAL);
    EXPECT_EQ(after.TournamentPlaceId, "5");
    EXPECT_TRUE(TournoiGameData::SaveExists());
}

TEST_F(TournamentStorageTest, ANewNationalRecordHasNoScoresNoPlaceAndTheProfilesNewName) {
    Manager().Init(TournamentCompetition::NATIONAL);
    ASSERT_TRUE(Manager().SaveData());
    const std::string players = Store().GetString(TournoiGameData::PLAYERS_KEY, "");
    const int human = Record().HumanPlayerCompetitionIndex;
    // The name is written into the text, yet after the profile is renamed below the human reads
    // back as "Dominique": the profile's name wins over the stored one.
    EXPECT_NE(players.find("Camille;"), std::string::npos);
    EXPECT_EQ(players.back(), '/');
    // A seat number ends with ';' and a table with '/', so the second table begins straight after
    // the first slash.
    EXPECT_EQ(Store().GetString(TournoiGameData::TABLES_CONFIG_KEY, "").substr(0, 10), "0;1;2;3;/4");
    NameProfile("Dominique");
    Restart();
    EXPECT_EQ(Record().RegisteredPlayers[static_cast<std::size_t>(human)].Name(), "Dominique");
    for (const auto& entrant : Record().RegisteredPlayers) EXPECT_TRUE(entrant.Scores.empty());
    EXPECT_EQ(Record().TournamentPlaceId, "");
    EXPECT_EQ(Record().TournamentType, TournamentCompetition::NATIONAL);
}

// A stored departmental record at round 1 whose one value is replaced.
struct Damage {
    const char* what;
    const char* key;
    std::string text;  // for the text keys
    int number = 0;    // for the integer keys
};

// Supplies the valid starting record and the entrants text that the damage cases alter.
class TournamentDamageTest : public TournamentTest {
protected:
    void StoreGoodRecord() {
        Manager().Init(TournamentCompetition::DEPARTEMENTAL);
        // Entrants() writes the human as the first piece, so the record's human has to be entrant
        // 0, in both the index and the flags.
        Record().HumanPlayerCompetitionIndex = 0;
        for (std::size_t i = 0; i < Record().RegisteredPlayers.size(); ++i)
            Record().RegisteredPlayers[i].IsHumanPlayer = i == 0;
        ScoreEveryTable();
        // Advancing stores the record at round 1, which calls for exactly one score per entrant;
        // the texts below carry one each.
        ASSERT_TRUE(Manager().NextRound());
    }
    // Builds 20 entrants, the given piece followed by 19 valid ones. A piece is name, sex and
    // scores in tenths of a point, each score closed by '|', so "60|" means 6 points.
    static std::string Entrants(const std::string& firstPiece) {
        std::string text = firstPiece;
        for (int i = 1; i < 20; ++i) text += "Bot" + std::to_string(i) + ";1;60|/";
        return text;
    }
};

TEST_F(TournamentDamageTest, ARecordFailingAnyCheckIsKeptAsideAndNotContinued) {
    const std::string tables = "0;1;2;3;/4;5;6;7;/8;9;10;11;/12;13;14;15;/16;17;18;19;/";
    // Each case breaks one rule and leaves the rest valid. The table of three moves entrant 3 to
    // the last table, so everyone is still seated once. Round 2 is within range but finds only one
    // score per entrant. In tenths, 160 is 16 points, 65 is 6.5 and -10 is minus 1.
    const std::vector<Damage> cases = {
        {"level outside 0 to 3", TournoiGameData::TYPE_KEY, "", 4},
        {"negative level", TournoiGameData::TYPE_KEY, "", -1},
        {"a national level with 20 entrants", TournoiGameData::TYPE_KEY, "", 2},
        {"too few entrants", TournoiGameData::PLAYERS_KEY, "Camille;0;60|/Bot;1;60|/"},
        {"a table of three", TournoiGameData::TABLES_CONFIG_KEY,
         "0;1;2;/4;5;6;7;/8;9;10;11;/12;13;14;15;/16;17;18;19;3;/"},
        {"a seat past the entrants", TournoiGameData::TABLES_CONFIG_KEY,
         "0;1;2;20;/4;5;6;7;/8;9;10;11;/12;13;14;15;/16;17;18;19;/"},
        {"an entrant at two seats", TournoiGameData::TABLES_CONFIG_KEY,
         "0;1;2;2;/4;5;6;7;/8;9;10;11;/12;13;14;15;/16;17;18;19;/"},
        {"a table missing", TournoiGameData::TABLES_CONFIG_KEY, "0;1;2;3;/4;5;6;7;/8;9;10;11;/12;13;14;15;/"},
        {"a seat that is not a number", TournoiGameData::TABLES_CONFIG_KEY,
         "0;1;2;x;/4;5;6;7;/8;9;10;11;/12;13;14;15;/16;17;18;19;/"},
        {"the human no entrant", TournoiGameData::HUMAN_INDEX_KEY, "", 20},
        {"a negative human", TournoiGameData::HUMAN_INDEX_KEY, "", -1},
        {"a round past the tournament", TournoiGameData::ROUND_INDEX_KEY, "", 6},
        {"a negative round", TournoiGameData::ROUND_INDEX_KEY, "", -1},
        {"scores shorter than the round", TournoiGameData::ROUND_INDEX_KEY, "", 2},
        {"a score over 15 points", TournoiGameData::PLAYERS_KEY, Entrants("Camille;0;160|/")},
        {"a score not whole", TournoiGameData::PLAYERS_KEY, Entrants("Camille;0;65|/")},
        {"a negative score", TournoiGameData::PLAYERS_KEY, Entrants("Camille;0;-10|/")},
        {"an entrant without sex", TournoiGameData::PLAYERS_KEY, Entrants("Camille/")},
        {"a sex outside 0 and 1", TournoiGameData::PLAYERS_KEY, Entrants("Camille;2;60|/")},
        {"a number missing", TournoiGameData::ROUND_INDEX_KEY, "text instead of a number"},
    };
    for (const Damage& c : cases) {
        StoreGoodRecord();
        // Fixed texts replace the rotated tables and simulated scores, so that the value under
        // test is the one thing wrong.
        Store().SetString(TournoiGameData::TABLES_CONFIG_KEY, tables);
        Store().SetString(TournoiGameData::PLAYERS_KEY, Entrants("Camille;0;60|/"));
        // The text keys take text; an integer key takes its number unless the case supplies text,
        // which is how the last case puts words where a number belongs.
        if (std::string(c.key) == TournoiGameData::PLAYERS_KEY ||
            std::string(c.key) == TournoiGameData::TABLES_CONFIG_KEY || !c.text.empty())
            Store().SetString(c.key, c.text);
        else
            Store().SetInt(c.key, c.number);
        // The altered values must reach the store, or the restart would bring back the good
        // record.
        ASSERT_TRUE(Store().Flush());
        // Taken before the restart, since reloading removes this key; the copy kept aside must
        // match it exactly, damaged or not.
        const std::string storedPlayers = Store().GetString(TournoiGameData::PLAYERS_KEY, "");
        Restart();
        EXPECT_FALSE(TournoiGameData::SaveExists()) << c.what;
        EXPECT_FALSE(TournoiGameData::FinishedSaveExists()) << c.what;
        EXPECT_TRUE(Record().RegisteredPlayers.empty()) << c.what;
        EXPECT_FALSE(Store().HasKey(TournoiGameData::PLAYERS_KEY)) << c.what;
        EXPECT_EQ(Store().GetString(
                      std::string(TournoiGameData::PLAYERS_KEY) + TournoiGameData::DAMAGED_SUFFIX, ""),
                  storedPlayers)
            << c.what << ": kept aside";
        EXPECT_TRUE(LogMentions("Tournament record not continued")) << c.what;
        EXPECT_EQ(DamageNotice::Current().TakeMessage(), App().Texts().Get("DamagedData")) << c.what;
    }
}

// The control for the cases above: the same fixed texts with nothing replaced are accepted, so
// each refusal comes from its own altered value.
TEST_F(TournamentDamageTest, TheGoodRecordOfTheseCasesIsContinued) {
    StoreGoodRecord();
    Store().SetString(TournoiGameData::PLAYERS_KEY, Entrants("Camille;0;60|/"));
    Store().SetString(TournoiGameData::TABLES_CONFIG_KEY,
                      "0;1;2;3;/4;5;6;7;/8;9;10;11;/12;13;14;15;/16;17;18;19;/");
    ASSERT_TRUE(Store().Flush());
    Restart();
    EXPECT_TRUE(TournoiGameData::SaveExists());
    // The stored 60 reads back as 6 points.
    EXPECT_EQ(Record().RegisteredPlayers[3].Scores, std::vector<float>{6});
    // No message is waiting when the record was accepted.
    EXPECT_EQ(DamageNotice::Current().TakeMessage(), std::nullopt);
}

}  // namespace
}  // namespace zenarch::testing
