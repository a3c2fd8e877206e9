#pragma once

#include <array>
#include <string>

#include "core/card.h"
#include "platform/scene/element.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"

namespace zenarch {
class Localization;
}

namespace zenarch::table_look {

// The drawn face of a card, built under the card's own element (CARD_SIZE, centred): the
// paper with its outline, the four corners (value letter over a small suit), the 15 pip
// places of a number card and the framed double-headed picture of a court card. It knows
// what a face looks like and nothing of play: the card script decides when to show which
// card.
//
// Parts are children of the card at the depths of a card's ten steps (paper 0, pips and
// pictures 2, corners 3 and 4), so the selection border (8) and the grey mask (9) of the
// card script go over them and cards ten steps apart never interleave. The outline is
// printed on the paper rather than drawn as a frame over the face: nothing of the face
// reaches the edge, and a frame would cost a second card-sized picture per card.
class CardFace {
public:
    static constexpr int BACKGROUND_DEPTH = 0;
    static constexpr int CONTENT_DEPTH = 2;
    static constexpr int CORNERS_DEPTH = 3;

    explicit CardFace(scene::Element& card);
    CardFace(const CardFace&) = delete;
    CardFace& operator=(const CardFace&) = delete;

    // Shows the face of `card`: the letter of its value from the localisation table
    // ("CardValue1" … "CardValue10", "CardValueV", "CardValueD", "CardValueR"), its colour,
    // its pips or its pictures.
    void Show(const Card& card, const Localization& texts);

    // The paper (the card's own, its corners' and the picture's panel) tinted by `tint`:
    // white shows it as printed, grey dims the card at no cost in drawing.
    void SetPaperTint(scene::Color tint);

    // The sprite names of a colour and of a court picture ("Coeur", "CoeurValet").
    static std::string SuitSpriteName(Card::COLOR color);
    static std::string FigureSpriteName(Card::COLOR color, std::int32_t value);
    static std::string LetterKey(std::int32_t value);
    static scene::Color InkOf(Card::COLOR color);

    // The parts, for the tests that read what a card shows.
    const scene::Sprite& Pip(int position) const { return *m_pips[static_cast<std::size_t>(position)]; }
    const scene::Element& Pips() const { return m_pipsContent; }
    const scene::Element& Figures() const { return m_figureContent; }
    const scene::Sprite& FigureTop() const { return m_figureTop; }
    const scene::Label& CornerLetter(int corner) const {
        return *m_letters[static_cast<std::size_t>(corner)];
    }
    const scene::Sprite& CornerSuit(int corner) const {
        return *m_cornerSuits[static_cast<std::size_t>(corner)];
    }

private:
    struct Corner;
    void BuildCorners(scene::Element& group, int first);
    void BuildPips();
    void BuildFigures();

    scene::Element& m_card;
    scene::Sprite& m_background;
    scene::Sprite& m_figurePanel;
    scene::Element& m_figureContent;
    scene::Sprite& m_figureTop;
    scene::Sprite& m_figureBottom;
    scene::Sprite& m_figureSuitTop;
    scene::Sprite& m_figureSuitBottom;
    scene::Element& m_pipsContent;
    scene::Element& m_cardTop;
    scene::Element& m_cardBottom;
    std::array<scene::Sprite*, 15> m_pips{};
    // Corners 0 and 1: top left and top right; 2 and 3: bottom right and bottom left.
    std::array<scene::Label*, 4> m_letters{};
    std::array<scene::Sprite*, 4> m_cornerSuits{};
    std::array<scene::Sprite*, 4> m_cornerPatches{};
};

}  // namespace zenarch::table_look
