#pragma once

#include <chrono>
#include <string>

namespace zenarch {

// Texts that depend on the language but are built from numbers.
namespace LocalizationTools {

// The ordinal suffix put after a position: "RankPosition0" to "RankPosition3" looked up in
// the current language (French: 1 takes the first, every other the second; English: st,
// nd, rd by the last digit except 11 to 13, th otherwise).
std::string GetRankingLabel(int rank);
// The key GetRankingLabel looks up, for a given language.
const char* RankingLabelKey(int rank, bool isFrench);

// The poster's date, from the game's own day and month names, with no dependence on the
// system's locale: "vendredi 25 décembre" in French, "December 25" otherwise.
std::string FormatPosterDate(std::chrono::year_month_day date, bool isFrench);
// Today in the local calendar of the machine.
std::chrono::year_month_day Today();

}  // namespace LocalizationTools

}  // namespace zenarch
