#include "platform/sdl/font_locator.h"

#include <gtest/gtest.h>

#include <fstream>

namespace zenarch::sdl {
namespace {

class FontLocatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests running side by side don't remove each
        // other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("zenarch-fonts-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path Touch(const std::string& name) {
        // The temporary stream closes at the end of this statement, so the file exists when the
        // path is returned.
        std::ofstream(folder / name) << "font";
        return folder / name;
    }
    std::filesystem::path folder;
};

TEST_F(FontLocatorTest, TakesFontconfigsAnswerWhenItIsDejaVuSans) {
    const auto regular = Touch("DejaVuSans.ttf");
    const auto bold = Touch("DejaVuSans-Bold.ttf");
    // The answer ends in a newline, which must be stripped before the path is used. It names only
    // the regular face; the bold one is found beside it.
    const auto found = ChooseDejaVuSans(regular.string() + "\n", {});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->regular, regular);
    EXPECT_EQ(found->bold, bold);
}

TEST_F(FontLocatorTest, IgnoresASubstituteFontAndFallsBackToKnownPaths) {
    const auto substitute = Touch("LiberationSans-Regular.ttf");
    const auto known = Touch("DejaVuSans.ttf");
    // The first known path doesn't exist, so the search has to go on to the next.
    const auto found = ChooseDejaVuSans(substitute.string(), {folder / "missing.ttf", known});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->regular, known);
    EXPECT_TRUE(found->bold.empty()) << "no bold face beside it";
}

TEST_F(FontLocatorTest, AbsentWhenNeitherFindsIt) {
    EXPECT_FALSE(ChooseDejaVuSans("", {folder / "DejaVuSans.ttf"}));
    EXPECT_FALSE(ChooseDejaVuSans("DejaVuSans.ttf", {})) << "a relative answer is not trusted";
    EXPECT_NE(MissingFontMessage().find("fonts-dejavu-core"), std::string::npos);
}

TEST(FontLocator, FindsTheInstalledFont) {
    // The build's package list installs fonts-dejavu-core.
    const auto found = FindDejaVuSans();
    ASSERT_TRUE(found) << MissingFontMessage();
    EXPECT_EQ(found->regular.filename(), "DejaVuSans.ttf");
}

}  // namespace
}  // namespace zenarch::sdl
