/*
 * Converts a local date and time to and from the text kept in the profile. Parse works in two
 * stages: it cuts the text at its separators, then checks the digits and ranges of the pieces, and
 * gives nothing as soon as one stage fails. What ToStoredString writes for a valid date of up to
 * four year digits, Parse reads back unchanged.
 */
#include "profile/login_date.h"

#include <chrono>
#include <ctime>

#include "core/text_pieces.h"

namespace zenarch {
namespace {

// 2000 is a leap year and 1900 is not: centuries count only when divisible by 400.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// A number of `minDigits` to `maxDigits` decimal digits, nothing else.
std::optional<int> Digits(std::string_view text, std::size_t minDigits, std::size_t maxDigits) {
    // Checking for digits first keeps out signs and spaces, and the length limit of at most four
    // used here keeps the number far from overflow.
    if (text.size() < minDigits || text.size() > maxDigits || !AllDigits(text)) return std::nullopt;
    return ParseInt32(text);
}

// Splits "a<sep>b" at the first separator; absent when there is none.
std::optional<std::pair<std::string_view, std::string_view>> SplitOnce(std::string_view text,
                                                                       char separator) {
    const auto at = text.find(separator);
    if (at == std::string_view::npos) return std::nullopt;
    return std::pair{text.substr(0, at), text.substr(at + 1)};
}

}  // namespace

LoginDate LoginDate::Now() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return LoginDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

std::string LoginDate::ToStoredString() const {
    std::string year = std::to_string(Year);
    while (year.size() < 4) year.insert(year.begin(), '0');
    std::string minute = std::to_string(Minute);
    if (minute.size() < 2) minute.insert(minute.begin(), '0');
    return std::to_string(Month) + "/" + std::to_string(Day) + "/" + year + " " + std::to_string(Hour) + ":" +
           minute;
}

std::optional<LoginDate> LoginDate::Parse(std::string_view text) {
    const auto dateAndTime = SplitOnce(text, ' ');
    if (!dateAndTime) return std::nullopt;
    const auto monthAndRest = SplitOnce(dateAndTime->first, '/');
    if (!monthAndRest) return std::nullopt;
    // The cut is at the first '/', so a surplus one ends up in the year piece, where Digits
    // refuses it.
    const auto dayAndYear = SplitOnce(monthAndRest->second, '/');
    const auto hourAndMinute = SplitOnce(dateAndTime->second, ':');
    if (!dayAndYear || !hourAndMinute) return std::nullopt;

    const auto month = Digits(monthAndRest->first, 1, 2);
    const auto day = Digits(dayAndYear->first, 1, 2);
    const auto year = Digits(dayAndYear->second, 4, 4);
    const auto hour = Digits(hourAndMinute->first, 1, 2);
    const auto minute = Digits(hourAndMinute->second, 2, 2);
    if (!month || !day || !year || !hour || !minute) return std::nullopt;
    if (*year < 1 || *month < 1 || *month > 12 || *hour > 23 || *minute > 59) return std::nullopt;
    // The month range must be checked before this line because DaysInMonth uses the month as a
    // table index. "2/29/2023 9:05" stops here, since that February has 28 days.
    if (*day < 1 || *day > DaysInMonth(*year, *month)) return std::nullopt;
    return LoginDate{*year, *month, *day, *hour, *minute};
}

}  // namespace zenarch
