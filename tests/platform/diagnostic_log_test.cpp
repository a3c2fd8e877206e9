/*
 * Checks where DiagnosticLog sends its lines: nowhere by default, to a sink callback, or to a file
 * given directly or through ZENARCH_LOG. Control bytes in a message are escaped in the file, so
 * one Write gives one line.
 */
#include "platform/diagnostic_log.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform_test_support.h"

namespace zenarch {
namespace {

using testing::ReadBytes;
using testing::ScopedVariable;
using testing::TempFolder;

TEST(DiagnosticLog, WritesNothingUntilAskedTo) {
    ScopedVariable unset("ZENARCH_LOG", nullptr);
    DiagnosticLog log;
    // Having no variable set is not a failure: the call returns true, the log stays disabled, and
    // writing to it must remain harmless.
    EXPECT_TRUE(log.OpenFromEnvironment());
    EXPECT_FALSE(log.Enabled());
    log.Write("Play 3");
    log.UsageEvent("MainMenu");
}

TEST(DiagnosticLog, CaptureSeesLinesAndUsageEvents) {
    DiagnosticLog log;
    std::vector<std::string> lines;
    log.SetSink([&lines](const std::string& line) { lines.push_back(line); });
    log.Write("Set game state: Playing");
    // The fields come out sorted by key, so mode precedes rounds although it was passed second.
    log.UsageEvent("GameEnd", {{"rounds", "5"}, {"mode", "offline"}});
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Set game state: Playing", "Event GameEnd mode=offline rounds=5"}));
}

TEST(DiagnosticLog, FileLinesCannotBeForgedWithNewlines) {
    TempFolder folder;
    DiagnosticLog log;
    ASSERT_TRUE(log.OpenFile(folder / "game.log"));
    log.Write("Join Bob\nFinish 0 ZENARCH\r\x1b[31m");
    log.Write("Pass\t2");
    // Two writes give exactly two line ends; the newline inside the first message becomes a
    // visible \n, while the tab is kept.
    EXPECT_EQ(ReadBytes(folder / "game.log"), "Join Bob\\nFinish 0 ZENARCH\\r\\x1b[31m\nPass\t2\n");
}

TEST(DiagnosticLog, EnvironmentVariableNamesTheFile) {
    TempFolder folder;
    const auto file = folder / "env.log";
    ScopedVariable set("ZENARCH_LOG", file.c_str());
    DiagnosticLog log;
    ASSERT_TRUE(log.OpenFromEnvironment());
    log.Write("Play 1");
    EXPECT_EQ(ReadBytes(file), "Play 1\n");
}

TEST(DiagnosticLog, UnopenableFileIsReported) {
    DiagnosticLog log;
    EXPECT_FALSE(log.OpenFile("/nonexistent/zenarch/game.log"));
    EXPECT_FALSE(log.Enabled());
}

}  // namespace
}  // namespace zenarch
