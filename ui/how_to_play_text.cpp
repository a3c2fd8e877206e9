/*
 * Puts together the rules page as titled sections of localized lines. The card order, titles and
 * points are read from the Card and RoundScore code that defines them, so the text follows those
 * rules. The functions keep no state, and each call builds a new list.
 */
#include "ui/how_to_play_text.h"

#include "core/card.h"
#include "core/round_score.h"
#include "platform/localization.h"
#include "ui/table/card_face.h"

namespace zenarch {
namespace {

// Joins the card letters in the default order with single spaces; the check for an empty string
// avoids a leading one.
HowToPlaySection CardOrder(const Localization& texts) {
    std::string order;
    for (const std::int32_t value : Card::DefaultCardOrder) {
        if (!order.empty()) order += ' ';
        order += texts.Get(table_look::CardFace::LetterKey(value));
    }
    return {texts.Get("HowToPlayOrderTitle"), {texts.GetFormatted("HowToPlayOrder", {order})}};
}

HowToPlaySection Trick(const Localization& texts) {
    return {texts.Get("HowToPlayTrickTitle"),
            {texts.Get("HowToPlayLead"), texts.Get("HowToPlayFollow"), texts.Get("HowToPlayPass"),
             texts.Get("HowToPlayBest")}};
}

// Zero and one have wordings of their own, and only the general one takes the number as an
// argument.
std::string PointsLine(const Localization& texts, const std::string& title, int points) {
    if (points == 0) return texts.GetFormatted("HowToPlayPointNone", {title});
    if (points == 1) return texts.GetFormatted("HowToPlayPointOne", {title});
    return texts.GetFormatted("HowToPlayPoints", {title, std::to_string(points)});
}

HowToPlaySection GoingOut(const Localization& texts, int playerCount) {
    HowToPlaySection section{texts.Get("HowToPlayOutTitle"),
                             {texts.GetFormatted("HowToPlayOut", {std::to_string(playerCount)})}};
    // Places count from 0 for the first player out. A place without a title gets no line, so there
    // may be fewer lines than players.
    for (int place = 0; place < playerCount; ++place)
        if (const auto title = RoundScore::TitleOf(place, playerCount))
            section.lines.push_back(PointsLine(texts, RoundScore::GetTitleLabel(*title),
                                               RoundScore::PointsOf(place, playerCount)));
    return section;
}

HowToPlaySection Exchange(const Localization& texts, int playerCount) {
    HowToPlaySection section{texts.Get("HowToPlayExchangeTitle"), {texts.Get("HowToPlayExchange")}};
    // Left out with three players, added from four upwards.
    if (playerCount > 3) section.lines.push_back(texts.Get("HowToPlayExchangeVice"));
    section.lines.push_back(texts.Get("HowToPlayGorlakLeads"));
    return section;
}

HowToPlaySection Options(const Localization& texts, const RuleFlags& rules) {
    // Paired by index with RULE_SWITCH_KEYS, whose length drives the loop below. A new key needs
    // its flag here at the same position, or the loop reads past the end of this array.
    const bool on[] = {rules.AllowToPlayEqualCard, rules.FinishWith2TurnGorlak, rules.AllowRevolution,
                       rules.AllowJumpTurnIf2CardsSameValue};
    HowToPlaySection section{texts.Get("HowToPlayOptionsTitle"), {}};
    for (std::size_t i = 0; i < std::size(RULE_SWITCH_KEYS); ++i)
        section.lines.push_back(texts.GetFormatted(on[i] ? "HowToPlayRuleOn" : "HowToPlayRuleOff",
                                                   {texts.Get(RULE_SWITCH_KEYS[i])}));
    return section;
}

}  // namespace

std::vector<HowToPlaySection> HowToPlaySections(const Localization& texts, const RuleFlags& rules,
                                                int playerCount) {
    return {CardOrder(texts), Trick(texts), GoingOut(texts, playerCount), Exchange(texts, playerCount),
            Options(texts, rules)};
}

}  // namespace zenarch
