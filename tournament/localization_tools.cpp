/*
 * Builds ordinal suffixes and poster dates from numbers, with month and day names held in tables
 * here. Only GetRankingLabel needs the active app, for its texts and language; the key choice and
 * the date format take the language as an argument and can be used without one.
 */
#include "tournament/localization_tools.h"

#include <fmt/format.h>
#include <array>
#include <ctime>

#include "platform/app_context.h"

namespace zenarch::LocalizationTools {

namespace {

constexpr std::array<const char*, 12> FRENCH_MONTHS = {"janvier",   "février", "mars",     "avril",
                                                       "mai",       "juin",    "juillet",  "août",
                                                       "septembre", "octobre", "novembre", "décembre"};
constexpr std::array<const char*, 12> ENGLISH_MONTHS = {"January",   "February", "March",    "April",
                                                        "May",       "June",     "July",     "August",
                                                        "September", "October",  "November", "December"};
// Sunday first, as std::chrono::weekday counts.
constexpr std::array<const char*, 7> FRENCH_DAYS = {"dimanche", "lundi",    "mardi", "mercredi",
                                                    "jeudi",    "vendredi", "samedi"};

}  // namespace

const char* RankingLabelKey(int rank, bool isFrench) {
    if (isFrench) return rank == 1 ? "RankPosition0" : "RankPosition1";
    // The last two digits are tested before the last one: 112 gives 12 and takes the fourth key,
    // while 122 gives 22, passes on and takes the second by its final 2.
    const int lastTwo = rank % 100;
    if (lastTwo >= 11 && lastTwo <= 13) return "RankPosition3";
    switch (rank % 10) {
        case 1:
            return "RankPosition0";
        case 2:
            return "RankPosition1";
        case 3:
            return "RankPosition2";
        default:
            return "RankPosition3";
    }
}

std::string GetRankingLabel(int rank) {
    const Localization& texts = AppContext::Active().Texts();
    return texts.Get(RankingLabelKey(rank, texts.IsFrench()));
}

std::string FormatPosterDate(std::chrono::year_month_day date, bool isFrench) {
    const auto month = static_cast<unsigned>(date.month()) - 1;
    const unsigned day = static_cast<unsigned>(date.day());
    // An impossible date such as 30 February gives an empty text. Month 0 wraps round to a huge
    // unsigned index above, and is stopped here before any table is read.
    if (!date.ok() || month >= 12) return {};
    if (!isFrench) return fmt::format("{} {:02}", ENGLISH_MONTHS[month], day);
    // The weekday is computed from the date, with Sunday as 0, which is the order of FRENCH_DAYS.
    const unsigned weekday = std::chrono::weekday(std::chrono::sys_days(date)).c_encoding();
    return fmt::format("{} {:02} {}", FRENCH_DAYS[weekday], day, FRENCH_MONTHS[month]);
}

std::chrono::year_month_day Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C calendar counts years from 1900 and months from 0, but days from 1, so only the first
    // two are shifted.
    return std::chrono::year_month_day{std::chrono::year(local.tm_year + 1900),
                                       std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                       std::chrono::day(static_cast<unsigned>(local.tm_mday))};
}

}  // namespace zenarch::LocalizationTools
