/*
 * Makes default and random avatars. GenerateRandom first asks CanDraw whether the catalogue can
 * serve the draws and otherwise returns Default; then it fills one avatar from the shared random
 * source, partly from the palette lists and partly from catalogue counts. One skin draw also
 * selects the hair and eye colour lists, and the hair colour is reused for brows and facial hair.
 */
#include <span>

#include "avatar/avatar_catalogue.h"
#include "avatar/avatar_palettes.h"
#include "avatar/kovo_player_avatar.h"
#include "platform/random_source.h"

namespace zenarch {
namespace {

using Category = KovoPlayerAvatar::AvatarPartCategory;
using P = AvatarPalettes;

std::uint8_t Byte(int value) { return static_cast<std::uint8_t>(value); }

// The list must not be empty: the drawn number is used directly as a position in it.
int ElementOf(RandomSource& random, std::span<const int> list) {
    return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
}

int ItemOf(RandomSource& random, const AvatarCatalogue& catalogue, Category category) {
    return random.Range(0, catalogue.Count(category));
}

// The draws below index the catalogue by its counts: every one of these must hold items.
bool CanDraw(const AvatarCatalogue& catalogue) {
    // These are the categories drawn through ItemOf; the other parts come from fixed lists. A new
    // ItemOf draw needs its category added here. FaceHair is required for either sex, though only
    // male avatars use it.
    for (const Category category : {Category::Face, Category::Eyes, Category::Ears, Category::FaceHair})
        if (catalogue.Count(category) == 0) return false;
    return true;
}

void DrawFemaleParts(RandomSource& random, KovoPlayerAvatar& avatar) {
    avatar.HairIndex = Byte(ElementOf(random, P::CommonFemaleHairIndexes));
    avatar.BrowsIndex = Byte(ElementOf(random, P::CommonFemaleBrowsIndexes));
    avatar.NoseIndex = Byte(ElementOf(random, P::CommonFemaleNoseIndexes));
    avatar.MouthIndex = Byte(ElementOf(random, P::CommonFemaleMouthIndexes));
    avatar.LipsColorIndex = Byte(ElementOf(random, P::CommonFemaleLipsColor));
}

void DrawMaleParts(RandomSource& random, const AvatarCatalogue& catalogue, int hairColor,
                   KovoPlayerAvatar& avatar) {
    // One value in ten leaves the hair absent; the hair colour is set all the same.
    if (random.Range(0, 10) != 1) avatar.HairIndex = Byte(ElementOf(random, P::CommonMaleHairIndexes));
    avatar.BrowsIndex = Byte(ElementOf(random, P::CommonMaleBrowsIndexes));
    avatar.NoseIndex = Byte(ElementOf(random, P::CommonMaleNoseIndexes));
    avatar.MouthIndex = Byte(ElementOf(random, P::CommonMaleMouthIndexes));
    avatar.LipsColorIndex = Byte(P::CommonMaleLipsColor);
    // Facial hair appears for one value in five. Otherwise its index stays absent and its colour
    // 0.
    if (random.Range(0, 5) == 1) {
        avatar.FaceHairIndex = Byte(ItemOf(random, catalogue, Category::FaceHair));
        avatar.FaceHairColorIndex = Byte(hairColor);
    }
}

}  // namespace

KovoPlayerAvatar KovoPlayerAvatar::Default(PlayerSex sex) {
    const char* text = sex == PlayerSex::Female ? DefaultFemaleAvatarString : DefaultMaleAvatarString;
    return FromString(text).value_or(KovoPlayerAvatar{});
}

KovoPlayerAvatar KovoPlayerAvatar::GenerateRandom(RandomSource& random, const AvatarCatalogue& catalogue,
                                                  bool* usedDefault) {
    // This takes a number from the source before the other draws, so the same seed gives a
    // different sequence here than in the overload that is told the sex.
    const PlayerSex sex = random.Range(0, 2) == 0 ? PlayerSex::Female : PlayerSex::Male;
    return GenerateRandom(random, catalogue, sex, usedDefault);
}

// The draws follow one fixed order, so that a seed gives the same avatar on every machine.
KovoPlayerAvatar KovoPlayerAvatar::GenerateRandom(RandomSource& random, const AvatarCatalogue& catalogue,
                                                  PlayerSex sex, bool* usedDefault) {
    // Written on both outcomes, so the caller need not clear the flag beforehand.
    if (usedDefault) *usedDefault = !CanDraw(catalogue);
    if (!CanDraw(catalogue)) return Default(sex);
    KovoPlayerAvatar avatar;
    avatar.FaceIndex = Byte(ItemOf(random, catalogue, Category::Face));
    // A position in CommonSkinColors, not the colour itself. The same position picks the hair and
    // eye colour lists, so the three tables must keep matching order and length.
    const int skin = random.Range(0, static_cast<int>(P::CommonSkinColors.size()));
    avatar.SkinColorIndex = Byte(P::CommonSkinColors[static_cast<std::size_t>(skin)]);
    const int hairColor = ElementOf(random, P::CommonHairColorsBySkin[static_cast<std::size_t>(skin)]);
    avatar.HairColorIndex = Byte(hairColor);
    // The female branch makes five Range calls and the male branch five to seven, so the eyes,
    // glasses and ears drawn afterwards depend on the branch taken.
    if (sex == PlayerSex::Female)
        DrawFemaleParts(random, avatar);
    else
        DrawMaleParts(random, catalogue, hairColor, avatar);
    avatar.EyesIndex = Byte(ItemOf(random, catalogue, Category::Eyes));
    avatar.EyesColorIndex =
        Byte(ElementOf(random, P::CommonEyesColorsBySkin[static_cast<std::size_t>(skin)]));
    avatar.BrowsColorIndex = Byte(hairColor);
    // Three values in four give glasses.
    if (random.Range(0, 4) != 1) avatar.GlassIndex = Byte(ElementOf(random, P::CommonGlasses));
    avatar.EarIndex = Byte(ItemOf(random, catalogue, Category::Ears));
    return avatar;
}

}  // namespace zenarch
