#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The damage-proof text form shared by the files this program writes for itself (the
// preferences store, the remote configuration cache). docs/preferences.md describes it.
//
// Every line is self-delimiting and carries its own CRC32, so a reader can take each line on
// its own: a torn write, a truncated file or random bytes yield only the lines that were
// written whole, never a line made up of pieces. The header names the format and its
// version, and the trailer counts the records, so that a file cut at a line boundary is
// still seen as damaged.
namespace zenarch::records {

using Record = std::vector<std::string>;

std::uint32_t Crc32(std::string_view bytes);

// Backslash, tab, newline, carriage return and every other control byte become escapes, so
// that a field never contains the separators. Bytes of 0x80 and above (UTF-8) stay as they are.
std::string Escape(std::string_view text);
// Absent when the field holds a raw control byte or an escape this form never writes.
std::optional<std::string> Unescape(std::string_view field);

// One line: the escaped fields joined by tabs, a tab, the CRC32 of what precedes it in eight
// lower-case hex digits, and a newline.
std::string EncodeLine(const Record& fields);
// The fields of a line given without its newline; absent unless the checksum matches.
std::optional<Record> DecodeLine(std::string_view line);

struct DecodedFile {
    std::vector<Record> records;  // every intact record line, in file order
    bool intact = false;          // header, records, trailer and nothing else, all whole
};

std::string EncodeFile(std::string_view format, int version, const std::vector<Record>& records);
DecodedFile DecodeFile(std::string_view bytes, std::string_view format, int version);

}  // namespace zenarch::records
