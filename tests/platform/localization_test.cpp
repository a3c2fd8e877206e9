/*
 * Checks how Localization parses tab-separated tables of key, French text and English text, picks
 * a language and fills numbered placeholders. Tables come in as strings through LoadTable, as
 * files through LoadFolder or entry by entry through Add, and are read back with Get under the
 * current language. Rejected lines, duplicate keys and missing keys show up as log lines, which
 * the tests catch and compare word for word, so changing a message means changing it here too.
 */
#include "platform/localization.h"

#include <gtest/gtest.h>

#include "platform/diagnostic_log.h"
#include "platform_test_support.h"

namespace zenarch {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

// Collects log lines in memory. The sink holds this object's address, so a Captured must stay
// where it was built; tests declare it before the Localization so that it is destroyed after it.
struct Captured {
    DiagnosticLog log;
    std::vector<std::string> lines;
    Captured() {
        log.SetSink([this](const std::string& line) { lines.push_back(line); });
    }
};

// The texts are the expected results after unescaping; they are not looked at when accepted is
// false.
struct LineCase {
    std::string line;
    bool accepted;
    std::string french;
    std::string english;
};

class TableLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(TableLine, IsReadOrSkippedWithALogLine) {
    const LineCase& c = GetParam();
    Captured capture;
    Localization texts;
    texts.SetLog(&capture.log);
    // LoadTable returns the number of lines it skipped, not the number it loaded, so 0 means
    // success.
    EXPECT_EQ(texts.LoadTable(c.line, "t.tsv"), c.accepted ? 0 : 1);
    EXPECT_EQ(texts.HasKey("K"), c.accepted);
    EXPECT_EQ(capture.lines.size(), c.accepted ? 0u : 1u);
    if (!c.accepted) {
        // This must be an ASSERT: the next check reads lines[0], which does not exist in an empty
        // vector.
        ASSERT_FALSE(capture.lines.empty());
        EXPECT_TRUE(capture.lines[0].starts_with("Localization: skipped t.tsv:1: ")) << capture.lines[0];
        return;
    }
    texts.SetCurrentLanguage(Localization::FRENCH);
    EXPECT_EQ(texts.Get("K"), c.french);
    texts.SetCurrentLanguage(Localization::ENGLISH);
    EXPECT_EQ(texts.Get("K"), c.english);
}

INSTANTIATE_TEST_SUITE_P(
    Localization, TableLine,
    ::testing::Values(LineCase{"K\tBonjour\tHello", true, "Bonjour", "Hello"},
                      LineCase{"K\tBonjour\tHello\r", true, "Bonjour", "Hello"},
                      LineCase{"\xEF\xBB\xBFK\tA\tB", true, "A", "B"},
                      LineCase{"K\tUn\\tdeux\\nTrois\tback\\\\slash", true, "Un\tdeux\nTrois", "back\\slash"},
                      LineCase{"K\t\t", true, "", ""},
                      LineCase{"K\tÉté ♠\tSummer ♠", true, "Été ♠", "Summer ♠"},
                      LineCase{"K\tBonjour", false, "", ""}, LineCase{"K", false, "", ""},
                      LineCase{"K\tA\tB\tC", false, "", ""}, LineCase{"\tA\tB", false, "", ""},
                      LineCase{"K\tA\\q\tB", false, "", ""}, LineCase{"K\tA\tB\\", false, "", ""}));

TEST(Localization, CommentsAndBlankLinesAreNotEntries) {
    Captured capture;
    Localization texts;
    texts.SetLog(&capture.log);
    EXPECT_EQ(texts.LoadTable("# K\tA\tB\n\n\r\nK\tA\tB\nbroken\n", "t.tsv"), 1);
    EXPECT_EQ(texts.Keys(), std::vector<std::string>{"K"});
    ASSERT_EQ(capture.lines.size(), 1u);
    EXPECT_TRUE(capture.lines[0].starts_with("Localization: skipped t.tsv:5: "));
}

TEST(Localization, MissingKeyShowsTheKeyAndIsLoggedOnce) {
    Captured capture;
    Localization texts;
    texts.SetLog(&capture.log);
    EXPECT_EQ(texts.Get("NoSuchKey"), "NoSuchKey");
    EXPECT_EQ(texts.Get("NoSuchKey"), "NoSuchKey");
    // Comparing the whole vector proves that the second lookup added no line.
    EXPECT_EQ(capture.lines, std::vector<std::string>{"Missing localization key: NoSuchKey"});
}

TEST(Localization, AnyLanguageButFrenchIsEnglish) {
    Localization texts;
    texts.Add("K", "fr", "en");
    texts.SetCurrentLanguage("German");
    EXPECT_EQ(texts.CurrentLanguage(), Localization::ENGLISH);
    EXPECT_EQ(texts.Get("K"), "en");
    texts.SetCurrentLanguage(Localization::FRENCH);
    EXPECT_TRUE(texts.IsFrench());
    EXPECT_EQ(texts.Get("K"), "fr");
}

TEST(Localization, FolderTablesAreReadInNameOrderAndOnlyTsv) {
    TempFolder folder;
    // b.tsv is written before a.tsv so that creation order cannot pass for name order. K is first
    // "A" from a.tsv, then "B" from b.tsv, which wins and causes the one log line.
    WriteBytes(folder / "b.tsv", "K\tB\tB\n");
    WriteBytes(folder / "a.tsv", "K\tA\tA\nOnlyA\tx\ty\n");
    WriteBytes(folder / "c.txt", "Other\tx\ty\n");
    Captured capture;
    Localization texts;
    texts.SetLog(&capture.log);
    ASSERT_TRUE(texts.LoadFolder(folder.Path()));
    EXPECT_EQ(texts.Get("K"), "B");
    EXPECT_TRUE(texts.HasKey("OnlyA"));
    EXPECT_FALSE(texts.HasKey("Other"));
    EXPECT_EQ(capture.lines,
              std::vector<std::string>{"Localization: key defined again, the later text wins: K"});
}

TEST(Localization, MissingFolderLoadsNothing) {
    Localization texts;
    EXPECT_FALSE(texts.LoadFolder("/nonexistent/zenarch/lang"));
}

// Every branch adds its own table; a bad line or a key defined twice shows up here.
TEST(Localization, ProjectTablesHaveNoBadLineAndNoDuplicateKey) {
    Captured capture;
    Localization texts;
    texts.SetLog(&capture.log);
    texts.LoadFolder(std::filesystem::path(ZENARCH_SOURCE_ASSETS) / "lang");
    // Comparing with an empty vector, rather than checking a count, makes a failure print the
    // offending lines.
    EXPECT_EQ(capture.lines, std::vector<std::string>{});
}

// Plain pointers let nullptr stand for an unset variable, as distinct from one set to an empty
// string. The three inputs are in order of precedence.
struct LocaleCase {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* expected;
};

class SystemLanguage : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(SystemLanguage, FirstNonEmptyVariableDecides) {
    const LocaleCase& c = GetParam();
    // The values are passed in as arguments, so the test need not touch the process environment.
    EXPECT_EQ(Localization::SystemLanguageFrom(c.lcAll, c.lcMessages, c.lang), c.expected);
}

// A variable that is set and not empty ends the search even if it names no French locale: "C"
// before "fr_FR.UTF-8" gives English. Empty ones are passed over, so "" then "fr_CH.UTF-8" gives
// French.
INSTANTIATE_TEST_SUITE_P(Localization, SystemLanguage,
                         ::testing::Values(LocaleCase{nullptr, nullptr, nullptr, "English"},
                                           LocaleCase{nullptr, nullptr, "fr_FR.UTF-8", "French"},
                                           LocaleCase{"", "", "fr", "French"},
                                           LocaleCase{nullptr, nullptr, "fr_CA", "French"},
                                           LocaleCase{nullptr, nullptr, "fr_BE@euro", "French"},
                                           LocaleCase{"C", nullptr, "fr_FR.UTF-8", "English"},
                                           LocaleCase{"POSIX", nullptr, "fr_FR", "English"},
                                           LocaleCase{"", "fr_CH.UTF-8", "en_US.UTF-8", "French"},
                                           LocaleCase{"fr_FR", "en_GB", "en_US", "French"},
                                           LocaleCase{nullptr, "de_DE.UTF-8", "fr_FR", "English"},
                                           LocaleCase{nullptr, nullptr, "en_US.UTF-8", "English"},
                                           LocaleCase{nullptr, nullptr, "C.UTF-8", "English"}));

TEST(Localization, CommandLineLanguageNames) {
    // The whole name must match, in upper or lower case. A locale such as "fr_FR" is refused here
    // although SystemLanguageFrom accepts it, and an unknown name gives nullopt instead of falling
    // back to English.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"fr", "French"},   {"FR", "French"},        {"French", "French"},     {"french", "French"},
        {"en", "English"},  {"English", "English"},  {"ENGLISH", "English"},   {"de", std::nullopt},
        {"", std::nullopt}, {"fr_FR", std::nullopt}, {"Frenchy", std::nullopt}};
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(Localization::ParseLanguageName(name), expected) << name;
}

struct FormatCase {
    std::string text;
    std::string expected;
};

class Format : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Format, NeverFailsAndLeavesMalformedPlaceholdersAsWritten) {
    // There are two arguments in every case, so 0 and 1 are the valid indexes.
    EXPECT_EQ(Localization::Format(GetParam().text, {"A", "B"}), GetParam().expected);
}

// Leading zeros are allowed, so 22 zeros and a 1 still mean index 1. 18446744073709551616 is 2 to
// the power 64: an unchecked 64-bit parse would wrap to 0 and print "A". Doubled braces are no
// escape: "{{0}" keeps its first brace and fills the rest, giving "{A".
INSTANTIATE_TEST_SUITE_P(
    Localization, Format,
    ::testing::Values(FormatCase{"{0} and {1}", "A and B"}, FormatCase{"{1}{0}{1}", "BAB"},
                      FormatCase{"no placeholder", "no placeholder"}, FormatCase{"", ""},
                      FormatCase{"{", "{"}, FormatCase{"}", "}"}, FormatCase{"{}", "{}"},
                      FormatCase{"{x}", "{x}"}, FormatCase{"{2}", "{2}"}, FormatCase{"{99}", "{99}"},
                      FormatCase{"{-1}", "{-1}"}, FormatCase{"{+1}", "{+1}"}, FormatCase{"{ 0}", "{ 0}"},
                      FormatCase{"{0:D2}", "{0:D2}"}, FormatCase{"{00000000000000000000001}", "B"},
                      FormatCase{"{99999999999999999999999999}", "{99999999999999999999999999}"},
                      FormatCase{"{18446744073709551616}", "{18446744073709551616}"},
                      FormatCase{"{{0}", "{A"}, FormatCase{"{0}}", "A}"}, FormatCase{"{0", "{0"},
                      FormatCase{"end {", "end {"}));

TEST(Localization, FormattedTextUsesTheCurrentLanguage) {
    Localization texts;
    texts.Add("Won", "{0} a gagné {1} jetons", "{0} won {1} tokens");
    texts.SetCurrentLanguage(Localization::FRENCH);
    EXPECT_EQ(texts.GetFormatted("Won", {"Zoé", "20"}), "Zoé a gagné 20 jetons");
}

}  // namespace
}  // namespace zenarch
