/*
 * Checks how a profile travels between KovoPlayer and the preferences store: the exact text of
 * each stored value, the defaults for absent ones, and which calls write at all. Current gives the
 * profile in memory, Load reads the store into it, and Save or an unlocking call writes it back.
 * Reopen stands for a restart with a given random seed, so what is seen after it comes from the
 * store.
 */
#include <gtest/gtest.h>

#include "platform/app_context.h"
#include "profile/damage_notice.h"
#include "profile/kovo_player.h"
#include "profile/kovo_player_storage.h"
#include "profile_fixture.h"

namespace zenarch {
namespace {

using testing::ProfileTest;
using KovoPlayerStorageTest = ProfileTest;
using Trophy = TournamentTrophy;

// Compares field by field, so a newly stored field needs a line here and a value in FillProfile,
// or its loss would go unnoticed.
void ExpectSameProfile(const KovoPlayer& a, const KovoPlayer& b) {
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.Avatar, b.Avatar);
    EXPECT_EQ(a.TotalMatchPlayed, b.TotalMatchPlayed);
    EXPECT_EQ(a.SeasonTotalProgress, b.SeasonTotalProgress);
    EXPECT_EQ(a.Sex, b.Sex);
    EXPECT_EQ(a.UnlockedItems, b.UnlockedItems);
    EXPECT_EQ(a.RevealedItems, b.RevealedItems);
    EXPECT_EQ(a.BestCompetitionResults, b.BestCompetitionResults);
    EXPECT_EQ(a.WonTrophies, b.WonTrophies);
    EXPECT_EQ(a.LastLoginDate, b.LastLoginDate);
    EXPECT_EQ(a.DidPlayerAlreadyWarnedMultiplayer, b.DidPlayerAlreadyWarnedMultiplayer);
    EXPECT_EQ(a.WasV1UpgradeHandled, b.WasV1UpgradeHandled);
    EXPECT_EQ(a.UnlockedSentences, b.UnlockedSentences);
}

// Fills the current profile in place, since that is the one Save writes. The counts, flags, lists
// and date differ from what a store with only a name loads, so a value that is not stored shows up
// as a difference.
KovoPlayer& FillProfile() {
    KovoPlayer& player = KovoPlayer::Current(AppContext::Active());
    player.Name = "Cécile";
    player.Sex = KovoPlayer::PlayerSex::Female;
    player.Avatar = KovoPlayer::DefaultAvatar(KovoPlayer::PlayerSex::Female);
    player.Avatar.GlassIndex = 3;
    player.Avatar.BadgeIndex = 2;
    player.Avatar.BadgeColorIndex = 0;
    player.TotalMatchPlayed = 41;
    player.SeasonTotalProgress = 1234;
    player.UnlockedItems = {"4-2", "10-1"};
    player.RevealedItems = {"5-3"};
    player.BestCompetitionResults = {1, 0, 7, 0};
    player.WonTrophies =
        std::vector<Trophy>{{Trophy::CLASS::GOLD, TournamentCompetition::DEPARTEMENTAL, "2A"},
                            {Trophy::CLASS::BRONZE, TournamentCompetition::NATIONAL, ""}};
    player.LastLoginDate = LoginDate{2024, 11, 3, 21, 7};
    player.DidPlayerAlreadyWarnedMultiplayer = true;
    player.WasV1UpgradeHandled = true;
    player.UnlockedSentences = {6, 17, 23};
    return player;
}

TEST_F(KovoPlayerStorageTest, SavedProfileReadsBackEqualAfterARestart) {
    // A copy, because FillProfile returns a reference to the current profile and the comparison
    // needs the values as they were before the restart.
    const KovoPlayer written = FillProfile();
    ASSERT_TRUE(KovoPlayer::Save(AppContext::Active()));
    Reopen(99);  // another seed: nothing may be drawn again
    ExpectSameProfile(KovoPlayer::Current(AppContext::Active()), written);
}

TEST_F(KovoPlayerStorageTest, SaveWritesTheStoredTexts) {
    FillProfile();
    ASSERT_TRUE(KovoPlayer::Save(AppContext::Active()));
    EXPECT_EQ(Store().GetInt("KovoMatchCount"), 41);
    EXPECT_EQ(Store().GetString("KovoName"), "Cécile");
    EXPECT_EQ(Store().GetString("CompetitionsResults"), "1,0,7,0,");
    // Each trophy is class, competition and place: gold, departemental and 2A give "0,0,2A;". An
    // empty place still keeps the comma before it, as in "2,2,;".
    EXPECT_EQ(Store().GetString("TournamentTrophies"), "0,0,2A;2,2,;");
    // The month comes first, and the minute is padded: 7 is written as 07.
    EXPECT_EQ(Store().GetString("LastLogin"), "11/3/2024 21:07");
    EXPECT_EQ(Store().GetString("UnlockedChatKey"), "6;17;23;");
    EXPECT_EQ(Store().GetInt("PlayerAlreadyWarnedMultiplayer"), 1);
    EXPECT_EQ(Store().GetInt("WasV1UpgradeHandled"), 1);
    EXPECT_EQ(Store().GetInt("KSRP"), 1234);
    EXPECT_EQ(Store().GetInt("KovoSex"), 1);
    EXPECT_EQ(Store().GetString("KovoAvatar"), "5,1,0,0,7,6,9,0,0,0,4,8,3,255,2,0,255,0,0,");
    EXPECT_EQ(Store().GetString("KovoUnlockedItems"), "4-2;10-1;");
    EXPECT_EQ(Store().GetString("KovoRevealedItems"), "5-3;");
}

TEST_F(KovoPlayerStorageTest, NewProfileIsNotWritten) {
    const KovoPlayer& player = KovoPlayer::Current(AppContext::Active());
    EXPECT_TRUE(player.Name.empty());
    EXPECT_EQ(player.Avatar, KovoPlayer::DefaultAvatar(player.Sex));
    EXPECT_TRUE(Store().Entries().empty());
}

TEST_F(KovoPlayerStorageTest, StoreWithOnlyANameLoadsTheDefaults) {
    Store().SetString("KovoName", "Paul");
    const KovoPlayer& player = KovoPlayer::Load(AppContext::Active());
    EXPECT_EQ(player.Name, "Paul");
    EXPECT_EQ(player.TotalMatchPlayed, 0);
    EXPECT_EQ(player.BestCompetitionResults, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
    // Without a stored value the optional stays unset and the date becomes MinValue. Absent keys
    // are not damage, so the last check expects nothing to be reported.
    EXPECT_FALSE(player.WonTrophies.has_value());
    EXPECT_EQ(player.LastLoginDate, LoginDate::MinValue());
    EXPECT_TRUE(player.UnlockedSentences.empty());
    EXPECT_FALSE(player.DidPlayerAlreadyWarnedMultiplayer);
    EXPECT_FALSE(player.WasV1UpgradeHandled);
    EXPECT_EQ(player.SeasonTotalProgress, 0);
    EXPECT_FALSE(DamageNotice::Current(AppContext::Active()).HasUnreadValues());
}

// A profile stored before the avatar was kept gets one face, drawn once, for good.
TEST_F(KovoPlayerStorageTest, ProfileWithoutAvatarGetsADefaultDrawnOnceAndStored) {
    Store().SetString("KovoName", "Paul");
    const KovoPlayer first = KovoPlayer::Load(AppContext::Active());
    EXPECT_EQ(first.Avatar, KovoPlayer::DefaultAvatar(first.Sex));
    // Load has already stored the drawn sex and avatar without a call to Save; otherwise the next
    // start would have to draw again.
    EXPECT_EQ(Store().GetInt("KovoSex"), static_cast<int>(first.Sex));
    EXPECT_EQ(Store().GetString("KovoAvatar"), first.Avatar.ToSaveString());
    // Each restart uses another seed, so if the sex were drawn afresh, some of the eight runs
    // would be likely to differ from the first.
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        Reopen(seed);
        EXPECT_EQ(KovoPlayer::Current(AppContext::Active()).Sex, first.Sex);
        EXPECT_EQ(KovoPlayer::Current(AppContext::Active()).Avatar, first.Avatar);
    }
}

TEST_F(KovoPlayerStorageTest, StoredTwoForAFlagReadsFalse) {
    Store().SetString("KovoName", "Paul");
    Store().SetInt("PlayerAlreadyWarnedMultiplayer", 2);
    Store().SetInt("WasV1UpgradeHandled", 1);
    const KovoPlayer& player = KovoPlayer::Load(AppContext::Active());
    EXPECT_FALSE(player.DidPlayerAlreadyWarnedMultiplayer);
    EXPECT_TRUE(player.WasV1UpgradeHandled);
}

struct TrophyTextCase {
    const char* stored;
    std::vector<Trophy> expected;
};

class StoredTrophies : public ProfileTest, public ::testing::WithParamInterface<TrophyTextCase> {};

TEST_P(StoredTrophies, LoadWithAndWithoutPlace) {
    Store().SetString("KovoName", "Paul");
    Store().SetString("TournamentTrophies", GetParam().stored);
    // Comparing the optional with a vector also requires it to be set, so an unset list fails even
    // where the expected one is empty.
    EXPECT_EQ(KovoPlayer::Load(AppContext::Active()).WonTrophies, GetParam().expected);
}

// "1,3" and "1,3,;" read alike: the final semicolon and the empty third field may be left out. In
// "2,1,5;" the numbers stand for bronze, regional and place 5.
INSTANTIATE_TEST_SUITE_P(
    Texts, StoredTrophies,
    ::testing::Values(
        TrophyTextCase{"1,3", {{Trophy::CLASS::SILVER, TournamentCompetition::INTERNATIONAL, ""}}},
        TrophyTextCase{"1,3,;", {{Trophy::CLASS::SILVER, TournamentCompetition::INTERNATIONAL, ""}}},
        TrophyTextCase{"0,0,75;2,1,5;",
                       {{Trophy::CLASS::GOLD, TournamentCompetition::DEPARTEMENTAL, "75"},
                        {Trophy::CLASS::BRONZE, TournamentCompetition::REGIONAL, "5"}}},
        TrophyTextCase{"", {}}));

TEST_F(KovoPlayerStorageTest, SameTrophyTwiceIsKeptOnceAndNotSavedAgain) {
    KovoPlayer& player = KovoPlayer::Current(AppContext::Active());
    const Trophy trophy{Trophy::CLASS::GOLD, TournamentCompetition::REGIONAL, "11"};
    player.UnlockTrophy(AppContext::Active(), trophy);
    ASSERT_EQ(Store().GetString("TournamentTrophies"), "0,1,11;");
    // A marker written directly into the store: a save would replace it, so finding it afterwards
    // shows that the repeated unlock wrote nothing.
    Store().SetString("TournamentTrophies", "sentinel");
    player.UnlockTrophy(AppContext::Active(), trophy);
    EXPECT_EQ(player.WonTrophies->size(), 1u);
    EXPECT_EQ(Store().GetString("TournamentTrophies"), "sentinel");
    // The place counts when trophies are compared, so 12 makes a new one. The save writes the
    // whole list from memory, which replaces the marker.
    player.UnlockTrophy(AppContext::Active(), {Trophy::CLASS::GOLD, TournamentCompetition::REGIONAL, "12"});
    EXPECT_EQ(Store().GetString("TournamentTrophies"), "0,1,11;0,1,12;");
}

TEST_F(KovoPlayerStorageTest, UnlockedAndRevealedItemsAreAddedOnceAndStored) {
    KovoPlayer& player = KovoPlayer::Current(AppContext::Active());
    KovoPlayerItem hair(KovoPlayerAvatar::AvatarPartCategory::Hair, 2, 300, true);
    ASSERT_TRUE(hair.IsLocked);
    player.UnlockItem(AppContext::Active(), hair);
    // The second unlock must not add another "4-2", which is the category number and the index.
    // The item passed in is changed too, as the checks on hair show.
    player.UnlockItem(AppContext::Active(), hair);
    player.RevealItem(AppContext::Active(), hair);
    EXPECT_FALSE(hair.IsLocked);
    EXPECT_FALSE(hair.IsHidden);
    EXPECT_TRUE(player.IsItemUnlocked("4-2"));
    EXPECT_TRUE(player.IsItemRevealed("4-2"));
    EXPECT_EQ(Store().GetString("KovoUnlockedItems"), "4-2;");
    EXPECT_EQ(Store().GetString("KovoRevealedItems"), "4-2;");
}

TEST_F(KovoPlayerStorageTest, SaveWithoutCurrentProfileFailsWithItsError) {
    // Neither Current nor Load has run, so there is no profile to write; Save returns false and
    // leaves the store empty instead of creating one.
    EXPECT_FALSE(KovoPlayer::Save(AppContext::Active()));
    EXPECT_TRUE(LogMentions("Kovo Player instance not initialized"));
    EXPECT_TRUE(Store().Entries().empty());
}

TEST_F(KovoPlayerStorageTest, ReloadKeepsTheSameObject) {
    KovoPlayer& before = KovoPlayer::Current(AppContext::Active());
    Store().SetString("KovoName", "Anne");
    KovoPlayer& after = KovoPlayer::Load(AppContext::Active());
    // Load refills the existing object, so a reference taken earlier stays valid and sees the new
    // name.
    EXPECT_EQ(&before, &after);
    EXPECT_EQ(before.Name, "Anne");
}

}  // namespace
}  // namespace zenarch
