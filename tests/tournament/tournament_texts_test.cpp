/*
 * Makes sure that the texts the tournament screens and records ask for by key exist and are not
 * blank in French and in English. A single context is built on the source assets, switched from
 * one language to the other, and queried with the same list of keys each time.
 */
#include <gtest/gtest.h>

#include "platform/app_context.h"

namespace zenarch {
namespace {

// Every text the tournament's screens and records show, in both languages.
TEST(TournamentTexts, EveryKeyHasItsFrenchAndEnglishText) {
    // Reads the assets from the source tree, so a text added there is seen without an installed
    // copy.
    AppContext context{AppPaths{{}, ZENARCH_SOURCE_ASSETS}, 1};
    // The list is kept by hand: a key used by a new screen is checked only once it is added here.
    const char* keys[] = {"Championship",
                          "TournamentDepartemental",
                          "TournamentRegional",
                          "TournamentNationalCompleteName",
                          "TournamentLocalCompleteName",
                          "TournamentInternationalCompleteName",
                          "TournamentScoreGenerationLoading",
                          "TournamentNextStep",
                          "TournamentTypeSetupTitle",
                          "CompetitionOpen",
                          "BestCompetitionResult",
                          "Locked",
                          "LoadTournamentGameButtonMenu",
                          "TournamentLockedRegional",
                          "TournamentLockedNational",
                          "TournamentLockedWorld",
                          "WarningLostSave",
                          "TournamentDepartementalSetupTitle",
                          "TournamentRegionSetupTitle",
                          "LocalCompetitionLocation",
                          "MoneyName",
                          "TournamentRegistration",
                          "TournamentRegisterButton",
                          "TournamentTableSetupTitle",
                          "Table",
                          "TournamentRoundResultTitle",
                          "TournamentScoreTitle",
                          "TournamentEndScoreTitle",
                          "TournamentFinalResultTitle",
                          "TournamentFinalResultLabel1Win",
                          "TournamentFinalResultLabel2Win",
                          "TournamentFinalResultLabel1Lose",
                          "TournamentFinalResultLabel2Lose",
                          "WinGoldMedal",
                          "WinSilverMedal",
                          "WinBronzeMedal",
                          "RankPosition0",
                          "RankPosition1",
                          "RankPosition2",
                          "RankPosition3",
                          "TournamentNext",
                          "TournamentExit",
                          "NotEnoughTokens",
                          "DamagedData"};
    for (const std::string language : {Localization::FRENCH, Localization::ENGLISH}) {
        // The switch must come before the lookups, because they answer for the current language.
        context.Texts().SetCurrentLanguage(language);
        for (const char* key : keys) {
            // Two separate failures: a key that is absent, and a key that is present with an empty
            // text.
            EXPECT_TRUE(context.Texts().HasKey(key)) << key;
            EXPECT_FALSE(context.Texts().Get(key).empty()) << key << " in " << language;
        }
    }
}

}  // namespace
}  // namespace zenarch
