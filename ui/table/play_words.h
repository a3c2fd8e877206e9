#pragma once

#include <string>

namespace zenarch {

class Localization;

// The words the table uses for a play: "pair of kings", "a pair of kings", "Chloé: pair of
// kings". A play is `count` cards (1 to 4) of card value `value` (1 for the ace to 13 for
// the king). Out-of-range numbers give an empty text, never a key shown as it is.
namespace play_words {

std::string Describe(const Localization& texts, int count, int value);
std::string DescribeWithArticle(const Localization& texts, int count, int value);
// The label under the play to beat.
std::string TopPlayLabel(const Localization& texts, const std::string& name, int count, int value);
// The hand's message when none of its cards beats the play on the table.
std::string NoCardCanBeat(const Localization& texts, int count, int value);

}  // namespace play_words
}  // namespace zenarch
