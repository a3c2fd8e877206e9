#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zenarch {

// Helpers for the list texts of the preferences store: every element is followed by a
// separator, and reading splits and drops the empty pieces. Parsing checks every piece
// whole, so a damaged value is recognised instead of half read.

// The pieces of `text` between separators, empty pieces dropped.
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, char separator);

// A whole decimal 32-bit integer (an optional leading '-'); absent on anything else,
// including surrounding spaces and values out of range.
std::optional<std::int32_t> ParseInt32(std::string_view piece);

// Each element followed by the separator: {0, 2} and ',' give "0,2,".
template <class Range, class ToText>
std::string JoinEachFollowedBy(const Range& elements, char separator, ToText toText) {
    std::string text;
    for (const auto& element : elements) {
        text += toText(element);
        text += separator;
    }
    return text;
}

// A short, printable rendering of a stored value for the diagnostic log.
std::string LoggableValue(std::string_view raw);

}  // namespace zenarch
