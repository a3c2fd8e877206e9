/*
 * Edits, searches, filters and converts an ordered list of shared card references. Removal finds
 * the object with IndexOf and erases it through RemoveAt, which holds the bounds check. Filters
 * and ranges copy references, not cards, so the cards in a returned list are the same objects as
 * here and can be passed back to Remove.
 */
#include "core/card_list.h"

#include <algorithm>

#include "core/card_order.h"

namespace zenarch {

CardList CardList::FromBytes(std::span<const std::uint8_t> bytes) {
    CardList list;
    list.m_cards.reserve(bytes.size());
    for (std::uint8_t byte : bytes) list.Add(Card::FromByte(byte));
    return list;
}

void CardList::Insert(int index, CardRef card) {
    // A negative index inserts at the front and one past the end appends, so the position handed
    // to the vector is valid for every input.
    const auto at = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(m_cards.size()));
    m_cards.insert(m_cards.begin() + at, std::move(card));
}

bool CardList::Remove(const CardRef& card) {
    const int index = IndexOf(card);
    if (index < 0) return false;
    RemoveAt(index);
    return true;
}

void CardList::RemoveAt(int index) {
    if (index < 0 || index >= Count()) return;
    m_cards.erase(m_cards.begin() + index);
}

int CardList::IndexOf(const CardRef& card) const {
    for (int i = 0; i < Count(); ++i)
        if (m_cards[static_cast<std::size_t>(i)].Is(card)) return i;
    return -1;
}

int CardList::IndexOfEqual(const CardRef& card) const {
    for (int i = 0; i < Count(); ++i)
        if (m_cards[static_cast<std::size_t>(i)] == card) return i;
    return -1;
}

CardRef CardList::Last() const { return m_cards.empty() ? CardRef() : m_cards.back(); }

CardList CardList::CardsForValue(std::int32_t value) const {
    CardList found;
    for (const CardRef& card : m_cards)
        if (card->CardValue() == value) found.Add(card);
    return found;
}

CardList CardList::CardsForRank(int rank, const CardOrderState& order) const {
    CardList found;
    // Values outside the order, such as a joker's 0, also rank 0, so asking for rank 0 returns
    // them along with the weakest cards.
    for (const CardRef& card : m_cards)
        if (order.RankOf(card->CardValue()) == rank) found.Add(card);
    return found;
}

int CardList::ValueCount(std::int32_t value) const {
    return static_cast<int>(std::count_if(m_cards.begin(), m_cards.end(),
                                          [value](const CardRef& c) { return c->CardValue() == value; }));
}

int CardList::RankCount(int rank, const CardOrderState& order) const {
    return static_cast<int>(std::count_if(m_cards.begin(), m_cards.end(), [&](const CardRef& c) {
        return order.RankOf(c->CardValue()) == rank;
    }));
}

CardList CardList::GetRange(int start, int length) const {
    const int from = std::clamp(start, 0, Count());
    // The length is clipped to what remains after `from`: with 5 cards, GetRange(3, 10) copies
    // positions 3 and 4, and a negative length gives an empty list.
    const int to = from + std::clamp(length, 0, Count() - from);
    return CardList(std::vector<CardRef>(m_cards.begin() + from, m_cards.begin() + to));
}

std::vector<std::uint8_t> CardList::GetBytes() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(m_cards.size());
    for (const CardRef& card : m_cards) bytes.push_back(card->ByteValue());
    return bytes;
}

std::string CardList::ToString() const {
    std::string text = "[";
    for (const CardRef& card : m_cards) text += card->ShortCardString() + " ";
    return text + "]";
}

}  // namespace zenarch
