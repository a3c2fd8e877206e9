/*
 * Checks CardList on a five-card hand that is rebuilt for each test. Two notions of sameness run
 * through it: Is, Contains, IndexOf and Remove go by the card object, while == and IndexOfEqual go
 * by value and colour. SameObjects compares lists in the first sense, so equal cards made
 * separately do not pass for each other. Rank queries are handed the fixture's order, which
 * SetRevolution flips in place.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/card_list.h"
#include "core/core_test_fixture.h"

namespace zenarch {
namespace {

using C = Card::COLOR;

class CardListTest : public CoreTest {
protected:
    // 3C, 3P, 2T, QT, 2C in that order: two values held twice, unsorted.
    CardRef trois = MakeCard(Card::TROIS, C::COEUR);
    CardRef troisPic = MakeCard(Card::TROIS, C::PIC);
    CardRef deux = MakeCard(Card::DEUX, C::TREFLE);
    CardRef dame = MakeCard(Card::DAME, C::TREFLE);
    CardRef deuxCoeur = MakeCard(Card::DEUX, C::COEUR);
    // Must stay below the cards: members are initialised in declaration order, and the list is
    // built from them.
    CardList hand{trois, troisPic, deux, dame, deuxCoeur};
};

// Goes by identity and position, so a twin or a changed order fails. Comparing the counts first
// keeps b[i] in range.
bool SameObjects(const CardList& a, const CardList& b) {
    if (a.Count() != b.Count()) return false;
    for (int i = 0; i < a.Count(); ++i)
        if (!a[i].Is(b[i])) return false;
    return true;
}

TEST_F(CardListTest, MembershipAndRemovalGoByIdentity) {
    // Same face as dame at index 3, but another object: only the search by equality finds it.
    const CardRef twin = MakeCard(Card::DAME, C::TREFLE);
    EXPECT_FALSE(hand.Contains(twin));
    EXPECT_EQ(hand.IndexOf(twin), -1);
    EXPECT_EQ(hand.IndexOfEqual(twin), 3);
    EXPECT_FALSE(hand.Remove(twin));
    EXPECT_EQ(hand.Count(), 5);

    EXPECT_TRUE(hand.Remove(dame));
    EXPECT_EQ(hand.Count(), 4);
    EXPECT_FALSE(hand.Contains(dame));
    EXPECT_FALSE(hand.Remove(dame));
}

TEST_F(CardListTest, ACardInTwoListsLeavesOnlyTheOneItIsRemovedFrom) {
    CardList trick{dame};
    CardList pile{dame};
    trick.Remove(dame);
    EXPECT_TRUE(pile.Contains(dame));
}

TEST_F(CardListTest, RemovalTakesTheObjectNotTheFirstEqualCard) {
    // A removal by equality would stop at index 0 and leave second in the list, which the Is check
    // below would catch.
    const CardRef first = MakeCard(Card::SEPT, C::PIC);
    const CardRef second = MakeCard(Card::SEPT, C::PIC);
    CardList list{first, second};
    list.Remove(second);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_TRUE(list[0].Is(first));
}

TEST_F(CardListTest, QueriesNeverChangeTheListTheyAreAskedOf) {
    // The clone has its own list of the same cards, so it keeps the starting state even if a query
    // were to alter hand.
    const CardList before = hand.Clone();
    // The first four edit the list they get back. If a result shared its storage with hand, the
    // edit would show in hand.
    const std::function<void()> queries[] = {
        [&] { hand.CardsForValue(Card::TROIS).Clear(); },
        [&] { hand.CardsForRank(12, order).Clear(); },
        [&] { hand.Clone().RemoveAt(0); },
        [&] { hand.GetRange(0, 2).Add(dame); },
        [&] { hand.GetBytes(); },
        [&] { hand.ToString(); },
        [&] { hand.ValueCount(Card::DEUX); },
        [&] { hand.RankCount(0, order); },
        [&] { hand.Last(); },
    };
    for (const auto& query : queries) {
        query();
        EXPECT_TRUE(SameObjects(hand, before));
    }
}

TEST_F(CardListTest, CardsForValueKeepsListOrderAndTheSameObjects) {
    const CardList deuxes = hand.CardsForValue(Card::DEUX);
    EXPECT_TRUE(SameObjects(deuxes, CardList{deux, deuxCoeur}));
    EXPECT_EQ(hand.ValueCount(Card::DEUX), 2);
    EXPECT_EQ(hand.ValueCount(Card::AS), 0);
    EXPECT_TRUE(hand.CardsForValue(Card::AS).IsEmpty());
}

TEST_F(CardListTest, RankQueriesFollowTheOrderInForce) {
    EXPECT_TRUE(SameObjects(hand.CardsForRank(0, order), CardList{trois, troisPic}));
    EXPECT_TRUE(SameObjects(hand.CardsForRank(12, order), CardList{deux, deuxCoeur}));
    EXPECT_EQ(hand.RankCount(9, order), 1);  // the dame
    // The flip turns rank r into 12 - r without remaking a card: the twos go from 12 to 0, the
    // threes from 0 to 12 and the dame from 9 to 3.
    SetRevolution(true);
    EXPECT_TRUE(SameObjects(hand.CardsForRank(0, order), CardList{deux, deuxCoeur}));
    EXPECT_TRUE(SameObjects(hand.CardsForRank(12, order), CardList{trois, troisPic}));
    EXPECT_EQ(hand.RankCount(9, order), 0);
    EXPECT_EQ(hand.RankCount(3, order), 1);
}

TEST_F(CardListTest, CloneSharesTheCardsButNotTheList) {
    CardList copy = hand.Clone();
    EXPECT_TRUE(SameObjects(copy, hand));
    copy.RemoveAt(0);
    EXPECT_EQ(hand.Count(), 5);
}

TEST_F(CardListTest, GetRangeTakesTheLeadingCards) {
    EXPECT_TRUE(SameObjects(hand.GetRange(0, 2), CardList{trois, troisPic}));
    EXPECT_TRUE(hand.GetRange(0, 0).IsEmpty());
    EXPECT_TRUE(SameObjects(hand.GetRange(0, 5), hand));
    // The second argument is a count, not an end index: this takes indices 3 and 4.
    EXPECT_TRUE(SameObjects(hand.GetRange(3, 2), CardList{dame, deuxCoeur}));
    // Beyond the end the range is clipped rather than read past the list.
    EXPECT_EQ(hand.GetRange(0, 9).Count(), 5);
    EXPECT_EQ(hand.GetRange(4, 9).Count(), 1);
}

TEST_F(CardListTest, BytesAreOnePerCardInListOrder) {
    const std::vector<std::uint8_t> bytes = hand.GetBytes();
    ASSERT_EQ(bytes.size(), 5u);
    for (int i = 0; i < hand.Count(); ++i)
        EXPECT_EQ(bytes[static_cast<std::size_t>(i)], hand[i]->ByteValue());
    const CardList decoded = CardList::FromBytes(bytes);
    ASSERT_EQ(decoded.Count(), hand.Count());
    // Compared with == because a byte carries only value and colour, not which object it came
    // from.
    for (int i = 0; i < hand.Count(); ++i) EXPECT_EQ(decoded[i], hand[i]);
    EXPECT_TRUE(CardList().GetBytes().empty());
}

TEST_F(CardListTest, TextForm) {
    // A space follows each card, the last one too, hence the gap before the bracket. The extra
    // parentheses keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ((CardList{trois, dame}).ToString(), "[3C 12T ]");
    EXPECT_EQ(CardList().ToString(), "[]");
}

TEST_F(CardListTest, LastOfAnEmptyListIsAbsent) {
    EXPECT_TRUE(hand.Last().Is(deuxCoeur));
    EXPECT_FALSE(CardList().Last());
}

TEST_F(CardListTest, EditsOutsideTheListAreIgnored) {
    hand.RemoveAt(-1);
    // Index 5 is one past the last of the five cards.
    hand.RemoveAt(5);
    EXPECT_EQ(hand.Count(), 5);
    const CardRef as = MakeCard(Card::AS, C::PIC);
    // Unlike RemoveAt, Insert pulls a bad index to the nearest end: 99 appends and -3 puts the
    // card in front.
    hand.Insert(99, as);
    EXPECT_TRUE(hand.Last().Is(as));
    hand.Insert(-3, as);
    EXPECT_TRUE(hand[0].Is(as));
}

}  // namespace
}  // namespace zenarch
