/*
 * Checks what survives between two runs of the game on one data folder. A scripted first run
 * stores settings and a profile, then a later app loads them from the intact file, from a file cut
 * short or partly overwritten, or after a save that followed damage. With an intact file the
 * values must match exactly; with a damaged one each checked value must be one the run wrote or a
 * default, and the player is told of the damage once.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/app_context.h"
#include "profile/damage_notice.h"
#include "profile/kovo_player.h"
#include "profile/kovo_token_manager.h"
#include "profile/settings.h"
#include "profile_fixture.h"

namespace zenarch {
namespace {

using testing::ProfileTest;
using Trophy = TournamentTrophy;

// What the first run of the game leaves behind.
void PlayAFirstRun() {
    // Load comes before the edits because on an empty store it fills in the first-launch defaults,
    // which would undo values set earlier.
    Settings::Load(AppContext::Active());
    Settings& settings = Settings::Current(AppContext::Active());
    settings.GorlakPlayersNames[2] = "Loïc";
    settings.LaunchCount = 1;
    settings.GameSpeed = Settings::SPEED::FAST;
    settings.InterfaceScale = Settings::INTERFACE_SCALE::SMALL;
    settings.AllowRevolution = true;
    settings.OnlineAllowJumpTurnIf2CardsSameValue = true;
    settings.IsSoundEnabled = false;
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on with a
    // partly written store.
    ASSERT_TRUE(Settings::Save(AppContext::Active()));
    KovoPlayer::GrantInitialTokens(AppContext::Active());
    KovoPlayer& player = KovoPlayer::Current(AppContext::Active());
    player.Name = "Sébastien";
    player.Sex = KovoPlayer::PlayerSex::Male;
    // The default avatar is assigned before FaceHairIndex is changed; the other way round the 4
    // would be lost.
    player.Avatar = KovoPlayer::DefaultAvatar(player.Sex);
    player.Avatar.FaceHairIndex = 4;
    player.LastLoginDate = LoginDate{2025, 1, 9, 8, 30};
    player.BestCompetitionResults = {3, 1, 0, 12};
    player.UnlockedSentences = {8};
    player.UnlockedItems = {"10-3"};
    player.TotalMatchPlayed = 9;
    player.SeasonTotalProgress = 450;
    ASSERT_TRUE(KovoPlayer::Save(AppContext::Active()));
    // No Save follows, yet later apps expect the trophy and the reduced token count, so these two
    // calls have to store their own results.
    player.UnlockTrophy(AppContext::Active(), {Trophy::CLASS::GOLD, TournamentCompetition::REGIONAL, "5"});
    ASSERT_TRUE(KovoPlayer::TryUseTokens(AppContext::Active(), 200));
}

void ExpectTheFirstRunSettings(const Settings& settings) {
    EXPECT_EQ(settings.GorlakPlayersNames[2], "Loïc");
    EXPECT_EQ(settings.LaunchCount, 1);
    EXPECT_EQ(settings.GameSpeed, Settings::SPEED::FAST);
    EXPECT_EQ(settings.InterfaceScale, Settings::INTERFACE_SCALE::SMALL);
    EXPECT_TRUE(settings.AllowRevolution);
    // The run sets only the online variant, so a mix-up of the offline and online keys shows here.
    EXPECT_FALSE(settings.AllowJumpTurnIf2CardsSameValue);
    EXPECT_TRUE(settings.OnlineAllowJumpTurnIf2CardsSameValue);
    EXPECT_FALSE(settings.IsSoundEnabled);
    EXPECT_TRUE(settings.AreInitialTokensGranted);
}

void ExpectTheFirstRun(const KovoPlayer& player) {
    EXPECT_EQ(player.Name, "Sébastien");
    EXPECT_EQ(player.Sex, KovoPlayer::PlayerSex::Male);
    EXPECT_EQ(player.Avatar.FaceHairIndex, 4);
    EXPECT_EQ(player.LastLoginDate, (LoginDate{2025, 1, 9, 8, 30}));
    EXPECT_EQ(player.BestCompetitionResults, (std::array<std::int32_t, 4>{3, 1, 0, 12}));
    EXPECT_EQ(player.UnlockedSentences, std::vector<std::int32_t>{8});
    EXPECT_EQ(player.UnlockedItems, std::vector<std::string>{"10-3"});
    EXPECT_EQ(player.TotalMatchPlayed, 9);
    EXPECT_EQ(player.SeasonTotalProgress, 450);
    EXPECT_EQ(player.WonTrophies,
              (std::vector<Trophy>{{Trophy::CLASS::GOLD, TournamentCompetition::REGIONAL, "5"}}));
    // 1000 granted at the start less the 200 spent.
    EXPECT_EQ(KovoPlayer::TokensCount(AppContext::Active()), 800);
}

TEST_F(ProfileTest, SecondAppOverTheSameFolderReadsBackWhatTheFirstWrote) {
    PlayAFirstRun();
    // The fixture's app is still open, so its values must have reached the file without a
    // shutdown. The seed also differs from the fixture's 7, so equal values do not come from
    // repeating the same random sequence.
    AppContext second(AppPaths{Folder(), ZENARCH_SOURCE_ASSETS}, 1234);
    AppContext::Scope use(second);
    ExpectTheFirstRun(KovoPlayer::Current(AppContext::Active()));
    Settings::Load(AppContext::Active());
    ExpectTheFirstRunSettings(Settings::Current(AppContext::Active()));
    // Loading the settings also applies them: the stored sound-off flag has to bring the volume to
    // zero.
    EXPECT_EQ(second.Sound().Volume(), 0.0f);
    EXPECT_FALSE(second.Get<DamageNotice>().TakeMessage().has_value());
}

std::string ReadFile(const std::filesystem::path& file) {
    // Binary mode keeps the byte count exact, which the cuts and overwrites below depend on.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // the caller reopens the store.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Every field is what the first run wrote or what a new profile has: never a value nobody
// wrote. Loading never crashes.
void ExpectWrittenOrDefault(const KovoPlayer& p) {
    EXPECT_TRUE(p.Name == "Sébastien" || p.Name.empty()) << p.Name;
    EXPECT_TRUE(p.TotalMatchPlayed == 9 || p.TotalMatchPlayed == 0);
    EXPECT_TRUE(p.SeasonTotalProgress == 450 || p.SeasonTotalProgress == 0);
    EXPECT_TRUE(p.BestCompetitionResults == (std::array<std::int32_t, 4>{3, 1, 0, 12}) ||
                p.BestCompetitionResults == (std::array<std::int32_t, 4>{}));
    EXPECT_TRUE(p.UnlockedSentences.empty() || p.UnlockedSentences == std::vector<std::int32_t>{8});
    // The trophy list may be absent altogether; if present it holds at most the one trophy of the
    // first run.
    EXPECT_TRUE(!p.WonTrophies || p.WonTrophies->size() <= 1);
    EXPECT_TRUE(p.Avatar.FaceHairIndex == 4 || p.Avatar == KovoPlayer::DefaultAvatar(p.Sex));
    const int tokens = KovoPlayer::TokensCount(AppContext::Active());
    // 800 is the count after spending and 1000 the count after the grant; -1 is the third accepted
    // result.
    EXPECT_TRUE(tokens == 800 || tokens == 1000 || tokens == -1) << tokens;
}

void ExpectSettingsWrittenOrDefault(const Settings& s) {
    EXPECT_TRUE(s.GameSpeed == Settings::SPEED::FAST || s.GameSpeed == Settings::SPEED::MEDIUM);
    EXPECT_TRUE(s.LaunchCount == 1 || s.LaunchCount == 0);
    EXPECT_TRUE(s.InterfaceScale == Settings::INTERFACE_SCALE::SMALL ||
                s.InterfaceScale == Settings::INTERFACE_SCALE::LARGE);
    // The first run leaves these two at their defaults, so a single value is right whether the key
    // survived or not.
    EXPECT_FALSE(s.AllowJumpTurnIf2CardsSameValue);
    EXPECT_TRUE(s.AllowToPlayEqualCard);
}

TEST_F(ProfileTest, TruncatedStoreOpensWithWhatItHoldsAndTellsOnce) {
    PlayAFirstRun();
    const auto file = Store().File();
    const std::string whole = ReadFile(file);
    ASSERT_GT(whole.size(), 100u);
    // About a hundred cuts are tried whatever the file size: 1000 bytes give a step of 10 and the
    // lengths 0, 10, up to 990. Length 0 is included, so an empty file has to count as damaged
    // too.
    const std::size_t step = std::max<std::size_t>(1, whole.size() / 97);
    for (std::size_t length = 0; length < whole.size(); length += step) {
        SCOPED_TRACE(length);
        // The file is replaced while the old app is still open, so this relies on the closing app
        // not writing the store again.
        WriteFile(file, whole.substr(0, length));
        Reopen();
        ExpectWrittenOrDefault(KovoPlayer::Current(AppContext::Active()));
        Settings::Load(AppContext::Active());
        ExpectSettingsWrittenOrDefault(Settings::Current(AppContext::Active()));
        auto& notice = DamageNotice::Current(AppContext::Active());
        EXPECT_TRUE(notice.TakeMessage().has_value());
        // Taking the message clears it, so a second request finds nothing.
        EXPECT_FALSE(notice.TakeMessage().has_value());
    }
}

TEST_F(ProfileTest, StoreOverwrittenWithGarbageOpensAndTellsOnce) {
    PlayAFirstRun();
    const auto file = Store().File();
    const std::string whole = ReadFile(file);
    // A fixed seed repeats the same damage in each test run, so a failing round number can be
    // reproduced.
    RandomSource random(99);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        std::string damaged = whole;
        const int from = random.Range(0, static_cast<int>(damaged.size()));
        const int count = random.Range(1, 64);
        // The size check shortens a run that passes the end: starting 10 bytes before it with a
        // count of 64 changes only 10 bytes.
        for (int i = from; i < from + count && i < static_cast<int>(damaged.size()); ++i)
            damaged[static_cast<std::size_t>(i)] = static_cast<char>(random.Range(0, 256));
        WriteFile(file, damaged);
        Reopen();
        ExpectWrittenOrDefault(KovoPlayer::Current(AppContext::Active()));
        Settings::Load(AppContext::Active());
        ExpectSettingsWrittenOrDefault(Settings::Current(AppContext::Active()));
        auto& notice = DamageNotice::Current(AppContext::Active());
        const bool told = notice.TakeMessage().has_value();
        // The store's own verdict is the reference, because random bytes can equal the ones they
        // replace and leave the file intact.
        EXPECT_EQ(told, Store().WasDamaged());
        EXPECT_FALSE(notice.TakeMessage().has_value());
    }
}

// After damage the next save must not throw away what the damaged file still gave back.
TEST_F(ProfileTest, SaveAfterDamageKeepsEverythingThatWasRecovered) {
    PlayAFirstRun();
    const auto file = Store().File();
    const std::string whole = ReadFile(file);
    WriteFile(file, whole.substr(0, whole.size() - 3));  // loses the trailer only
    Reopen();
    // The profile and the settings are both loaded from the damaged store before either is saved,
    // as a real start would do.
    KovoPlayer::Current(AppContext::Active());
    Settings::Load(AppContext::Active());
    ASSERT_TRUE(KovoPlayer::Save(AppContext::Active()));
    ASSERT_TRUE(Settings::Save(AppContext::Active()));
    Reopen();
    // The check is the exact one, not the written-or-default one: with only the trailer gone, no
    // value may be lost.
    ExpectTheFirstRun(KovoPlayer::Current(AppContext::Active()));
    Settings::Load(AppContext::Active());
    ExpectTheFirstRunSettings(Settings::Current(AppContext::Active()));
}

}  // namespace
}  // namespace zenarch
