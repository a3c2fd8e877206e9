/*
 * Copies text byte by byte, trying a one-letter escape first, then \xHH for the remaining control
 * bytes, and otherwise keeping the byte.
 */
#include "platform/control_escape.h"

namespace zenarch {
namespace {

constexpr char HEX[] = "0123456789abcdef";

// The letter `byte` is escaped with in `form`, or 0 when it has none there.
char LetterOf(char byte, EscapeForm form) {
    // Returning 0 only rules out a letter; EscapeControls exempts the tab again, or it would
    // become \x09.
    if (form == EscapeForm::LogLine && (byte == '\\' || byte == '\t')) return 0;
    for (const auto& [b, letter] : ESCAPE_LETTERS)
        if (b == byte) return letter;
    return 0;
}

}  // namespace

std::string EscapeControls(std::string_view text, EscapeForm form) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (const char letter = LetterOf(static_cast<char>(c), form)) {
            out += '\\';
            out += letter;
        } else if (IsControlByte(c) && !(form == EscapeForm::LogLine && c == '\t')) {
            out += "\\x";
            // High digit first: 0x1B gives 1 and 11, written \x1b.
            out += HEX[c >> 4];
            out += HEX[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace zenarch
