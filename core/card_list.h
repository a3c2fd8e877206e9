#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "core/card.h"

namespace zenarch {

// An ordered, growable list of shared cards: a hand, a trick, the played pile, the cards
// given in the exchange. The same card object may sit in several lists.
//
// Membership and removal (Contains, IndexOf, Remove) go by object identity, because two
// lists must agree on which of two equal cards they hold; IndexOfEqual goes by colour and
// value. Every query that returns a list returns a new one and leaves this one untouched.
// A list holds present cards only.
class CardList {
public:
    using iterator = std::vector<CardRef>::iterator;
    using const_iterator = std::vector<CardRef>::const_iterator;

    CardList() = default;
    CardList(std::initializer_list<CardRef> cards) : m_cards(cards) {}
    explicit CardList(std::vector<CardRef> cards) : m_cards(std::move(cards)) {}

    // One card per byte (the deck image and the card lists of the wire format).
    static CardList FromBytes(std::span<const std::uint8_t> bytes);

    // The list type itself.
    int Count() const { return static_cast<int>(m_cards.size()); }
    bool IsEmpty() const { return m_cards.empty(); }
    const CardRef& operator[](int index) const { return m_cards[static_cast<std::size_t>(index)]; }
    CardRef& operator[](int index) { return m_cards[static_cast<std::size_t>(index)]; }
    iterator begin() { return m_cards.begin(); }
    iterator end() { return m_cards.end(); }
    const_iterator begin() const { return m_cards.begin(); }
    const_iterator end() const { return m_cards.end(); }
    const std::vector<CardRef>& Items() const { return m_cards; }

    void Add(CardRef card) { m_cards.push_back(std::move(card)); }
    void AddRange(const CardList& cards) { m_cards.insert(m_cards.end(), cards.begin(), cards.end()); }
    // Inserts before `index`, clamped to the list's bounds.
    void Insert(int index, CardRef card);
    // Removes this very object; false when the list does not hold it.
    bool Remove(const CardRef& card);
    // Does nothing for an index outside the list.
    void RemoveAt(int index);
    void Clear() { m_cards.clear(); }
    bool Contains(const CardRef& card) const { return IndexOf(card) >= 0; }
    // Position of this very object, or -1.
    int IndexOf(const CardRef& card) const;
    // Position of the first card of the same colour and value, or -1.
    int IndexOfEqual(const CardRef& card) const;

    // The last card; absent for an empty list.
    CardRef Last() const;
    CardList CardsForValue(std::int32_t value) const;
    // The cards whose rank in `order` is `rank`.
    CardList CardsForRank(int rank, const CardOrderState& order) const;
    int ValueCount(std::int32_t value) const;
    int RankCount(int rank, const CardOrderState& order) const;
    // The same card objects in the same order.
    CardList Clone() const { return *this; }
    // The cards from `start` on, `length` of them, clipped to the list.
    CardList GetRange(int start, int length) const;
    // One ByteValue per card, in list order, with no count or header.
    std::vector<std::uint8_t> GetBytes() const;
    // "[3C 12T ]"; "[]" when empty.
    std::string ToString() const;

private:
    std::vector<CardRef> m_cards;
};

}  // namespace zenarch
