/*
 * Checks the text format for records: fields are escaped, joined with tabs and closed by a
 * checksum, and a file wraps such lines in a header and an end line. Decoding is strict, so that a
 * changed or incomplete text is noticed.
 */
#include "platform/record_file.h"

#include <gtest/gtest.h>

namespace zenarch::records {
namespace {

TEST(RecordFile, Crc32MatchesTheStandardCheckValue) { EXPECT_EQ(Crc32("123456789"), 0xCBF43926u); }

TEST(RecordFile, EveryByteValueSurvivesEscaping) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string escaped = Escape(all);
    // Raw tabs and newlines separate fields and lines, so an escaped field must contain neither.
    EXPECT_EQ(escaped.find('\t'), std::string::npos);
    EXPECT_EQ(escaped.find('\n'), std::string::npos);
    EXPECT_EQ(Unescape(escaped), all);
}

TEST(RecordFile, UnescapeRefusesWhatTheWriterNeverWrites) {
    // Hex escapes need two lowercase digits, so "\x4", "\xZZ" and "\x4A" fail. The explicit length
    // 4 keeps the NUL in the last field.
    for (const std::string& field : std::vector<std::string>{"\\", "a\\", "\\q", "\\x4", "\\xZZ", "\\x4A",
                                                             "raw\ttab", std::string("nul\0", 4)})
        EXPECT_FALSE(Unescape(field).has_value()) << Escape(field);
}

// A byte has one spelling: a hex escape of a byte written as it is, or of one with a letter
// escape, is a spelling the writer never uses.
TEST(RecordFile, AHexEscapeOfAByteSpelledOtherwiseIsRefused) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"\\x4e", false},  // N
        {"\\x20", false},  // space
        {"\\x5c", false},  // backslash, tab and newline have their letter escapes
        {"\\x09", false}, {"\\x0a", false}, {"\\xc3\\xa9", false},  // UTF-8 is written as it is
        {"\\x01", true},  {"\\x7f", true},  {"\\x1b[0m", true},
    };
    for (const auto& [field, readable] : cases) {
        EXPECT_EQ(Unescape(field).has_value(), readable) << field;
        if (readable) {
            // An accepted spelling must be exactly what Escape would write again.
            EXPECT_EQ(Escape(*Unescape(field)), field);
        }
    }
}

TEST(RecordFile, LineWithAnyByteChangedIsRefused) {
    const std::string line = EncodeLine({"s", "key", "value"});
    // EncodeLine ends its line with a newline, while DecodeLine expects the line without it.
    ASSERT_EQ(DecodeLine(line.substr(0, line.size() - 1)), (Record{"s", "key", "value"}));
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        std::string changed = line.substr(0, line.size() - 1);
        // Flipping the lowest bit always changes the byte, whether it belongs to a field, a tab or
        // the checksum.
        changed[i] = static_cast<char>(changed[i] ^ 0x01);
        EXPECT_FALSE(DecodeLine(changed).has_value()) << "byte " << i;
    }
}

TEST(RecordFile, FileCutAtALineBoundaryIsNotIntact) {
    const std::string text = EncodeFile("fmt", 1, {{"a", "1"}, {"b", "2"}});
    EXPECT_TRUE(DecodeFile(text, "fmt", 1).intact);
    // Starting at size - 2 skips the final newline, so rfind stops at the one before the end line.
    // In "x\ny\n" it finds position 1, and the last line starts at 2.
    const std::size_t lastLine = text.rfind('\n', text.size() - 2) + 1;
    const auto cut = DecodeFile(text.substr(0, lastLine), "fmt", 1);
    EXPECT_FALSE(cut.intact);
    EXPECT_EQ(cut.records.size(), 2u);
}

TEST(RecordFile, OtherFormatOrVersionIsNotIntact) {
    const std::string text = EncodeFile("fmt", 1, {{"a", "1"}});
    EXPECT_FALSE(DecodeFile(text, "other", 1).intact);
    EXPECT_FALSE(DecodeFile(text, "fmt", 2).intact);
    // Doubling the text puts more lines after the end line, which must be refused as well.
    EXPECT_FALSE(DecodeFile(text + text, "fmt", 1).intact);
}

}  // namespace
}  // namespace zenarch::records
