// The item data sheet and the random avatar: what the catalogue holds decides what every
// avatar field may name, so a bad row or a draw past a list would surface as a part drawn
// from nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "avatar/avatar_catalogue.h"
#include "avatar/avatar_palettes.h"
#include "platform/random_source.h"

namespace zenarch {
namespace {

using Category = KovoPlayerAvatar::AvatarPartCategory;
using P = AvatarPalettes;

// Reads character by character, so spaces and line ends reach the parser unchanged. A file that
// cannot be opened gives an empty string.
std::string ShippedSheet() {
    std::ifstream in(std::string(ZENARCH_SOURCE_ASSETS) + "/" + AvatarCatalogue::SHEET_NAME + ".csv");
    return {std::istreambuf_iterator<char>(in), {}};
}

// Drops the list of skipped rows; the test below checks that the shipped sheet has none.
AvatarCatalogue ShippedCatalogue() { return AvatarCatalogue::Read(ShippedSheet(), {}, {}).catalogue; }

TEST(AvatarCatalogue, ShippedSheetLoadsWholeWithEveryIndexTheListsName) {
    const auto result = AvatarCatalogue::Read(ShippedSheet(), {}, {});
    // The message is evaluated only on failure, so front() is not called on the empty list.
    EXPECT_TRUE(result.skipped.empty()) << result.skipped.front();
    const AvatarCatalogue& catalogue = result.catalogue;
    // Every category from 0 without gaps, so that a position is also the sprite's number.
    for (const auto& [category, items] : catalogue.PlayerItemsData)
        for (std::size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i].IndexInCategory, static_cast<int>(i))
                << KovoPlayerAvatar::CategoryName(category);
    // Lower bounds, not exact counts: the sheet may grow, but must not shrink below these.
    const std::pair<Category, int> atLeast[] = {
        {Category::Face, 6},     {Category::Nose, 9},       {Category::Hair, 8},  {Category::Brows, 7},
        {Category::Mouth, 6},    {Category::Glass, 4},      {Category::Eyes, 1},  {Category::Ears, 1},
        {Category::FaceHair, 1}, {Category::Background, 1}, {Category::Badge, 78}};
    for (const auto& [category, count] : atLeast)
        EXPECT_GE(catalogue.Count(category), count) << KovoPlayerAvatar::CategoryName(category);
    // Read with an empty revealed list, so this is the state of a player who has earned nothing
    // yet.
    for (const auto& badge : catalogue.Items(Category::Badge)) EXPECT_TRUE(badge.IsHidden);
    // What a new player wears and what the random avatar draws is free.
    for (const auto sex : {PlayerSex::Male, PlayerSex::Female}) {
        const auto avatar = KovoPlayerAvatar::Default(sex);
        EXPECT_FALSE(catalogue.Find(Category::Face, avatar.FaceIndex)->IsLocked);
        EXPECT_FALSE(catalogue.Find(Category::Hair, *avatar.HairIndex)->IsLocked);
    }
}

// A faulty row and a piece of the reason that must be reported for it.
struct BadRow {
    const char* row;
    const char* why;
};

class AvatarCatalogueBadRows : public ::testing::TestWithParam<BadRow> {};

TEST_P(AvatarCatalogueBadRows, AreSkippedAndReportedWhileGoodRowsStay) {
    // The bad row stands between two good ones, followed by a blank line, with CRLF line ends.
    // Reading must go on after the fault.
    const std::string sheet = std::string("Category,Index,Price,IsHidden\r\nFace,0,0,0\r\n") +
                              GetParam().row + "\r\n\r\nFace,1,100,0\r\n";
    const auto result = AvatarCatalogue::Read(sheet, {}, {});
    // Exactly one: the blank line is passed over without being reported.
    ASSERT_EQ(result.skipped.size(), 1u);
    EXPECT_NE(result.skipped.front().find(GetParam().why), std::string::npos) << result.skipped.front();
    // A refused row must not leave an empty category behind, so Face is the only key.
    ASSERT_EQ(result.catalogue.PlayerItemsData.size(), 1u);
    EXPECT_EQ(result.catalogue.Count(Category::Face), 2);
    // The price comes from the row after the bad one, read to its last field.
    EXPECT_EQ(result.catalogue.Find(Category::Face, 1)->UnlockPrice, 100);
}

// Names are case-sensitive, so "face" is unknown. Index 255 is out of range because avatars use
// that value for an absent part. A row that ends early fails at its first missing field, as
// "Eyes,0" does at the price.
INSTANTIATE_TEST_SUITE_P(Rows, AvatarCatalogueBadRows,
                         ::testing::Values(BadRow{"Hat,0,0,0", "unknown category"},
                                           BadRow{"face,0,0,0", "unknown category"},
                                           BadRow{"Eyes,x,0,0", "index is not a number"},
                                           BadRow{"Eyes,-1,0,0", "index out of range"},
                                           BadRow{"Eyes,255,0,0", "index out of range"},
                                           BadRow{"Eyes,0,ten,0", "price is not a number"},
                                           BadRow{"Eyes,0,0,", "hidden flag is not a number"},
                                           BadRow{"Eyes,0", "price is not a number"}));

TEST(AvatarCatalogue, ItemsTakeTheProfilesOwnedAndRevealedLists) {
    // The lists name items as category number, dash, index: "4-1" is Hair 1 and "11-0" is Badge 0.
    // The first line is taken as the header whatever it says.
    const auto result =
        AvatarCatalogue::Read("h\nHair,0,0,0\nHair,1,300,0\nHair,2,300,1\nBadge,0,0,1\n", {"4-1"}, {"11-0"});
    const AvatarCatalogue& c = result.catalogue;
    EXPECT_FALSE(c.Find(Category::Hair, 1)->IsLocked);
    // Owning an item also clears its price; the sheet says 300.
    EXPECT_EQ(c.Find(Category::Hair, 1)->UnlockPrice, 0);
    // Hair 2 is in neither list, so it keeps both the lock and the hidden flag of its row.
    EXPECT_TRUE(c.Find(Category::Hair, 2)->IsLocked);
    EXPECT_TRUE(c.Find(Category::Hair, 2)->IsHidden);
    EXPECT_FALSE(c.Find(Category::Badge, 0)->IsHidden);
    // Hair has indexes 0 to 2, so 3 is the first past the end; both ends give null.
    EXPECT_EQ(c.Find(Category::Hair, 3), nullptr);
    EXPECT_EQ(c.Find(Category::Hair, -1), nullptr);
    // A category without rows counts as zero, so callers need not check for it first.
    EXPECT_EQ(c.Count(Category::Glass), 0);
}

bool InList(std::span<const int> list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The sex must be the one the avatar was drawn for, since nose, brows, mouth, hair and lips have
// separate lists for each.
void ExpectDrawnFromTheLists(const KovoPlayerAvatar& a, const AvatarCatalogue& c, PlayerSex sex) {
    EXPECT_LT(a.FaceIndex, c.Count(Category::Face));
    EXPECT_LT(a.EyesIndex, c.Count(Category::Eyes));
    EXPECT_LT(a.EarIndex, c.Count(Category::Ears));
    // Hair and eye colours depend on the skin: the first common skin uses row 0, the others row 1.
    // A skin outside the list also lands on row 1, but the next check reports it.
    const int skin = a.SkinColorIndex == P::CommonSkinColors[0] ? 0 : 1;
    EXPECT_TRUE(InList(P::CommonSkinColors, a.SkinColorIndex));
    EXPECT_TRUE(InList(P::CommonHairColorsBySkin[static_cast<std::size_t>(skin)], a.HairColorIndex));
    EXPECT_TRUE(InList(P::CommonEyesColorsBySkin[static_cast<std::size_t>(skin)], a.EyesColorIndex));
    // Brows take the hair's colour, as facial hair does further down.
    EXPECT_EQ(a.BrowsColorIndex, a.HairColorIndex);
    if (a.GlassIndex) {
        EXPECT_TRUE(InList(P::CommonGlasses, *a.GlassIndex));
    }
    // Tests for presence, not value: a badge with index 0 would fail too.
    EXPECT_FALSE(a.ItemIndex || a.BadgeIndex || a.BadgeColorIndex);
    EXPECT_EQ(a.BackgroundIndex, 0);
    const bool female = sex == PlayerSex::Female;
    // The two lists may differ in length and so in type; turning one into a span gives both
    // branches a common type.
    EXPECT_TRUE(InList(female ? std::span<const int>(P::CommonFemaleNoseIndexes) : P::CommonMaleNoseIndexes,
                       a.NoseIndex));
    EXPECT_TRUE(InList(female ? std::span<const int>(P::CommonFemaleBrowsIndexes) : P::CommonMaleBrowsIndexes,
                       a.BrowsIndex));
    EXPECT_TRUE(InList(female ? std::span<const int>(P::CommonFemaleMouthIndexes) : P::CommonMaleMouthIndexes,
                       a.MouthIndex));
    if (female) {
        // A woman always has hair; asserted because the next line dereferences it.
        ASSERT_TRUE(a.HairIndex);
        EXPECT_TRUE(InList(P::CommonFemaleHairIndexes, *a.HairIndex));
        EXPECT_TRUE(InList(P::CommonFemaleLipsColor, a.LipsColorIndex));
        EXPECT_FALSE(a.FaceHairIndex);
    } else {
        // No hair is a valid draw for a man, so only a present index is checked.
        if (a.HairIndex) {
            EXPECT_TRUE(InList(P::CommonMaleHairIndexes, *a.HairIndex));
        }
        // One fixed value for men, where women have a list.
        EXPECT_EQ(a.LipsColorIndex, P::CommonMaleLipsColor);
        if (a.FaceHairIndex) {
            // Bounded by the catalogue's count, because facial hair has no list of common indexes
            // here.
            EXPECT_LT(*a.FaceHairIndex, c.Count(Category::FaceHair));
            EXPECT_EQ(a.FaceHairColorIndex, a.HairColorIndex);
        }
    }
}

TEST(RandomAvatar, TenThousandSeedsDrawEveryFieldFromItsListOrTheCatalogue) {
    const AvatarCatalogue catalogue = ShippedCatalogue();
    std::set<int> sexesSeen;
    int bald = 0, bearded = 0;
    for (std::uint64_t seed = 0; seed < 10000; ++seed) {
        RandomSource random(seed);
        // A second generator with the same seed repeats the first draw of GenerateRandom, which
        // tells the test the sex that was chosen. This ties the test to the order of draws:
        // another draw placed before the sex would make the two disagree.
        RandomSource sexDraw(seed);
        const PlayerSex sex = sexDraw.Range(0, 2) == 0 ? PlayerSex::Female : PlayerSex::Male;
        const auto avatar = KovoPlayerAvatar::GenerateRandom(random, catalogue);
        ExpectDrawnFromTheLists(avatar, catalogue, sex);
        sexesSeen.insert(static_cast<int>(sex));
        // Adds 1 when the optional is empty.
        bald += !avatar.HairIndex;
        bearded += avatar.FaceHairIndex.has_value();
        // Stops at the first failing seed and names it, instead of repeating the fault for
        // thousands of others.
        if (::testing::Test::HasFailure()) FAIL() << "seed " << seed;
    }
    EXPECT_EQ(sexesSeen.size(), 2u);
    // Shows that the optional branches were really taken; without bald and bearded avatars their
    // checks would pass unused.
    EXPECT_GT(bald, 0);
    EXPECT_GT(bearded, 0);
}

TEST(RandomAvatar, WithoutItemDataTheDefaultOfTheSexIsUsedAndSaid) {
    RandomSource random(7);
    for (const auto sex : {PlayerSex::Male, PlayerSex::Female}) {
        bool usedDefault = false;
        // An empty catalogue offers nothing to draw from, so the result must be exactly the
        // default of the requested sex.
        EXPECT_EQ(KovoPlayerAvatar::GenerateRandom(random, AvatarCatalogue{}, sex, &usedDefault),
                  KovoPlayerAvatar::Default(sex));
        EXPECT_TRUE(usedDefault);
    }
    // Starts as true, so the check below proves that a normal draw writes false and does not just
    // leave the flag alone.
    bool usedDefault = true;
    KovoPlayerAvatar::GenerateRandom(random, ShippedCatalogue(), PlayerSex::Male, &usedDefault);
    EXPECT_FALSE(usedDefault);
}

TEST(AvatarPalettes, AColourPastThePaletteIsColourZero) {
    EXPECT_EQ(P::At(P::SkinColors, 5), (AvatarColor{94, 209, 40}));
    // Index 5 is the last skin colour, so 6 is the first to fall back to colour zero.
    EXPECT_EQ(P::At(P::SkinColors, 6), P::SkinColors[0]);
    EXPECT_EQ(P::At(P::HairColors, 255), P::HairColors[0]);
    EXPECT_TRUE(P::HasForeground(5));
    EXPECT_FALSE(P::HasForeground(4));
}

}  // namespace
}  // namespace zenarch
