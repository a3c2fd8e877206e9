/*
 * Draws an avatar by stacking named sprites, and a trophy badge either as part of that stack or
 * alone. The constructors create the sprites once; later Setup calls just switch them on or off
 * and change their picture and tint, so one renderer can show many avatars in turn. Avatar indexes
 * are looked up in the context's catalogue, and an index without an item hides its sprite. Both
 * badge paths end in WriteBadgeText, which decides whether a number is written over the medal.
 */
#include "ui/avatar/avatar_renderer_script.h"

#include "platform/app_context.h"
#include "profile/kovo_player.h"
#include "ui/avatar/avatar_design_data.h"

namespace zenarch {
namespace {

using Category = KovoPlayerAvatar::AvatarPartCategory;
using P = AvatarPalettes;

// The badge's place and size, as fractions of the avatar's size.
constexpr float BADGE_SIZE = 0.4f;
constexpr scene::Vec2 BADGE_POS{0.32f, -0.32f};
// The number sits in the medal's face, which is below the ribbon.
constexpr float BADGE_TEXT_Y = -0.1f;
constexpr float BADGE_TEXT_SIZE = 0.3f;

scene::Color ToColor(AvatarColor c) { return scene::Color::FromBytes(c.r, c.g, c.b, c.a); }

// Widens the byte without losing the empty state: 0 is a valid item index, so it must stay
// distinct from "nothing worn".
std::optional<int> Value(const KovoPlayerAvatar::OptionalByte& b) {
    if (!b) return std::nullopt;
    return *b;
}

// The label starts hidden and without text; WriteBadgeText turns it on. As a child of the badge
// picture it is placed relative to the medal: for a 200 badge the font is 60 and the offset -20.
scene::Label& AddBadgeLabel(scene::Element& parent, float badgeSize) {
    auto& label = parent.AddChild<scene::Label>("BadgeLabel");
    label.SetFontSize(badgeSize * BADGE_TEXT_SIZE);
    label.SetPosition(0, badgeSize * BADGE_TEXT_Y);
    label.SetActive(false);
    return label;
}

}  // namespace

// Classes other than 1 and 2 share the default colour, so any integer gets a usable answer.
scene::Color BadgeFonts::Of(int trophyClass) {
    switch (trophyClass) {
        case 1:
            return scene::Color::FromBytes(52, 60, 72);
        case 2:
            return scene::Color::FromBytes(74, 36, 10);
        default:
            return scene::Color::FromBytes(110, 70, 0);
    }
}

// Sets visibility, text, colour and size together, so a label can be reused for another badge. On
// a 200 badge "2A" is written at 60 and "974" at 43.2.
void WriteBadgeText(scene::Label& label, int picture, const std::string& text, int trophyClass,
                    float badgeSize) {
    const bool shown = picture >= 0 && picture <= 2 && !text.empty();
    label.SetActive(shown);
    // A hidden label keeps its old text and colour, which does no harm because the next shown text
    // overwrites them.
    if (!shown) return;
    label.SetText(text);
    label.SetColor(BadgeFonts::Of(trophyClass));
    // Overseas numbers have three digits: smaller, so that they stay inside the medal.
    label.SetFontSize(badgeSize * (text.size() > 2 ? BADGE_TEXT_SIZE * 0.72f : BADGE_TEXT_SIZE));
}

// Creates one hidden sprite for each name in PART_ORDER, with depths 0 to 12, so the array's order
// alone decides what covers what. Moving a name there changes the drawing.
AvatarRendererScript::AvatarRendererScript(AppContext& context, std::string name, float size)
    : scene::Element(std::move(name)), m_context(context) {
    SetSize(size, size);
    int depth = 0;
    for (const char* part : PART_ORDER) {
        auto& sprite = AddChild<scene::Sprite>(part);
        sprite.SetDepth(depth++);
        sprite.SetActive(false);
        // Compared as a string_view because two const char pointers would compare addresses
        // instead of letters.
        if (std::string_view(part) == "Badge") {
            sprite.SetSize(size * BADGE_SIZE, size * BADGE_SIZE);
            // The badge's centre lies 0.32 of the size from the middle and its half width is 0.2,
            // so it reaches slightly past the edge: for 170, 54.4 + 34 = 88.4 against 85.
            sprite.SetPosition(size * BADGE_POS.x, size * BADGE_POS.y);
            m_badgeLabel = &AddBadgeLabel(sprite, size * BADGE_SIZE);
        } else {
            sprite.SetSize(size, size);
        }
    }
}

// The name must be one from PART_ORDER, since those are the sprites the constructor made and the
// lookup result is dereferenced directly.
scene::Sprite& AvatarRendererScript::Part(const std::string& name) const {
    return *FindDescendant<scene::Sprite>(name);
}

void AvatarRendererScript::Clear() {
    for (const char* part : PART_ORDER) Part(part).SetActive(false);
}

// For a computer player just the sex is used; the avatar stored in its record is ignored.
void AvatarRendererScript::Setup(bool isComputerPlayer, const KovoPlayer& player) {
    if (isComputerPlayer)
        SetupAI(player.Sex);
    else
        Setup(player.Avatar);
}

// Shows one part, or hides it when the index is empty or has no item. Without a tint the sprite
// goes back to white, which clears a colour left by an earlier avatar.
void AvatarRendererScript::ShowPart(const char* part, Category category, std::optional<int> index,
                                    std::optional<AvatarColor> tint) {
    scene::Sprite& sprite = Part(part);
    const KovoPlayerItem* item = index ? CatalogueOf(m_context).Find(category, *index) : nullptr;
    // An index past the catalogue (a stored avatar from elsewhere) draws nothing.
    sprite.SetActive(item != nullptr);
    if (!item) return;
    sprite.SetSpriteName(item->SpriteName);
    sprite.SetTint(tint ? ToColor(*tint) : scene::Color::White());
}

void AvatarRendererScript::Setup(const KovoPlayerAvatar& a) {
    // One skin colour serves ears, face and nose, so the three match whatever shapes are chosen.
    const AvatarColor skin = P::At(P::SkinColors, a.SkinColorIndex);
    ShowPart("Background", Category::Background, a.BackgroundIndex, std::nullopt);
    ShowPart("Ears", Category::Ears, a.EarIndex, skin);
    ShowPart("Face", Category::Face, a.FaceIndex, skin);
    ShowPart("Nose", Category::Nose, a.NoseIndex, skin);
    ShowPart("FaceHair", Category::FaceHair, Value(a.FaceHairIndex),
             P::At(P::HairColors, a.FaceHairColorIndex));
    ShowPart("Mouth", Category::Mouth, a.MouthIndex, P::At(P::LipsColors, a.LipsColorIndex));
    ShowPart("Eyes", Category::Eyes, a.EyesIndex, P::At(P::EyesColors, a.EyesColorIndex));
    ShowPart("Brows", Category::Brows, a.BrowsIndex, P::At(P::HairColors, a.BrowsColorIndex));
    ShowPart("Hair", Category::Hair, Value(a.HairIndex), P::At(P::HairColors, a.HairColorIndex));
    ShowPart("Glass", Category::Glass, Value(a.GlassIndex), std::nullopt);
    ShowPart("Item", Category::Item, Value(a.ItemIndex), std::nullopt);
    scene::Sprite& foreground = Part("MouthF");
    // Must run after the Mouth part is set: it reads that sprite's active state and, below, its
    // picture name, to which "F" is added for the foreground. A mouth that was not found therefore
    // gets no foreground either.
    const bool withForeground = Part("Mouth").ActiveSelf() && P::HasForeground(a.MouthIndex);
    foreground.SetActive(withForeground);
    if (withForeground) {
        foreground.SetSpriteName(Part("Mouth").SpriteName() + "F");
        foreground.SetTint(scene::Color::White());
    }
    ShowBadge(a);
}

// The badge bypasses ShowPart because its stored index names a place and competition rather than a
// catalogue row; the row has to be worked out first.
void AvatarRendererScript::ShowBadge(const KovoPlayerAvatar& a) {
    scene::Sprite& badge = Part("Badge");
    // Hidden before the checks so that each early return leaves no badge from the previous avatar.
    badge.SetActive(false);
    m_badgeLabel->SetActive(false);
    // The colour index is used as the trophy class, so it has to be below CLASS_COUNT; a badge
    // missing either value is not drawn.
    if (!a.BadgeIndex || !a.BadgeColorIndex || *a.BadgeColorIndex >= TournamentTrophy::CLASS_COUNT) return;
    const BadgePlaces& places = BadgePlacesOf(m_context);
    const int picture = TrophyBadges::GetTrophyBadgeAtlasIndex(*a.BadgeIndex, *a.BadgeColorIndex, places);
    const KovoPlayerItem* item = CatalogueOf(m_context).Find(Category::Badge, picture);
    if (!item) return;
    badge.SetActive(true);
    badge.SetSpriteName(item->SpriteName);
    WriteBadgeText(*m_badgeLabel, picture, TrophyBadges::GetTrophyBadgeContent(*a.BadgeIndex, places),
                   *a.BadgeColorIndex, badge.Size().x);
}

// Clear comes first because just five parts are set here; hair, glasses or a badge from an earlier
// avatar would otherwise remain. These pictures are named directly, without the catalogue, and a
// sex other than Female takes the "M" set.
void AvatarRendererScript::SetupAI(PlayerSex sex) {
    Clear();
    const std::string letter = sex == PlayerSex::Female ? "F" : "M";
    const std::pair<const char*, std::string> parts[] = {{"Face", "Face_AI"},
                                                         {"Nose", "Nose_AI"},
                                                         {"Eyes", "Eyes_AI_" + letter},
                                                         {"Mouth", "Mouth_AI_" + letter},
                                                         {"Ears", "Ears_AI_" + letter}};
    for (const auto& [part, sprite] : parts) {
        scene::Sprite& s = Part(part);
        s.SetActive(true);
        s.SetSpriteName(sprite);
        s.SetTint(scene::Color::White());
    }
}

// The picture fills the whole element here, while in an avatar the badge takes 0.4 of the size;
// the label is scaled from the picture in both cases.
BadgeRendererScript::BadgeRendererScript(AppContext& context, std::string name, float size)
    : scene::Element(std::move(name)), m_context(context) {
    SetSize(size, size);
    m_picture = &AddChild<scene::Sprite>("Badge");
    m_picture->SetSize(size, size);
    m_label = &AddBadgeLabel(*m_picture, size);
}

// Works from the trophy itself, so its place is turned into a badge index just to obtain the text.
// The picture also depends on whether the app's texts are French.
void BadgeRendererScript::Setup(const TournamentTrophy& trophy) {
    const int picture = TrophyBadges::GetTrophyBadgeAtlasIndex(trophy, m_context.Texts().IsFrench());
    const KovoPlayerItem* item = CatalogueOf(m_context).Find(Category::Badge, picture);
    m_picture->SetActive(item != nullptr);
    // The label needs no update here, as it is a child of the picture that was just hidden.
    if (!item) return;
    m_picture->SetSpriteName(item->SpriteName);
    const BadgePlaces& places = BadgePlacesOf(m_context);
    WriteBadgeText(
        *m_label, picture,
        TrophyBadges::GetTrophyBadgeContent(TrophyBadges::GetTrophyBadgeIndex(trophy, places), places),
        static_cast<int>(trophy.Class), m_picture->Size().x);
}

}  // namespace zenarch
