/*
 * Composes a card's display text from localised pieces: CardString joins the value text, the
 * "CardOf" word and the colour name with spaces.
 */
#include "ui/table/card_texts.h"

namespace zenarch {

std::string CardValueString(const Card& card, const Localization& texts) {
    // Tested before the switch, so a joker's own value number never reaches the text.
    if (card.IsJoker()) return "J";
    switch (card.CardValue()) {
        case Card::VALET:
            return texts.Get("ValetShort");
        case Card::DAME:
            return texts.Get("DameShort");
        case Card::ROI:
            return texts.Get("RoiShort");
        default:
            return std::to_string(card.CardValue());
    }
}

std::string CardString(const Card& card, const Localization& texts) {
    const auto color = static_cast<std::size_t>(card.CardColor());
    // The bounds test comes before the lookup, so an unknown colour never indexes CCOLOR_NAMES.
    const std::string colorName =
        color < Card::CCOLOR_NAMES.size() ? texts.Get(Card::CCOLOR_NAMES[color]) : "";
    return CardValueString(card, texts) + " " + texts.Get("CardOf") + " " + colorName;
}

}  // namespace zenarch
