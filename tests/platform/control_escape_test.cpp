#include "platform/control_escape.h"

#include <gtest/gtest.h>

#include <string>

namespace zenarch {
namespace {

struct EscapeCase {
    std::string text;
    std::string logLine;
    std::string recordField;
};

// The log keeps what a reader can see (tabs, backslashes); a record field escapes them too,
// so that its tab separators and its escapes stay unambiguous. Neither lets a line break.
const EscapeCase CASES[] = {
    {"plain Zoé", "plain Zoé", "plain Zoé"},
    {"two\nlines\r", "two\\nlines\\r", "two\\nlines\\r"},
    {"a\tb", "a\tb", "a\\tb"},
    {"back\\slash", "back\\slash", "back\\\\slash"},
    {std::string("nul\0bell\a", 9), "nul\\x00bell\\x07", "nul\\x00bell\\x07"},
    {"esc\x1b"
     "del\x7f",
     "esc\\x1bdel\\x7f", "esc\\x1bdel\\x7f"},
    {"", "", ""},
};

TEST(ControlEscape, EachFormWritesEveryControlByteVisibly) {
    for (const EscapeCase& c : CASES) {
        EXPECT_EQ(EscapeControls(c.text, EscapeForm::LogLine), c.logLine) << c.logLine;
        EXPECT_EQ(EscapeControls(c.text, EscapeForm::RecordField), c.recordField) << c.recordField;
    }
}

TEST(ControlEscape, NoEscapedTextHoldsAControlByteOtherThanTheLogsTabs) {
    std::string all;
    for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    for (const EscapeForm form : {EscapeForm::LogLine, EscapeForm::RecordField}) {
        for (unsigned char c : EscapeControls(all, form)) {
            if (form == EscapeForm::LogLine && c == '\t') continue;
            EXPECT_FALSE(IsControlByte(c)) << static_cast<int>(c);
        }
    }
}

}  // namespace
}  // namespace zenarch
