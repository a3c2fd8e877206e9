#pragma once

#include <string>
#include <vector>

#include "core/rules.h"

namespace zenarch {

class Localization;

// The how-to-play page's text, in sections: the card order, a trick, going out with the
// titles and the points of each for the seat count, the exchange, and the optional rules.
// Those are named only in the words of the switch that enables each, marked on or off for
// the table; no other section speaks of them, so the page never teaches a rule the table
// does not play.
struct HowToPlaySection {
    std::string title;
    std::vector<std::string> lines;
};

std::vector<HowToPlaySection> HowToPlaySections(const Localization& texts, const RuleFlags& rules,
                                                int playerCount);

// The keys of the four switches, in the rule screen's order.
inline constexpr const char* RULE_SWITCH_KEYS[] = {"RuleAllowEqualCards", "RuleFinishWith2TurnGorlak",
                                                   "RuleAllowRevolution", "RuleAllowJumpTurn"};

}  // namespace zenarch
