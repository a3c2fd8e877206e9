/*
 * Loads profiles from a store that holds malformed values and checks that the rest still loads,
 * that the player is told, and that a later save keeps the damaged value. Tests plant raw values
 * through Store(), call KovoPlayer::Load, then look at the player, DamageNotice and the store
 * again. The values must be in place before Load, and TakeMessage uses up the message it returns.
 */
#include <gtest/gtest.h>

#include <functional>

#include "profile/damage_notice.h"
#include "profile/kovo_player.h"
#include "profile_fixture.h"

namespace zenarch {
namespace {

using testing::ProfileTest;
using Trophy = TournamentTrophy;
using Check = std::function<void(const KovoPlayer&)>;

struct DamageCase {
    const char* name;
    const char* key;
    PreferencesStore::Value stored;
    Check check;
};

// The alternative held by the variant picks the setter, so a case can plant an int where text
// belongs, or text where a number belongs, and damage the kind as well as the content.
void SetValue(PreferencesStore& store, const std::string& key, const PreferencesStore::Value& value) {
    if (std::holds_alternative<int>(value))
        store.SetInt(key, std::get<int>(value));
    else
        store.SetString(key, std::get<std::string>(value));
}

// One bad entry discards the whole list: "1,x,0,0," does not keep its leading 1. A fifth entry or
// a negative one has the same effect.
const Check kZeroResults = [](const KovoPlayer& p) {
    EXPECT_EQ(p.BestCompetitionResults, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
};
// An unreadable date becomes a recent one rather than LoginDate::MinValue(), which is what a store
// without the key gives. The year is only bounded from below, so the check does not depend on the
// day it runs.
const Check kDateIsNow = [](const KovoPlayer& p) {
    EXPECT_GE(p.LastLoginDate.Year, 2024);
    EXPECT_NE(p.LastLoginDate, LoginDate::MinValue());
};

class DamagedValues : public ProfileTest, public ::testing::WithParamInterface<DamageCase> {};

// Everything else loads; the damaged value is reported and left in the store by the next
// save, since the player did not change that part of the profile.
TEST_P(DamagedValues, AreSkippedReportedAndKept) {
    const DamageCase& c = GetParam();
    Store().SetString("KovoName", "Paul");
    Store().SetInt("KovoMatchCount", 12);
    Store().SetString("UnlockedChatKey", "7;");
    SetValue(Store(), c.key, c.stored);

    const KovoPlayer& player = KovoPlayer::Load();
    const std::string key = c.key;
    // The three values set before the damage act as controls. A case that damages one of these
    // keys has overwritten it, so that control is left out and the case's own check applies.
    if (key != "KovoName") {
        EXPECT_EQ(player.Name, "Paul");
    }
    if (key != "KovoMatchCount") {
        EXPECT_EQ(player.TotalMatchPlayed, 12);
    }
    if (key != "UnlockedChatKey") {
        EXPECT_EQ(player.UnlockedSentences, std::vector<std::int32_t>{7});
    }
    c.check(player);
    EXPECT_TRUE(DamageNotice::Current().HasUnreadValues());
    EXPECT_TRUE(LogMentions(std::string("Unreadable stored value skipped: ") + c.key));

    ASSERT_TRUE(KovoPlayer::Save());
    // Compares the variant, so kind and content must both be unchanged: the 12 stored under
    // CompetitionsResults is still an int after the save.
    EXPECT_EQ(Store().Entries().at(c.key), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Profile, DamagedValues,
    ::testing::Values(
        DamageCase{"FiveResults", "CompetitionsResults", std::string("1,2,3,4,5,"), kZeroResults},
        DamageCase{"WordInResults", "CompetitionsResults", std::string("1,x,0,0,"), kZeroResults},
        DamageCase{"NegativeResult", "CompetitionsResults", std::string("1,-3,"), kZeroResults},
        DamageCase{"ResultsOfWrongKind", "CompetitionsResults", 12, kZeroResults},
        DamageCase{"BadTrophyPieces", "TournamentTrophies", std::string("0,0,75;x,1;9,0;1;"),
                   [](const KovoPlayer& p) {
                       // Trophies are read piece by piece, unlike the results: "0,0,75" survives,
                       // while x is no number, 9 is no trophy class and a lone 1 lacks its
                       // competition.
                       EXPECT_EQ(p.WonTrophies,
                                 (std::vector<Trophy>{
                                     {Trophy::CLASS::GOLD, TournamentCompetition::DEPARTEMENTAL, "75"}}));
                   }},
        DamageCase{"ImpossibleDate", "LastLogin", std::string("2/30/2024 9:00"), kDateIsNow},
        DamageCase{"GarbageDate", "LastLogin", std::string("\x01\x7f garbage"), kDateIsNow},
        DamageCase{"BadSentences", "UnlockedChatKey", std::string("6;x;9;99;-1;"),
                   [](const KovoPlayer& p) {
                       EXPECT_EQ(p.UnlockedSentences, (std::vector<std::int32_t>{6, 9}));
                   }},
        DamageCase{"CountOfWrongKind", "KovoMatchCount", std::string("many"),
                   [](const KovoPlayer& p) { EXPECT_EQ(p.TotalMatchPlayed, 0); }},
        DamageCase{"NameOfWrongKind", "KovoName", 5, [](const KovoPlayer& p) { EXPECT_EQ(p.Name, ""); }},
        DamageCase{"ProgressOfWrongKind", "KSRP", std::string("lots"),
                   [](const KovoPlayer& p) { EXPECT_EQ(p.SeasonTotalProgress, 0); }},
        DamageCase{"NegativeProgress", "KSRP", -5,
                   [](const KovoPlayer& p) {
                       // -5 is a readable int but out of range, so it counts as 0, and the rank
                       // progress derived from it is 0 as well.
                       EXPECT_EQ(p.SeasonTotalProgress, 0);
                       EXPECT_EQ(p.GetSeasonRankProgress(), 0);
                   }},
        DamageCase{"NegativeMatchCount", "KovoMatchCount", -2147483647 - 1,
                   [](const KovoPlayer& p) { EXPECT_EQ(p.TotalMatchPlayed, 0); }},
        DamageCase{"SexOutOfRange", "KovoSex", 7,
                   [](const KovoPlayer& p) { EXPECT_EQ(p.Avatar, KovoPlayer::DefaultAvatar(p.Sex)); }},
        DamageCase{"ShortAvatar", "KovoAvatar", std::string("1,2,3,"),
                   [](const KovoPlayer& p) { EXPECT_EQ(p.Avatar, KovoPlayer::DefaultAvatar(p.Sex)); }},
        DamageCase{"AvatarByteOver255", "KovoAvatar",
                   std::string("0,1,0,0,0,0,9,0,0,0,2,8,255,255,255,255,0,300,"),
                   [](const KovoPlayer& p) { EXPECT_EQ(p.Avatar, KovoPlayer::DefaultAvatar(p.Sex)); }},
        DamageCase{"BadItems", "KovoUnlockedItems", std::string("4-2;bad;99-1;04-2;"),
                   [](const KovoPlayer& p) { EXPECT_EQ(p.UnlockedItems, std::vector<std::string>{"4-2"}); }}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

using DamagedProfile = ProfileTest;

TEST_F(DamagedProfile, ChangedFieldIsWrittenOverTheDamagedValue) {
    Store().SetString("KovoName", "Paul");
    Store().SetString("CompetitionsResults", "1,x,");
    Store().SetString("TournamentTrophies", "0,0,75;x,1;");
    KovoPlayer& player = KovoPlayer::Load();
    player.BestCompetitionResults[2] = 3;
    // UnlockTrophy saves the profile itself, which also writes the result changed just before. The
    // results become "0,0,3,0," because "1,x," loaded as four zeros; the trophies keep "0,0,75"
    // and gain "1,2," for silver, national and no place.
    player.UnlockTrophy({Trophy::CLASS::SILVER, TournamentCompetition::NATIONAL, ""});
    EXPECT_EQ(Store().GetString("CompetitionsResults"), "0,0,3,0,");
    EXPECT_EQ(Store().GetString("TournamentTrophies"), "0,0,75;1,2,;");
}

TEST_F(DamagedProfile, PlayerIsToldOnce) {
    Store().SetString("KovoName", "Paul");
    Store().SetString("CompetitionsResults", "garbage");
    KovoPlayer::Load();
    const auto message = DamageNotice::Current().TakeMessage();
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(*message, App().Texts().Get("DamagedData"));
    EXPECT_FALSE(DamageNotice::Current().TakeMessage().has_value());
    // The damaged text is still stored, so this load meets it again, yet it raises no second
    // message.
    KovoPlayer::Load();
    EXPECT_FALSE(DamageNotice::Current().TakeMessage().has_value());
}

TEST_F(DamagedProfile, StoreThatCannotBeReadOrKeptAsideIsToldWithoutACopy) {
    // A directory in place of the preferences file cannot be read as a file, and what it contains
    // must still be there after the failed save.
    std::filesystem::create_directories(Folder() / "preferences.dat" / "inside");
    Reopen();
    EXPECT_EQ(DamageNotice::Current().TakeMessage(), App().Texts().Get("DamagedData"));
    KovoPlayer::Current().Name = "Paul";
    EXPECT_FALSE(KovoPlayer::Save());  // never reported as written
    EXPECT_TRUE(std::filesystem::is_directory(Folder() / "preferences.dat" / "inside"));
}

TEST_F(DamagedProfile, NothingToTellForACleanStore) {
    Store().SetString("KovoName", "Paul");
    KovoPlayer::Load();
    EXPECT_FALSE(DamageNotice::Current().TakeMessage().has_value());
}

// The name is what marks a stored profile; losing it to damage must not lose the rest.
TEST_F(DamagedProfile, ProfileThatLostItsNameKeepsTheRest) {
    Store().SetString("TournamentTrophies", "0,3,;");
    Store().SetInt("KovoMatchCount", 30);
    KovoPlayer& player = KovoPlayer::Load();
    EXPECT_TRUE(player.Name.empty());
    EXPECT_EQ(player.TotalMatchPlayed, 30);
    player.Name = "Paul";
    ASSERT_TRUE(KovoPlayer::Save());
    EXPECT_EQ(Store().GetString("TournamentTrophies"), "0,3,;");
}

}  // namespace
}  // namespace zenarch
