/*
 * Turns records into checksummed text lines and back. EncodeFile frames the records with a header
 * and a counting trailer, each line made by EncodeLine, which escapes the fields and appends a
 * CRC. DecodeFile runs the reverse path line by line through DecodeLine and Unescape, collecting
 * the good records and judging separately whether the file is intact. Reading is as strict as
 * writing: a spelling the encoder would not produce is refused.
 */
#include "platform/record_file.h"

#include <array>
#include <charconv>
#include <utility>

#include "platform/control_escape.h"

namespace zenarch::records {
namespace {

// Each entry is what one byte becomes after eight shift steps, low bit first, so Crc32 can take a
// whole byte per lookup. Entry 128 shifts down to 1 in seven steps, and the eighth gives
// 0xEDB88320.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr auto CRC_TABLE = MakeCrcTable();

constexpr char HEX[] = "0123456789abcdef";
constexpr std::size_t CRC_DIGITS = 8;
constexpr std::string_view TRAILER_TAG = "end";

char ByteOf(char letter) {
    for (const auto& [byte, l] : ESCAPE_LETTERS)
        if (l == letter) return byte;
    // Zero means that no escape uses this letter, so ESCAPE_LETTERS must not give a letter to the
    // zero byte.
    return 0;
}

bool HasLetterEscape(char byte) {
    for (const auto& [b, letter] : ESCAPE_LETTERS)
        if (b == byte) return true;
    return false;
}

// Only the lower-case digits this form writes: one spelling per value keeps it canonical.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<std::size_t> ParseCount(std::string_view text) {
    std::size_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Empty parts are kept: "a<TAB><TAB>b" gives three and an empty text gives one. The parts are
// views, valid only as long as the text behind them.
std::vector<std::string_view> SplitTabs(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t tab; (tab = text.find('\t', start)) != std::string_view::npos; start = tab + 1)
        parts.push_back(text.substr(start, tab - start));
    parts.push_back(text.substr(start));
    return parts;
}

bool IsHeader(const Record& r, std::string_view format, int version) {
    return r.size() == 2 && r[0] == format && r[1] == std::to_string(version);
}

bool IsTrailer(const Record& r, std::string_view format, std::size_t count) {
    // A count that does not parse is an empty optional, which equals no number, so the trailer is
    // refused.
    return r.size() == 3 && r[0] == format && r[1] == TRAILER_TAG && ParseCount(r[2]) == count;
}

}  // namespace

std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = CRC_TABLE[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string Escape(std::string_view text) { return EscapeControls(text, EscapeForm::RecordField); }

std::optional<std::string> Unescape(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        const auto c = static_cast<unsigned char>(field[i]);
        if (IsControlByte(c)) return std::nullopt;
        if (c != '\\') {
            out += static_cast<char>(c);
            continue;
        }
        // Moves on to the character after the backslash; a field may not end in a lone one.
        if (++i == field.size()) return std::nullopt;
        if (const char byte = ByteOf(field[i])) {
            out += byte;
            continue;
        }
        // i stands on the x here, so three characters must remain. In "\x1f" the size is 4 and i
        // is 1, which leaves exactly 3, and the digits give 1 * 16 + 15 = 31.
        if (field[i] != 'x' || field.size() - i < 3) return std::nullopt;
        const int high = HexValue(field[i + 1]), low = HexValue(field[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        const char byte = static_cast<char>(high * 16 + low);
        // Only the bytes written this way: any other byte has its own spelling.
        if (!IsControlByte(static_cast<unsigned char>(byte)) || HasLetterEscape(byte)) return std::nullopt;
        out += byte;
        // Skips to the second digit; the loop's increment goes past it.
        i += 2;
    }
    return out;
}

std::string EncodeLine(const Record& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) line += '\t';
        line += Escape(fields[i]);
    }
    // The checksum covers the escaped fields and the tabs between them, but not the tab written
    // next. DecodeLine must cut the body at the same place.
    const std::uint32_t crc = Crc32(line);
    line += '\t';
    // Goes from the highest four bits to the lowest and keeps leading zeros, so the checksum
    // always takes the eight digits DecodeLine counts back from the end.
    for (int shift = 28; shift >= 0; shift -= 4) line += HEX[(crc >> shift) & 0xF];
    line += '\n';
    return line;
}

std::optional<Record> DecodeLine(std::string_view line) {
    // The size is tested first, as the index would wrap around on a shorter line. The shortest
    // line accepted is a tab and "00000000", the checksum of an empty body, and it decodes to one
    // empty field.
    if (line.size() < CRC_DIGITS + 1 || line[line.size() - CRC_DIGITS - 1] != '\t') return std::nullopt;
    const std::string_view body = line.substr(0, line.size() - CRC_DIGITS - 1);
    std::uint32_t crc = 0;
    for (char c : line.substr(line.size() - CRC_DIGITS)) {
        const int digit = HexValue(c);
        if (digit < 0) return std::nullopt;
        crc = crc << 4 | static_cast<std::uint32_t>(digit);
    }
    // Nothing is split or unescaped before the checksum matches, so a torn line yields no fields
    // at all.
    if (crc != Crc32(body)) return std::nullopt;
    Record fields;
    for (std::string_view part : SplitTabs(body)) {
        auto field = Unescape(part);
        if (!field) return std::nullopt;
        fields.push_back(std::move(*field));
    }
    return fields;
}

// A record must not have the format name as its first field: DecodeFile would take its line for a
// header or trailer and leave it out of the records.
std::string EncodeFile(std::string_view format, int version, const std::vector<Record>& records) {
    std::string text = EncodeLine({std::string(format), std::to_string(version)});
    for (const auto& record : records) text += EncodeLine(record);
    text += EncodeLine({std::string(format), std::string(TRAILER_TAG), std::to_string(records.size())});
    return text;
}

// Every line is judged on its own: an intact record is used wherever it stands, and the
// file is intact only when it is exactly what EncodeFile writes.
DecodedFile DecodeFile(std::string_view bytes, std::string_view format, int version) {
    DecodedFile result;
    // The last line must end in a newline too. Without it a whole record is still returned, but
    // the file does not count as intact.
    bool headerFirst = false, trailerLast = false, allLinesWhole = !bytes.empty() && bytes.back() == '\n';
    std::size_t lineIndex = 0;
    for (std::size_t start = 0; start < bytes.size(); ++lineIndex) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        const auto fields = DecodeLine(bytes.substr(start, end - start));
        // True when nothing follows this line: in "a\n" the newline is at 1 and 1 + 1 reaches the
        // size 2. An unterminated line has its end at the size and also qualifies.
        const bool last = end + 1 >= bytes.size();
        start = end + 1;
        trailerLast = false;
        if (!fields) {
            allLinesWhole = false;
        } else if (fields->empty() || (*fields)[0] != format) {
            // Records are kept whatever the header says, so a file of another version still yields
            // its records, only with intact false.
            result.records.push_back(*fields);
        } else if (lineIndex == 0 && IsHeader(*fields, format, version)) {
            headerFirst = true;
        } else if (last && IsTrailer(*fields, format, result.records.size())) {
            // The trailer has been checked against the records collected so far: if one of three
            // lines was torn, it says 3 while only 2 were found, and the file is not intact.
            trailerLast = true;
        } else {
            allLinesWhole = false;  // a header or trailer out of place, or of another version
        }
    }
    result.intact = headerFirst && trailerLast && allLinesWhole;
    return result;
}

}  // namespace zenarch::records
