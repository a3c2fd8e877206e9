/*
 * Builds the whole tree of a card face once, in the constructor, and repaints it in place on each
 * Show. Pictures, pips and corners exist from the start; Show switches between the picture group
 * and the pip group and writes sprite names, inks and letters into them. BuildPips and
 * BuildCorners fill the pointer arrays that Show and SetPaperTint walk, so both must have run
 * before either is called. Paper and ink stay apart: SetPaperTint colours the paper parts, Show
 * the letters, suits and pips.
 */
#include "ui/table/card_face.h"

#include <cstdint>
#include <initializer_list>

#include "platform/localization.h"
#include "ui/table/table_look.h"

namespace zenarch::table_look {
namespace {

using scene::Element;
using scene::Sprite;

// Which of the 15 pip places a number card shows, one bit per place.
constexpr std::uint16_t Places(std::initializer_list<int> places) {
    // Bit p stands for place p, so Places({1, 7, 13}) is 2 + 128 + 8192 = 8322. Places 0 to 14 fit
    // in 16 bits.
    std::uint16_t mask = 0;
    for (int p : places) mask = static_cast<std::uint16_t>(mask | (1u << p));
    return mask;
}
// Indexed by the card value itself, hence the empty entry 0. Each row lists as many places as its
// value.
constexpr std::array<std::uint16_t, 11> PIPS_OF_VALUE{
    0,
    Places({7}),
    Places({1, 13}),
    Places({1, 7, 13}),
    Places({0, 2, 12, 14}),
    Places({0, 2, 7, 12, 14}),
    Places({0, 2, 6, 8, 12, 14}),
    Places({0, 2, 3, 6, 8, 12, 14}),
    Places({0, 2, 3, 6, 8, 11, 12, 14}),
    Places({0, 2, 4, 5, 7, 9, 10, 12, 14}),
    Places({0, 2, 3, 4, 5, 9, 10, 11, 12, 14}),
};

Sprite& AddSprite(Element& parent, const char* name, const std::string& sprite, scene::Vec2 size) {
    Sprite& s = parent.AddChild<Sprite>(name, sprite);
    s.SetSize(size);
    return s;
}

bool IsCourt(std::int32_t value) { return value >= Card::VALET && value <= Card::ROI; }

}  // namespace

std::string CardFace::SuitSpriteName(Card::COLOR color) {
    // A negative colour becomes a huge index here, so the one comparison with 4 catches both ends
    // of the range; "Coeur" stands in for a colour outside it.
    const auto index = static_cast<std::size_t>(color);
    return index < 4 ? Card::CCOLOR_NAMES[index] : "Coeur";
}

std::string CardFace::FigureSpriteName(Card::COLOR color, std::int32_t value) {
    // Whatever is neither VALET nor DAME comes out as "Roi", so callers check for a court card
    // first, as Show does. The sprite of DAME is spelled "Reine", not like its constant.
    const char* rank = value == Card::VALET ? "Valet" : value == Card::DAME ? "Reine" : "Roi";
    return SuitSpriteName(color) + rank;
}

std::string CardFace::LetterKey(std::int32_t value) {
    if (value == Card::VALET) return "CardValueV";
    if (value == Card::DAME) return "CardValueD";
    if (value == Card::ROI) return "CardValueR";
    return "CardValue" + std::to_string(value);
}

scene::Color CardFace::InkOf(Card::COLOR color) {
    // A colour outside the model gets the red ink, in step with the "Coeur" fallback of
    // SuitSpriteName.
    const bool black = color == Card::COLOR::TREFLE || color == Card::COLOR::PIC;
    return black ? BLACK_CARD_COLOR : RED_CARD_COLOR;
}

// Members are initialised in the order the header declares them. m_figureContent must therefore
// stay declared before the four sprites that hang from it, and m_figurePanel before
// m_figureContent to remain the earlier sibling. The sprites with an empty name get theirs in
// Show.
CardFace::CardFace(Element& card)
    : m_card(card),
      m_background(AddSprite(card, "CardBackground", "CardBackground", CARD_SIZE)),
      m_figurePanel(AddSprite(card, "CardContentCache", "CardFigurePanel", FIGURE_PANEL_SIZE)),
      m_figureContent(card.AddChild<Element>("CardFigureContent")),
      m_figureTop(AddSprite(m_figureContent, "FigureTop", "", FIGURE_SIZE)),
      m_figureBottom(AddSprite(m_figureContent, "FigureBottom", "", FIGURE_SIZE)),
      m_figureSuitTop(AddSprite(m_figureContent, "FigureSuitTop", "", {FIGURE_SUIT_SIZE, FIGURE_SUIT_SIZE})),
      m_figureSuitBottom(
          AddSprite(m_figureContent, "FigureSuitBottom", "", {FIGURE_SUIT_SIZE, FIGURE_SUIT_SIZE})),
      m_pipsContent(card.AddChild<Element>("ColorsContent")),
      m_cardTop(card.AddChild<Element>("CardTop")),
      m_cardBottom(card.AddChild<Element>("CardBottom")) {
    m_background.SetDepth(BACKGROUND_DEPTH);
    m_figurePanel.SetDepth(CONTENT_DEPTH);
    m_figureContent.SetDepth(CONTENT_DEPTH);
    m_pipsContent.SetDepth(CONTENT_DEPTH);
    m_cardTop.SetDepth(CORNERS_DEPTH);
    m_cardBottom.SetDepth(CORNERS_DEPTH);
    BuildFigures();
    BuildPips();
    BuildCorners(m_cardTop, 0);
    // Filled exactly like the upper pair; the half turn below then carries its left corner to the
    // bottom right (index 2) and its right one to the bottom left (index 3).
    BuildCorners(m_cardBottom, 2);
    // The lower pair is the upper one turned half a turn about the card's centre.
    m_cardBottom.SetRotation(180.0f);
}

void CardFace::BuildFigures() {
    // The panel sits behind the pictures, in the same depth step, earlier among siblings.
    m_figureTop.SetPosition(0, FIGURE_SIZE.y / 2);
    // Each half is centred half its height away from the middle, so the two pictures meet on the
    // card's centre line.
    m_figureBottom.SetPosition(0, -FIGURE_SIZE.y / 2);
    m_figureBottom.SetRotation(180.0f);
    m_figureSuitTop.SetPosition(FIGURE_SUIT_POS);
    // Negating both coordinates mirrors the point through the centre, which with the half turn
    // matches what the upper suit looks like from the other side.
    m_figureSuitBottom.SetPosition(FIGURE_SUIT_POS * -1.0f);
    m_figureSuitBottom.SetRotation(180.0f);
}

void CardFace::BuildPips() {
    for (int i = 0; i < 15; ++i) {
        Sprite& pip = AddSprite(m_pipsContent, ("Pip" + std::to_string(i)).c_str(), "", {PIP_SIZE, PIP_SIZE});
        pip.SetPosition(PIP_POSITIONS[static_cast<std::size_t>(i)]);
        if (i >= FIRST_TURNED_PIP) pip.SetRotation(180.0f);
        // Index i is also the bit number in PIPS_OF_VALUE, so Show can address pip and bit with
        // one counter.
        m_pips[static_cast<std::size_t>(i)] = &pip;
    }
}

void CardFace::BuildCorners(Element& group, int first) {
    for (int side = 0; side < 2; ++side) {
        // Only positions are mirrored, not the parts themselves, so the letter on the right still
        // reads normally.
        const float mirror = side == 0 ? 1.0f : -1.0f;
        Element& corner = group.AddChild<Element>(side == 0 ? "Left" : "Right");
        Sprite& patch = AddSprite(corner, "Background", "CardCorner", CORNER_PATCH_SIZE);
        patch.SetPosition(CORNER_PATCH_POS.x * mirror, CORNER_PATCH_POS.y);
        scene::Label& letter = corner.AddChild<scene::Label>("Value");
        letter.SetPosition(CORNER_LETTER_POS.x * mirror, CORNER_LETTER_POS.y);
        // One step over the patch, which puts letter and suit at 3 + 1 = 4 within the card.
        letter.SetDepth(1);
        const float suitSize = SUIT_NATURAL_SIZE * CORNER_SUIT_RATIO;
        Sprite& suit = AddSprite(corner, "Suit", "", {suitSize, suitSize});
        suit.SetPosition(CORNER_SUIT_POS.x * mirror, CORNER_SUIT_POS.y);
        suit.SetDepth(1);
        // With first 0 this fills slots 0 and 1, with first 2 slots 2 and 3; the two calls
        // together leave no null pointer in the arrays.
        m_letters[static_cast<std::size_t>(first + side)] = &letter;
        m_cornerSuits[static_cast<std::size_t>(first + side)] = &suit;
        m_cornerPatches[static_cast<std::size_t>(first + side)] = &patch;
    }
}

void CardFace::SetPaperTint(scene::Color tint) {
    m_background.SetTint(tint);
    m_figurePanel.SetTint(tint);
    // The patches lie over the paper, so one left out would stand out as a rectangle of the old
    // tint.
    for (Sprite* patch : m_cornerPatches) patch->SetTint(tint);
}

void CardFace::Show(const Card& card, const Localization& texts) {
    const std::int32_t value = card.CardValue();
    const std::string suit = SuitSpriteName(card.CardColor());
    const scene::Color ink = InkOf(card.CardColor());
    const std::string letter = texts.Get(LetterKey(value));
    // "10" would run off the index at the letters' size.
    const float letterSize = CORNER_LETTER_SIZE * (letter.size() > 1 ? TEN_LETTER_RATIO : 1.0f);
    for (std::size_t i = 0; i < m_letters.size(); ++i) {
        m_letters[i]->SetText(letter);
        m_letters[i]->SetFontSize(letterSize);
        m_letters[i]->SetColor(ink);
        m_cornerSuits[i]->SetSpriteName(suit);
        m_cornerSuits[i]->SetTint(ink);
    }
    const bool court = IsCourt(value);
    m_figurePanel.SetActive(court);
    m_figureContent.SetActive(court);
    m_pipsContent.SetActive(!court);
    if (court) {
        const std::string figure = FigureSpriteName(card.CardColor(), value);
        m_figureTop.SetSpriteName(figure);
        m_figureBottom.SetSpriteName(figure);
        for (Sprite* s : {&m_figureSuitTop, &m_figureSuitBottom}) {
            s->SetSpriteName(suit);
            s->SetTint(ink);
        }
        // Hidden pips keep their last look; the next number card rewrites them all below.
        return;
    }
    // A value that is neither a court card nor within AS to DIX gets an empty mask: no pip shows
    // and the table is not read outside its bounds.
    const std::uint16_t shown =
        value >= Card::AS && value <= Card::DIX ? PIPS_OF_VALUE[static_cast<std::size_t>(value)] : 0;
    const float pipScale = value == Card::AS ? ACE_PIP_SCALE : 1.0f;
    // Hidden pips are rewritten too. An ace enlarges its pip at place 7, and a five shown next on
    // the same face uses that place at normal scale.
    for (std::size_t i = 0; i < m_pips.size(); ++i) {
        Sprite& pip = *m_pips[i];
        pip.SetActive((shown >> i) & 1u);
        pip.SetSpriteName(suit);
        pip.SetTint(ink);
        pip.SetScale(pipScale);
    }
}

}  // namespace zenarch::table_look
