/*
 * Draws cards on a single CardFace and reads back the parts it switched on: pips for the numbers,
 * a picture for the court cards, and four corners with a letter and a suit. The same face is shown
 * one card after another, so each Show must also undo what the card before it left. Letters come
 * from the texts passed to Show, which is why the language is chosen first. The last test draws no
 * card and checks the depths of the parts built under the card element.
 */
#include <gtest/gtest.h>

#include "core/card.h"
#include "platform/app_context.h"
#include "platform/scene/scene.h"
#include "ui/table/card_face.h"
#include "ui/table/table_look.h"

namespace zenarch::table_look {
namespace {

using C = Card::COLOR;

// The order of the members matters: the face is built on `card`, which is added under the scene
// root of `ctx`, so both must exist before it. `card` is only a reference to the element that
// AddChild returned.
class TableCardFace : public ::testing::Test {
protected:
    AppContext ctx{AppPaths{{}, ZENARCH_SOURCE_ASSETS}, 1};
    AppContext::Scope active{ctx};
    scene::Element& card = ctx.Get<scene::SceneManager>().Root().AddChild<scene::Element>("Card");
    CardFace face{card};

    // Collects the switched-on places among the 15 in rising order, so the lists it is compared
    // with must be written in rising order too.
    std::vector<int> ShownPips() const {
        std::vector<int> shown;
        for (int i = 0; i < 15; ++i)
            if (face.Pip(i).ActiveSelf()) shown.push_back(i);
        return shown;
    }
};

TEST_F(TableCardFace, NumberCardsShowTheirPipPlacesAndNoPicture) {
    // The entry for a value is at value - 1, and its length is the value: a 7 reads entry 6, which
    // names seven places.
    const std::vector<std::vector<int>> expected = {
        {7},
        {1, 13},
        {1, 7, 13},
        {0, 2, 12, 14},
        {0, 2, 7, 12, 14},
        {0, 2, 6, 8, 12, 14},
        {0, 2, 3, 6, 8, 12, 14},
        {0, 2, 3, 6, 8, 11, 12, 14},
        {0, 2, 4, 5, 7, 9, 10, 12, 14},
        {0, 2, 3, 4, 5, 9, 10, 11, 12, 14},
    };
    for (int value = 1; value <= 10; ++value) {
        face.Show(Card(C::TREFLE, value), ctx.Texts());
        EXPECT_EQ(ShownPips(), expected[static_cast<std::size_t>(value - 1)]) << value;
        EXPECT_TRUE(face.Pips().ActiveSelf());
        EXPECT_FALSE(face.Figures().ActiveSelf());
        EXPECT_EQ(face.Pip(expected[static_cast<std::size_t>(value - 1)][0]).SpriteName(), "Trefle");
    }
}

TEST_F(TableCardFace, AFaceShownAgainForgetsThePipsOfTheCardBefore) {
    // The ten lights ten places but not place 7, so the ace has to switch all ten off and place 7
    // on. The three uses places 1, 7 and 13, so it meets the pip the ace enlarged and must bring
    // it back to normal size.
    face.Show(Card(C::COEUR, 10), ctx.Texts());
    face.Show(Card(C::COEUR, 1), ctx.Texts());
    EXPECT_EQ(ShownPips(), std::vector<int>{7});
    EXPECT_FLOAT_EQ(face.Pip(7).Scale().x, ACE_PIP_SCALE);
    face.Show(Card(C::COEUR, 3), ctx.Texts());
    EXPECT_FLOAT_EQ(face.Pip(7).Scale().x, 1.0f) << "only the ace's pip is large";
}

TEST_F(TableCardFace, CourtCardsShowTheirSuitsPictureTopAndTurnedBelow) {
    struct Case {
        C color;
        int value;
        const char* picture;
    };
    // The picture names are not the constants' names: DAME is drawn from "Reine" and PIC from
    // "Pique".
    const Case cases[] = {{C::COEUR, Card::VALET, "CoeurValet"},
                          {C::TREFLE, Card::DAME, "TrefleReine"},
                          {C::CARREAU, Card::ROI, "CarreauRoi"},
                          {C::PIC, Card::VALET, "PiqueValet"}};
    for (const Case& c : cases) {
        face.Show(Card(c.color, c.value), ctx.Texts());
        EXPECT_TRUE(face.Figures().ActiveSelf()) << c.picture;
        EXPECT_FALSE(face.Pips().ActiveSelf()) << c.picture;
        EXPECT_EQ(face.FigureTop().SpriteName(), c.picture);
    }
}

TEST_F(TableCardFace, CornersTakeTheLettersOfTheLanguageAndTheInkOfTheSuit) {
    struct Case {
        const char* language;
        C color;
        int value;
        const char* letter;
    };
    const Case cases[] = {{"French", C::COEUR, Card::VALET, "V"}, {"English", C::COEUR, Card::VALET, "J"},
                          {"French", C::PIC, Card::DAME, "D"},    {"English", C::PIC, Card::ROI, "K"},
                          {"French", C::CARREAU, Card::AS, "A"},  {"English", C::TREFLE, Card::DIX, "10"}};
    for (const Case& c : cases) {
        ctx.Texts().SetCurrentLanguage(c.language);
        face.Show(Card(c.color, c.value), ctx.Texts());
        // Worked out here from the suit alone, so that the letter and the suit sign in all four
        // corners are held to the same ink.
        const bool black = c.color == C::TREFLE || c.color == C::PIC;
        for (int corner = 0; corner < 4; ++corner) {
            EXPECT_EQ(face.CornerLetter(corner).Text(), c.letter) << c.language << " " << corner;
            EXPECT_EQ(face.CornerLetter(corner).TextColor(), black ? BLACK_CARD_COLOR : RED_CARD_COLOR);
            EXPECT_EQ(face.CornerSuit(corner).Tint(), black ? BLACK_CARD_COLOR : RED_CARD_COLOR);
        }
    }
}

TEST_F(TableCardFace, TenIsSetSmallerSoThatItFitsTheIndex) {
    face.Show(Card(C::CARREAU, 10), ctx.Texts());
    // The size is copied because the next Show reuses the same corner element; a reference to it
    // would end up comparing the nine with itself.
    const float ten = face.CornerLetter(0).FontSize();
    face.Show(Card(C::CARREAU, 9), ctx.Texts());
    EXPECT_LT(ten, face.CornerLetter(0).FontSize());
    EXPECT_LE(face.CornerLetter(0).Size().x, CORNER_PATCH_SIZE.x);
}

TEST_F(TableCardFace, ThePartsKeepWithinTheCardsTenDepthSteps) {
    // Depths 0 to 7 are allowed for the parts; 8 and above are left for the selection border,
    // which has to stay visible over them.
    for (scene::Element* part : card.ChildrenInDrawOrder()) {
        EXPECT_GE(part->Depth(), 0) << part->Name();
        EXPECT_LT(part->Depth(), 8) << part->Name() << " would cover the selection border";
    }
}

}  // namespace
}  // namespace zenarch::table_look
