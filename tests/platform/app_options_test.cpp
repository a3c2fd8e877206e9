/*
 * Checks how AppOptions take effect: BuildAppPaths turns them into folders, and ApplyAppOptions
 * sets the language, log file and random seed of an existing context. A language or log file that
 * cannot be used makes ApplyAppOptions return false and describe the problem in the error string.
 */
#include "platform/app_options.h"

#include <gtest/gtest.h>

#include "platform_test_support.h"

namespace zenarch {
namespace {

using testing::ReadBytes;
using testing::TempFolder;

TEST(AppOptions, DataDirReplacesTheDefaultAndIsMadeAbsolute) {
    AppOptions options;
    options.dataDir = "relative/data";
    const AppPaths paths = BuildAppPaths(options);
    EXPECT_TRUE(paths.dataFolder.is_absolute());
    // A relative folder is resolved against the current directory, so the expected path is
    // computed the same way.
    EXPECT_EQ(paths.dataFolder, std::filesystem::current_path() / "relative/data");
    // Without the option, the default folder is used.
    EXPECT_EQ(BuildAppPaths(AppOptions{}).dataFolder, AppPaths::Default().dataFolder);
}

TEST(AppOptions, DefaultDataFolderFollowsXdgAndIgnoresARelativeValue) {
    testing::ScopedVariable xdg("XDG_DATA_HOME", "/xdg/data");
    EXPECT_EQ(AppPaths::Default().dataFolder, "/xdg/data/zenarch");
    // A relative value is passed over and the folder is built from HOME instead, with .local/share
    // added.
    testing::ScopedVariable relative("XDG_DATA_HOME", "not/absolute");
    testing::ScopedVariable home("HOME", "/home/zoe");
    EXPECT_EQ(AppPaths::Default().dataFolder, "/home/zoe/.local/share/zenarch");
}

TEST(AppOptions, LanguageStandsForTheSystemLanguageToo) {
    for (const auto& [name, french] : std::vector<std::pair<std::string, bool>>{
             {"fr", true}, {"French", true}, {"en", false}, {"English", false}}) {
        AppContext context(AppPaths{}, 1);
        AppOptions options;
        options.lang = name;
        std::string error;
        ASSERT_TRUE(ApplyAppOptions(context, options, &error)) << error;
        EXPECT_EQ(context.Texts().IsFrench(), french) << name;
        // The system language is overridden as well, so code that asks for it agrees with the
        // option.
        EXPECT_EQ(context.Texts().SystemLanguage(), french ? "French" : "English") << name;
    }
}

TEST(AppOptions, UnknownLanguageIsAnErrorThatNamesTheChoices) {
    AppContext context(AppPaths{}, 1);
    AppOptions options;
    options.lang = "klingon";
    std::string error;
    EXPECT_FALSE(ApplyAppOptions(context, options, &error));
    EXPECT_NE(error.find("klingon"), std::string::npos);
    EXPECT_NE(error.find("fr or en"), std::string::npos);
}

TEST(AppOptions, LogFileReceivesTheLog) {
    TempFolder folder;
    AppContext context(AppPaths{}, 1);
    AppOptions options;
    options.logFile = folder / "zenarch.log";
    ASSERT_TRUE(ApplyAppOptions(context, options, nullptr));
    context.Log().Write("Set game state: Start");
    // Read while the context is still alive, so Write must have put the line in the file already
    // and not left it in a buffer.
    EXPECT_EQ(ReadBytes(folder / "zenarch.log"), "Set game state: Start\n");

    // The parent folder is never created, so opening the file has to fail.
    options.logFile = folder.Path() / "missing" / "zenarch.log";
    std::string error;
    EXPECT_FALSE(ApplyAppOptions(context, options, &error));
    EXPECT_NE(error.find("log"), std::string::npos);
}

TEST(AppOptions, SeedMakesTheDrawsRepeatable) {
    // Neither context is given a seed here, so equal draws can be put down to the option.
    AppContext a(AppPaths{}), b(AppPaths{});
    AppOptions options;
    options.seed = 77;
    ASSERT_TRUE(ApplyAppOptions(a, options, nullptr));
    ASSERT_TRUE(ApplyAppOptions(b, options, nullptr));
    for (int i = 0; i < 50; ++i) ASSERT_EQ(a.Random().Range(0, 1000), b.Random().Range(0, 1000));
}

}  // namespace
}  // namespace zenarch
