/*
 * Builds shared, immutable cards and answers rank questions through the CardOrderState the caller
 * passes in, so nothing here remembers whether a revolution is on.
 */
#include "core/card.h"

#include "core/card_order.h"

namespace zenarch {
namespace {

std::size_t ColorIndex(Card::COLOR color) { return static_cast<std::size_t>(color); }

// A colour decoded from a byte can be 0 to 7 while only five names exist, so 5, 6 and 7 must be
// caught before they index an array; a negative colour becomes a huge size_t and fails the same
// test.
bool IsKnownColor(Card::COLOR color) { return ColorIndex(color) < Card::CCOLOR_NAMES.size(); }

}  // namespace

CardRef Card::Make(COLOR color, std::int32_t value) {
    return CardRef(std::make_shared<const Card>(color, value));
}

CardRef Card::FromByte(std::uint8_t byte) { return CardRef(std::make_shared<const Card>(byte)); }

int Card::Rank(const CardOrderState& order) const { return order.RankOf(m_value); }

int Card::RankForValue(std::int32_t value, const CardOrderState& order) { return order.RankOf(value); }

std::int32_t Card::ValueForRank(int rank, const CardOrderState& order) { return order.ValueAt(rank); }

// Orders run weakest first, so the back is the strongest: the 2 normally, the 3 under revolution.
std::int32_t Card::BestCardValue(const CardOrderState& order) { return order.Order().back(); }

std::int32_t Card::WorstCard(const CardOrderState& order) { return order.Order().front(); }

const Card::CardOrder& Card::CurrentCardOrder(const CardOrderState& order) { return order.Order(); }

Card::DisplayColor Card::Color() const {
    switch (m_color) {
        case COLOR::COEUR:
        case COLOR::CARREAU:
            return RED;
        case COLOR::TREFLE:
        case COLOR::PIC:
        case COLOR::JOKER:
            return BLACK;
    }
    return WHITE;  // a colour number outside the model, decoded from a byte
}

std::string Card::ShortCardString() const {
    const char* code = IsKnownColor(m_color) ? CCOLOR_SHORT_NAMES[ColorIndex(m_color)] : "?";
    return std::to_string(m_value) + code;
}

}  // namespace zenarch
