/*
 * Splits and parses stored list texts and makes raw values fit for a log line.
 */
#include "core/text_pieces.h"

#include <charconv>

namespace zenarch {

// The pieces are views into `text`, so its characters must outlive them.
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        // Neighbouring or trailing separators leave start equal to end: "0,,2," gives "0" and "2".
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::optional<std::int32_t> ParseInt32(std::string_view piece) {
    std::int32_t value = 0;
    const char* first = piece.data();
    const char* last = piece.data() + piece.size();
    if (first == last) return std::nullopt;
    const auto [end, error] = std::from_chars(first, last, value);
    // A number followed by anything else is refused, so "12x" does not become 12.
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

std::string LoggableValue(std::string_view raw) {
    constexpr std::size_t kMaxShown = 48;
    std::string shown;
    for (std::size_t i = 0; i < raw.size() && i < kMaxShown; ++i) {
        const auto c = static_cast<unsigned char>(raw[i]);
        // The test is per byte, so one multi-byte UTF-8 character shows as several question marks.
        shown += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
    }
    if (raw.size() > kMaxShown) shown += "...";
    return "\"" + shown + "\"";
}

}  // namespace zenarch
