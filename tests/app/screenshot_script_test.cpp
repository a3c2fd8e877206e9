/*
 * Parses screenshot scripts and checks the steps, or the refusal, that come back. Steps are
 * separated by semicolons, and one bad step or an exceeded bound refuses the whole script with no
 * partial result.
 */
#include "app/screenshot_script.h"

#include <gtest/gtest.h>

namespace zenarch::app {
namespace {

using Kind = ScriptStep::Kind;

TEST(ScreenshotScript, ReadsEveryStepInOrder) {
    std::string error;
    // Uneven spaces, line breaks and the closing comment must add no step, which leaves exactly
    // ten.
    const auto steps = ParseScript(
        "tap 640 360; wait 0.5\n drag 10 20 0 -150 ;wheel 5 6 -1.5; back; type Zoé à côté; enter; backspace;"
        " pause; resume; # a comment\n",
        &error);
    ASSERT_TRUE(steps) << error;
    ASSERT_EQ(steps->size(), 10u);
    EXPECT_EQ((*steps)[0].kind, Kind::Tap);
    EXPECT_FLOAT_EQ((*steps)[0].x, 640);
    EXPECT_FLOAT_EQ((*steps)[0].y, 360);
    EXPECT_FLOAT_EQ((*steps)[1].amount, 0.5f);
    EXPECT_FLOAT_EQ((*steps)[2].dy, -150);
    EXPECT_FLOAT_EQ((*steps)[3].amount, -1.5f);
    EXPECT_EQ((*steps)[4].kind, Kind::Back);
    EXPECT_EQ((*steps)[5].text, "Zoé à côté");
    EXPECT_EQ((*steps)[9].kind, Kind::Resume);
}

TEST(ScreenshotScript, AnEmptyScriptIsNoSteps) {
    // A null error pointer is allowed, and an empty list of steps is a success, unlike a refusal.
    const auto steps = ParseScript("", nullptr);
    ASSERT_TRUE(steps);
    EXPECT_TRUE(steps->empty());
}

TEST(ScreenshotScript, RefusesMalformedStepsAndSaysWhichOne) {
    const char* bad[] = {"tap 1",    "tap 1 2 3", "tap one 2", "wait",      "wait -1",
                         "wait nan", "jump 1 2",  "back now",  "tap 1e9 0", "drag 1 2 3"};
    for (const char* script : bad) {
        std::string error;
        // The valid wait in front makes the bad step the second, which shows that steps are
        // counted from 1.
        EXPECT_FALSE(ParseScript(std::string("wait 0; ") + script, &error)) << script;
        EXPECT_NE(error.find("step 2"), std::string::npos) << error;
    }
}

TEST(ScreenshotScript, RefusesScriptsBeyondItsBounds) {
    std::string error;
    // The waits are added up: 400 and 300 make 700, beyond the limit.
    EXPECT_FALSE(ParseScript("wait 400; wait 300", &error));
    std::string many;
    // The `<=` gives one step more than the maximum.
    for (std::size_t i = 0; i <= MAX_SCRIPT_STEPS; ++i) many += "back;";
    EXPECT_FALSE(ParseScript(many, &error));
}

}  // namespace
}  // namespace zenarch::app
