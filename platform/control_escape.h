#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace zenarch {

// The one way this program writes control bytes into a line of text, so that a name or a
// value from outside can neither break the line nor hide in it: newline and carriage return
// become \n and \r, every other control byte (below 0x20, and 0x7F) \xHH in lower-case hex.
// Bytes of 0x80 and above (UTF-8) stay as they are.
enum class EscapeForm {
    // The diagnostic log, read by people: tabs and backslashes stay as typed.
    LogLine,
    // A field of the record files, read back by the program: backslash and tab are escaped
    // as well (a doubled backslash, \t), so that a field never holds the separator and
    // every escape reads back to one byte.
    RecordField,
};

// The bytes with a one-letter escape, and their letters.
inline constexpr std::pair<char, char> ESCAPE_LETTERS[] = {
    {'\\', '\\'}, {'\t', 't'}, {'\n', 'n'}, {'\r', 'r'}};

constexpr bool IsControlByte(unsigned char c) { return c < 0x20 || c == 0x7F; }

std::string EscapeControls(std::string_view text, EscapeForm form);

}  // namespace zenarch
