/*
 * Decodes, counts, cuts and cleans UTF-8 around a single decoder. NextCodePoint moves the caller's
 * byte position past what it read, and the counting, cutting and cleaning functions are loops over
 * it, so they agree on where a code point begins even in ill-formed text. The functions that cut
 * return views into the caller's bytes, which must outlive them.
 */
#include "platform/scene/utf8.h"

namespace zenarch::scene {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Sequence length announced by a lead byte, 0 when the byte cannot start a sequence.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms; leads above 0xF4
    // would pass 0x10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool IsWellFormed(char32_t cp, std::size_t length) {
    // Indexed by sequence length: the smallest value that needs that many bytes. E0 80 AF decodes
    // to 0x2F, which is below 0x800, and is refused.
    static constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[length]) return false;  // overlong form
    if (cp >= 0xD800 && cp <= 0xDFFF) return false;
    return cp <= 0x10FFFF;
}

bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp < 0xA0); }

}  // namespace

// Needs pos to be less than text.size(), since the lead byte is read unchecked.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    const std::size_t length = SequenceLength(lead);
    // A sequence cut off by the end of the text is refused here, before its missing bytes would be
    // read.
    if (length == 0 || pos + length > text.size()) {
        ++pos;
        return kInvalidCodePoint;
    }
    if (length == 1) {
        ++pos;
        return lead;
    }
    // Strips the length marker from the lead byte. For E2 82 AC the mask is 0x0F, and cp goes from
    // 0x2 to 0x82 to 0x20AC.
    char32_t cp = lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(byte)) {
            // Skips one byte rather than the announced length, so a valid character that begins
            // inside the broken sequence is still found.
            ++pos;
            return kInvalidCodePoint;
        }
        cp = (cp << 6) | (byte & 0x3F);
    }
    if (!IsWellFormed(cp, length)) {
        ++pos;
        return kInvalidCodePoint;
    }
    pos += length;
    return cp;
}

std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) NextCodePoint(text, pos);
    return count;
}

// Expects a valid code point and makes no check; SanitizeTypedText drops kInvalidCodePoint before
// calling it.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string SanitizeTypedText(std::string_view text) {
    std::string clean;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t cp = NextCodePoint(text, pos);
        if (cp != kInvalidCodePoint && !IsControl(cp)) AppendUtf8(clean, cp);
    }
    return clean;
}

std::string_view TruncateCodePoints(std::string_view text, std::size_t maxCodePoints) {
    std::size_t pos = 0;
    for (std::size_t count = 0; count < maxCodePoints && pos < text.size(); ++count) NextCodePoint(text, pos);
    return text.substr(0, pos);
}

// Scans from the front so that the cut falls on the decoder's own boundaries, stray bytes
// included; empty text stays empty.
std::string_view DropLastCodePoint(std::string_view text) {
    std::size_t pos = 0, lastStart = 0;
    while (pos < text.size()) {
        lastStart = pos;
        NextCodePoint(text, pos);
    }
    return text.substr(0, lastStart);
}

}  // namespace zenarch::scene
