/*
 * Converts avatars between their text, byte and field forms and checks how single items are named,
 * locked and hidden. In the text and byte forms 255 marks an absent optional part, which the
 * fields hold as an empty optional. Text may have 18 or 19 values and is written back with 19,
 * while bytes must number exactly 19. Items use the same category numbers in their export ids as
 * the lists of owned and revealed items.
 */
#include <gtest/gtest.h>

#include "avatar/kovo_player_avatar.h"
#include "avatar/kovo_player_item.h"
#include "profile/kovo_player.h"

namespace zenarch {
namespace {

using Avatar = KovoPlayerAvatar;
using Category = Avatar::AvatarPartCategory;

TEST(KovoPlayerAvatar, MaleDefaultReadsItsOptionalPartsAsAbsent) {
    const auto avatar = Avatar::FromString(KovoPlayer::DefaultMaleAvatarString);
    ASSERT_TRUE(avatar.has_value());
    EXPECT_EQ(avatar->FaceIndex, 0);
    EXPECT_EQ(avatar->SkinColorIndex, 1);
    EXPECT_EQ(avatar->BrowsColorIndex, 9);
    // Comparing an optional with a number also fails when it is empty, so presence needs no check
    // of its own.
    EXPECT_EQ(avatar->HairIndex, 2);
    EXPECT_EQ(avatar->HairColorIndex, 8);
    EXPECT_FALSE(avatar->GlassIndex.has_value());
    EXPECT_FALSE(avatar->ItemIndex.has_value());
    EXPECT_FALSE(avatar->BadgeIndex.has_value());
    EXPECT_FALSE(avatar->BadgeColorIndex.has_value());
    EXPECT_FALSE(avatar->FaceHairIndex.has_value());
    EXPECT_EQ(avatar->FaceHairColorIndex, 0);
    EXPECT_EQ(avatar->BackgroundIndex, 0);
    // Written back in the 19-value form: one more 255 before the last two values.
    EXPECT_EQ(avatar->ToSaveString(), "0,1,0,0,0,0,9,0,0,0,2,8,255,255,255,255,255,0,0,");
}

TEST(KovoPlayerAvatar, FemaleDefaultHasItsParts) {
    const auto avatar = Avatar::FromString(KovoPlayer::DefaultFemaleAvatarString);
    ASSERT_TRUE(avatar.has_value());
    EXPECT_EQ(avatar->FaceIndex, 5);
    EXPECT_EQ(avatar->NoseIndex, 7);
    EXPECT_EQ(avatar->BrowsIndex, 6);
    EXPECT_EQ(avatar->HairIndex, 4);
}

TEST(KovoPlayerAvatar, NineteenValueTextRoundTrips) {
    // Each value is followed by a comma, the last included. The 255 at position 10, counted from
    // 0, is the hair and the 40 at position 14 the badge.
    const std::string text = "3,2,1,4,5,6,7,8,1,2,255,9,1,2,40,1,3,6,2,";
    const auto avatar = Avatar::FromString(text);
    ASSERT_TRUE(avatar.has_value());
    EXPECT_EQ(avatar->ToSaveString(), text);
    EXPECT_EQ(avatar->BadgeIndex, 40);
    EXPECT_EQ(avatar->BadgeColorIndex, 1);
    EXPECT_FALSE(avatar->HairIndex.has_value());
}

TEST(KovoPlayerAvatar, AbsentMarkerInAColourByteGivesColourZero) {
    // All zero apart from the two colours. Colours are plain numbers and cannot be absent, so the
    // marker has to become a usable colour.
    Avatar::Bytes bytes{};
    bytes[11] = 255;  // hair colour
    bytes[17] = 255;  // facial-hair colour
    const Avatar avatar(bytes);
    EXPECT_EQ(avatar.HairColorIndex, 0);
    EXPECT_EQ(avatar.FaceHairColorIndex, 0);
}

TEST(KovoPlayerAvatar, ByteFormRoundTrips) {
    Avatar avatar;
    avatar.FaceIndex = 4;
    avatar.GlassIndex = 0;  // present with index 0 is not absent
    avatar.FaceHairIndex = 2;
    avatar.FaceHairColorIndex = 11;
    avatar.BackgroundIndex = 3;
    const auto bytes = avatar.ToByteArray();
    // Position 12 is the glasses: index 0 is written as 0, and only an empty optional becomes 255,
    // as the unset hair at position 10 shows.
    EXPECT_EQ(bytes[12], 0);
    EXPECT_EQ(bytes[10], 255);
    EXPECT_EQ(Avatar(bytes), avatar);
    // FromBytes returns an optional, so this also fails if the bytes are refused.
    EXPECT_EQ(Avatar::FromBytes(bytes), avatar);
}

TEST(KovoPlayerAvatar, ByteFormOfAnotherLengthIsRefused) {
    // One byte fewer and one more than the form. Unlike text, bytes have no shorter variant of 18.
    const std::vector<std::uint8_t> shortForm(18, 0), longForm(20, 0);
    EXPECT_FALSE(Avatar::FromBytes(shortForm).has_value());
    EXPECT_FALSE(Avatar::FromBytes(longForm).has_value());
}

// Each text must be refused as a whole; no avatar with some of its fields filled is returned.
class DamagedAvatarText : public ::testing::TestWithParam<const char*> {};

TEST_P(DamagedAvatarText, IsRefused) {
    EXPECT_FALSE(Avatar::FromString(GetParam()).has_value()) << GetParam();
}

// The first four have the wrong number of values: 0, 3, 17 and 20. The rest have an accepted 18
// with one bad value each: above a byte, negative, not a number, and a number after a space.
INSTANTIATE_TEST_SUITE_P(Texts, DamagedAvatarText,
                         ::testing::Values("", "1,2,3,", "0,1,0,0,0,0,9,0,0,0,2,8,255,255,255,255,0,",
                                           "0,1,0,0,0,0,9,0,0,0,2,8,255,255,255,255,0,0,0,0,",
                                           "0,1,0,0,0,0,9,0,0,0,2,8,255,255,255,256,0,0,",
                                           "0,1,0,0,0,0,9,0,0,0,2,8,255,255,255,-1,0,0,",
                                           "0,1,0,0,0,0,9,0,0,0,2,8,255,x,255,255,0,0,",
                                           "0,1,0,0,0,0,9,0,0,0,2,8,255,255,255,255,0, 0,"));

TEST(KovoPlayerItem, IdentifiersOfAnItem) {
    const KovoPlayerItem hair(Category::Hair, 2, 0, false);
    EXPECT_EQ(hair.Id, "Hair_2");
    EXPECT_EQ(hair.SpriteName, "Hair_2");
    // The export id uses the category's number, 4 for Hair, where Id and SpriteName use its name.
    EXPECT_EQ(hair.ExportId(), "4-2");
    EXPECT_EQ(KovoPlayerItem(Category::FaceHair, 13, 0, false).Id, "FaceHair_13");
    EXPECT_EQ(KovoPlayerItem(Category::Badge, 77, 0, false).ExportId(), "11-77");
}

TEST(KovoPlayerItem, LockedOnlyWhenPricedAndNotOwned) {
    EXPECT_FALSE(KovoPlayerItem(Category::Glass, 1, 0, false).IsLocked);
    // A price below zero counts as free, the same as zero.
    EXPECT_FALSE(KovoPlayerItem(Category::Glass, 1, -5, false).IsLocked);
    const KovoPlayerItem priced(Category::Glass, 1, 400, false);
    EXPECT_TRUE(priced.IsLocked);
    EXPECT_EQ(priced.UnlockPrice, 400);
    const KovoPlayerItem owned(Category::Glass, 1, 400, false, {"10-1"});
    EXPECT_FALSE(owned.IsLocked);
    // Ownership does not just lift the lock; the price reads 0 afterwards instead of 400.
    EXPECT_EQ(owned.UnlockPrice, 0);
}

TEST(KovoPlayerItem, HiddenUntilRevealed) {
    EXPECT_TRUE(KovoPlayerItem(Category::Item, 3, 0, true).IsHidden);
    // The owned list is empty here, so being revealed is enough to show the item.
    EXPECT_FALSE(KovoPlayerItem(Category::Item, 3, 0, true, {}, {"5-3"}).IsHidden);
    EXPECT_FALSE(KovoPlayerItem(Category::Item, 3, 0, false).IsHidden);
}

TEST(KovoPlayerItem, ExportIdFormIsChecked) {
    // The two ends of the valid range: categories 0 to 11 and indexes 0 to 254.
    for (const char* good : {"0-0", "4-2", "11-254"}) EXPECT_TRUE(KovoPlayerItem::IsExportId(good)) << good;
    // Besides missing parts and values past the range, leading zeros are refused, so that an item
    // has one spelling only: "04-2" must not stand for "4-2".
    for (const char* bad : {"", "4", "4-", "-2", "12-0", "4-255", "04-2", "4-02", "4-2-1", "a-b", "4 -2"})
        EXPECT_FALSE(KovoPlayerItem::IsExportId(bad)) << bad;
}

}  // namespace
}  // namespace zenarch
