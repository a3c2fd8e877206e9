#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace zenarch {

// A local date and time to the minute: what the profile keeps of the last name entry.
// Stored as "M/d/yyyy H:mm" (month and day without leading zero, four-digit year, 24-hour
// clock), the same text on every locale.
struct LoginDate {
    int Year = 1;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;

    // The smallest representable date, 1/1/0001 0:00: a profile that never chose a name.
    static LoginDate MinValue() { return LoginDate{}; }
    // The current local date and time.
    static LoginDate Now();

    std::string ToStoredString() const;
    // Exactly "M/d/yyyy H:mm": one or two digits for month, day and hour, four for the year,
    // two for the minutes, and a date that exists in the calendar. Absent otherwise.
    static std::optional<LoginDate> Parse(std::string_view text);

    auto operator<=>(const LoginDate&) const = default;
};

}  // namespace zenarch
