/*
 * Checks the words shown for a card, as value and colour together or as the value alone, in
 * English and then in French. The same cards are read through one set of texts whose language is
 * switched halfway.
 */
#include "ui/table/card_texts.h"

#include <gtest/gtest.h>

#include "core/core_test_fixture.h"

namespace zenarch {
namespace {

using C = Card::COLOR;

class CardTextsTest : public CoreTest {
protected:
    // Returned by reference, so a language set through the context reaches the next call.
    const Localization& Texts() { return context.Texts(); }
};

TEST_F(CardTextsTest, DisplayStringsAreLocalised) {
    EXPECT_EQ(CardString(*MakeCard(Card::ROI, C::PIC), Texts()), "K of Spades");
    EXPECT_EQ(CardString(*MakeCard(Card::AS, C::COEUR), Texts()), "1 of Hearts");
    EXPECT_EQ(CardValueString(*MakeCard(Card::DIX, C::CARREAU), Texts()), "10");
    EXPECT_EQ(CardValueString(*MakeCard(Card::VALET, C::TREFLE), Texts()), "J");
    EXPECT_EQ(CardValueString(*MakeCard(Card::DAME, C::TREFLE), Texts()), "Q");
    // A joker shows "J" whatever its value.
    EXPECT_EQ(CardValueString(*Card::Make(C::JOKER, Card::DAME), Texts()), "J");
    context.Texts().SetCurrentLanguage(Localization::FRENCH);
    EXPECT_EQ(CardString(*MakeCard(Card::ROI, C::PIC), Texts()), "R de Pique");
    EXPECT_EQ(CardString(*MakeCard(Card::DAME, C::TREFLE), Texts()), "D de Trèfle");
}

}  // namespace
}  // namespace zenarch
