#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace zenarch {

class CardOrderState;
class CardRef;

// One playing card. Cards are made once (by the deck or decoded from a byte) and then
// shared between lists: the same object can lie in the trick and in the played pile, and
// lists tell objects apart by identity (see CardRef). A card never changes.
//
// A card has no stored rank: its strength is looked up in the card order handed to each
// query (CardOrderState, the table's), so the revolution inverts every comparison the
// moment it starts.
class Card {
public:
    enum class COLOR : std::int32_t { COEUR = 0, TREFLE = 1, CARREAU = 2, PIC = 3, JOKER = 4 };
    // Unscoped so that a value compares with the plain integers it is stored as.
    enum VALUE : std::int32_t {
        AS = 1,
        DEUX = 2,
        TROIS = 3,
        QUATRE = 4,
        CINQ = 5,
        SIX = 6,
        SEPT = 7,
        HUIT = 8,
        NEUF = 9,
        DIX = 10,
        VALET = 11,
        DAME = 12,
        ROI = 13,
    };
    // The value a joker would carry. The deck holds no joker; the model can express one.
    static constexpr std::int32_t JOKER = 0;

    static constexpr int ORDER_LENGTH = 13;
    using CardOrder = std::array<VALUE, ORDER_LENGTH>;
    // Weakest first.
    static constexpr CardOrder DefaultCardOrder = {TROIS, QUATRE, CINQ, SIX, SEPT, HUIT, NEUF,
                                                   DIX,   VALET,  DAME, ROI, AS,   DEUX};
    static constexpr CardOrder RevolutionCardOrder = {DEUX, AS,   ROI, DAME, VALET,  DIX,  NEUF,
                                                      HUIT, SEPT, SIX, CINQ, QUATRE, TROIS};

    // Localisation keys of the colour names, and the one-letter codes of the log lines.
    static constexpr int COLOR_COUNT = 5;
    static constexpr std::array<const char*, COLOR_COUNT> CCOLOR_NAMES = {"Coeur", "Trefle", "Carreau",
                                                                          "Pique", "Joker"};
    static constexpr std::array<const char*, COLOR_COUNT> CCOLOR_SHORT_NAMES = {"C", "T", "Q", "P", "J"};

    // The colour a card's face is printed in, as the scene's tint components.
    struct DisplayColor {
        float r, g, b, a;
        bool operator==(const DisplayColor&) const = default;
    };
    static constexpr DisplayColor RED{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr DisplayColor BLACK{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr DisplayColor WHITE{1.0f, 1.0f, 1.0f, 1.0f};

    Card(COLOR color, std::int32_t value) : m_color(color), m_value(value) {}
    // Colour in bits 0 to 2, value in bits 3 to 7.
    explicit Card(std::uint8_t byte)
        : m_color(static_cast<COLOR>(byte & 7)), m_value(static_cast<std::int32_t>((byte >> 3) & 31)) {}

    static CardRef Make(COLOR color, std::int32_t value);
    static CardRef FromByte(std::uint8_t byte);

    COLOR CardColor() const { return m_color; }
    std::int32_t CardValue() const { return m_value; }
    // Masked to the byte's fields, so a card from outside the model cannot spill over.
    std::uint8_t ByteValue() const {
        return static_cast<std::uint8_t>((static_cast<std::uint32_t>(m_color) & 7u) |
                                         ((static_cast<std::uint32_t>(m_value) & 31u) << 3));
    }

    // Strength in `order`: 0 for the weakest value, 12 for the strongest.
    int Rank(const CardOrderState& order) const;
    // Position of `value` in `order`; 0 for a value outside it (a joker).
    static int RankForValue(std::int32_t value, const CardOrderState& order);
    // The value at `rank` of `order`; JOKER for a rank outside 0 to 12.
    static std::int32_t ValueForRank(int rank, const CardOrderState& order);
    static std::int32_t BestCardValue(const CardOrderState& order);
    // The weakest value (named after the card it stands for).
    static std::int32_t WorstCard(const CardOrderState& order);
    static const CardOrder& CurrentCardOrder(const CardOrderState& order);

    bool IsJoker() const { return m_color == COLOR::JOKER; }
    bool IsFigure() const { return m_value == VALET || m_value == DAME || m_value == ROI; }
    DisplayColor Color() const;

    // The localised texts for display ("R", "10", "R de Pique") are the screens' business:
    // ui/table/card_texts.h.
    // Value and colour code for the diagnostic log: "12P", "1C".
    std::string ShortCardString() const;

    bool operator==(const Card& other) const = default;

private:
    COLOR m_color;
    std::int32_t m_value;
};

// A shared reference to a card, possibly absent. `==` compares the cards by colour and
// value (two absent cards are equal, an absent card equals no card), as a seat does when it
// looks for a card in its hand. Identity, which list membership and removal go by, is
// asked for explicitly with Is() or through CardList's Contains, IndexOf and Remove.
// std::find on a list therefore matches by value: use the list's own operations.
class CardRef {
public:
    CardRef() = default;
    CardRef(std::nullptr_t) {}
    explicit CardRef(std::shared_ptr<const Card> card) : m_card(std::move(card)) {}

    const Card* get() const { return m_card.get(); }
    const Card& operator*() const { return *m_card; }
    const Card* operator->() const { return m_card.get(); }
    explicit operator bool() const { return m_card != nullptr; }

    // Same object, not merely an equal card.
    bool Is(const CardRef& other) const { return m_card == other.m_card; }

    friend bool operator==(const CardRef& a, const CardRef& b) {
        if (!a.m_card || !b.m_card) return !a.m_card && !b.m_card;
        return *a.m_card == *b.m_card;
    }

private:
    std::shared_ptr<const Card> m_card;
};

}  // namespace zenarch
