/*
 * Guards messages of the profile code: each listed key has to exist and give a non-empty text in
 * French and in English, and the two messages that carry an amount have to show it. Both tests
 * build their own app over the source tree's assets, with an empty data folder path.
 */
#include <gtest/gtest.h>

#include "platform/app_context.h"

namespace zenarch {
namespace {

class ProfileTexts : public ::testing::TestWithParam<const char*> {};

TEST_P(ProfileTexts, ExistInBothLanguages) {
    AppContext app(AppPaths{{}, ZENARCH_SOURCE_ASSETS}, 1);
    const std::string key = GetParam();
    // A missing key ends its case here, before its texts are read.
    ASSERT_TRUE(app.Texts().HasKey(key)) << key;
    for (const char* language : {"French", "English"}) {
        app.Texts().SetCurrentLanguage(language);
        EXPECT_FALSE(app.Texts().Get(key).empty()) << key << " in " << language;
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, ProfileTexts,
                         ::testing::Values("InvalidName", "NotEnoughTokens", "AdRewardMessage",
                                           "YouMustWatchAdEntirely", "CantDisplayRewardedAd",
                                           "TokenGainMessage", "TokenNoGainMessage", "DamagedData",
                                           "DamagedDataKept"));

TEST(ProfileTexts, AmountsAreFormattedIn) {
    AppContext app(AppPaths{{}, ZENARCH_SOURCE_ASSETS}, 1);
    for (const char* language : {"French", "English"}) {
        app.Texts().SetCurrentLanguage(language);
        // A translation that lost its placeholder would drop the 110.
        for (const char* key : {"AdRewardMessage", "TokenGainMessage"})
            EXPECT_NE(app.Texts().GetFormatted(key, {"110"}).find("110"), std::string::npos) << key;
    }
}

}  // namespace
}  // namespace zenarch
