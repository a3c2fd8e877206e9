// The avatar drawn from its parts: what a stored avatar from elsewhere may name must never
// reach past the catalogue or a palette, and every picture named must exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "avatar/avatar_catalogue.h"
#include "platform/app_context.h"
#include "platform/platform_test_support.h"
#include "profile/kovo_player.h"
#include "ui/avatar/avatar_renderer_script.h"
#include "ui/avatar/kovo_avatar_editor_items.h"
#include "ui/avatar/player_avatar_script.h"
#include "ui/sprite_files.h"

namespace zenarch {
namespace {

using Category = KovoPlayerAvatar::AvatarPartCategory;

// Member order carries the setup: the temporary folder exists before the context that takes its
// path, and the context before the renderer bound to it. The renderer is built before the
// constructor body loads the catalogue, so the data it draws from is in place only by the first
// Setup.
class AvatarRendererTest : public ::testing::Test {
protected:
    AvatarRendererTest() : ctx(AppPaths{folder.Path(), ZENARCH_SOURCE_ASSETS}, 1) {
        EXPECT_TRUE(AvatarCatalogue::LoadDesignData(ctx, {}, {}));
        // Replaces the places with a short known list, so badge numbers stay small and
        // predictable. "2A" is used below as a département and "5" as a region.
        ctx.Get<BadgePlaces>() = BadgePlaces{{"01", "2A"}, {"0", "5"}};
    }
    testing::TempFolder folder;
    AppContext ctx;
    AvatarRendererScript renderer{ctx, "Avatar", 200.0f};
};

using testing::SpriteFiles;

// Collects names from three sources, the fixed pictures, the catalogue's items and the mouth
// foregrounds, and then looks each one up among the sprite files. EXPECT rather than ASSERT lets
// one run report every missing picture.
TEST_F(AvatarRendererTest, EverySpriteTheCatalogueTheComputerLookAndTheEditorNameExists) {
    const auto files = SpriteFiles();
    std::vector<std::string> names{"Face_AI",
                                   "Nose_AI",
                                   "Holder",
                                   "RemoveItemIcon",
                                   "ItemLock",
                                   "CategoryButtonBackground",
                                   "CategoryButtonSelectedBackground",
                                   "CategoryItemBackground",
                                   "CategoryItemSelectedBackground",
                                   "SkinColorItem",
                                   "SkinColorSelectedItem",
                                   "Circle"};
    for (const char* part : {"Eyes_AI_", "Mouth_AI_", "Ears_AI_"})
        for (const char* sex : {"F", "M"}) names.push_back(std::string(part) + sex);
    for (const auto& [category, items] : ctx.Get<AvatarCatalogue>().PlayerItemsData)
        for (const auto& item : items) names.push_back(item.SpriteName);
    // Only some mouths have a second picture drawn over them; mouth 3, for example, needs
    // "Mouth_3F".
    for (const int mouth : AvatarPalettes::MouthWithForeground)
        names.push_back("Mouth_" + std::to_string(mouth) + "F");
    for (const auto& name : names) EXPECT_TRUE(files.count(name)) << name;
}

TEST_F(AvatarRendererTest, AStoredAvatarWithEveryIndexOutOfRangeDrawsNothingPastTheCatalogue) {
    KovoPlayerAvatar::Bytes bytes;
    // Every index in the stored form becomes 254 at once, so no part may find an item and each has
    // to end up inactive.
    bytes.fill(254);
    renderer.Setup(KovoPlayerAvatar(bytes));
    for (const char* part : AvatarRendererScript::PART_ORDER)
        EXPECT_FALSE(renderer.Part(part).ActiveSelf()) << part;
    // Items that exist with colours that do not: colour 0 of each palette.
    KovoPlayerAvatar avatar = KovoPlayerAvatar::Default(PlayerSex::Male);
    avatar.SkinColorIndex = 200;
    avatar.HairColorIndex = 99;
    renderer.Setup(avatar);
    EXPECT_EQ(renderer.Part("Face").Tint(), scene::Color::FromBytes(250, 240, 233));
    EXPECT_EQ(renderer.Part("Hair").Tint(), scene::Color::FromBytes(253, 253, 250));
}

TEST_F(AvatarRendererTest, PartsAreTintedAndTheMouthForegroundFollowsTheMouth) {
    KovoPlayerAvatar avatar = KovoPlayerAvatar::Default(PlayerSex::Female);
    // Mouth 3 has a foreground picture and mouth 4 does not, which is why the test moves from one
    // to the other.
    avatar.MouthIndex = 3;
    avatar.LipsColorIndex = 1;
    avatar.GlassIndex = 1;
    renderer.Setup(avatar);
    EXPECT_EQ(renderer.Part("Face").SpriteName(), "Face_5");
    EXPECT_EQ(renderer.Part("Nose").Tint(), renderer.Part("Face").Tint());
    EXPECT_EQ(renderer.Part("Mouth").Tint(), scene::Color::FromBytes(241, 22, 22));
    EXPECT_EQ(renderer.Part("MouthF").SpriteName(), "Mouth_3F");
    // White means the glasses keep the colours of their own picture, unlike the skin and the lips.
    EXPECT_EQ(renderer.Part("Glass").Tint(), scene::Color::White());
    EXPECT_FALSE(renderer.Part("FaceHair").ActiveSelf());
    avatar.MouthIndex = 4;
    // The same renderer is reused, so the foreground left by mouth 3 must be switched off and not
    // merely left unset.
    renderer.Setup(avatar);
    EXPECT_FALSE(renderer.Part("MouthF").ActiveSelf());
    // The computer look is also put over a person already drawn: it swaps the eyes for the picture
    // of that sex and must hide the hair and background.
    renderer.SetupAI(PlayerSex::Female);
    EXPECT_EQ(renderer.Part("Eyes").SpriteName(), "Eyes_AI_F");
    EXPECT_FALSE(renderer.Part("Hair").ActiveSelf());
    EXPECT_FALSE(renderer.Part("Background").ActiveSelf());
}

// One row of the badge table: what the avatar stores, and what must be seen for it.
struct WornBadge {
    std::optional<std::uint8_t> badge;
    std::optional<std::uint8_t> colour;
    const char* sprite;  // nullptr: not drawn
    const char* text;    // nullptr: no text
};

class AvatarRendererBadges : public AvatarRendererTest, public ::testing::WithParamInterface<WornBadge> {};

// Each row runs on a fresh fixture, so no badge is left over from the row before.
TEST_P(AvatarRendererBadges, ABadgeShowsOnlyWithNumberAndColour) {
    KovoPlayerAvatar avatar = KovoPlayerAvatar::Default(PlayerSex::Male);
    avatar.BadgeIndex = GetParam().badge;
    avatar.BadgeColorIndex = GetParam().colour;
    renderer.Setup(avatar);
    const auto& badge = renderer.Part("Badge");
    EXPECT_EQ(badge.ActiveSelf(), GetParam().sprite != nullptr);
    // A null sprite means only that the badge is hidden; the name is compared only when there is
    // one, since a string cannot be compared with a null pointer.
    if (GetParam().sprite) {
        EXPECT_EQ(badge.SpriteName(), GetParam().sprite);
    }
    EXPECT_EQ(renderer.BadgeLabel().ActiveSelf(), GetParam().text != nullptr);
    if (GetParam().text) {
        EXPECT_EQ(renderer.BadgeLabel().Text(), GetParam().text);
    }
}

// The first two rows lack either the colour or the number, and the last has a colour past the
// palette; all three draw nothing. Badge 5 with colour 2 gives the same picture and text as the
// bronze départemental "2A" in the next test, and badge 11 with colour 0 the same picture as the
// gold regional "5".
INSTANTIATE_TEST_SUITE_P(Badges, AvatarRendererBadges,
                         ::testing::Values(WornBadge{2, std::nullopt, nullptr, nullptr},
                                           WornBadge{std::nullopt, 1, nullptr, nullptr},
                                           WornBadge{2, 1, "Badge_7", nullptr},
                                           WornBadge{5, 2, "Badge_2", "2A"},
                                           WornBadge{11, 0, "Badge_27", nullptr},
                                           WornBadge{2, 9, nullptr, nullptr}));

TEST_F(AvatarRendererTest, TheBadgeRendererWritesTheDepartementOnItsPicture) {
    BadgeRendererScript badge(ctx, "Badge", 120.0f);
    badge.Setup({TournamentTrophy::CLASS::BRONZE, TournamentCompetition::DEPARTEMENTAL, "2A"});
    EXPECT_EQ(badge.Picture().SpriteName(), "Badge_2");
    EXPECT_EQ(badge.ContentLabel().Text(), "2A");
    // The text colour is looked up by the picture's number, 2 for "Badge_2", so it belongs to the
    // picture it is written on.
    EXPECT_EQ(badge.ContentLabel().TextColor(), BadgeFonts::Of(2));
    // The second Setup must hide the "2A" written by the first, because a regional badge carries
    // no text.
    badge.Setup({TournamentTrophy::CLASS::GOLD, TournamentCompetition::REGIONAL, "5"});
    EXPECT_EQ(badge.Picture().SpriteName(), "Badge_27");
    EXPECT_FALSE(badge.ContentLabel().ActiveSelf());
}

TEST_F(AvatarRendererTest, APlayersPictureShowsTheNameAndTheLookItIsAskedFor) {
    AppContext::Scope active(ctx);
    PlayerAvatarScript picture(ctx, "Player", 120.0f);
    KovoPlayer profile;
    profile.Sex = PlayerSex::Female;
    profile.Avatar = KovoPlayerAvatar::Default(PlayerSex::Female);
    picture.SetName("Zoé");
    picture.SetAvatar(true, profile);
    EXPECT_EQ(picture.NameLabel->Text(), "Zoé");
    EXPECT_EQ(picture.AvatarRenderer->Part("Face").SpriteName(), "Face_5");
    // False asks for the computer look even though the profile has an avatar; the profile's sex
    // still picks the mouth, hence "Mouth_AI_F".
    picture.SetAvatar(false, profile);
    EXPECT_EQ(picture.AvatarRenderer->Part("Face").SpriteName(), "Face_AI");
    EXPECT_EQ(picture.AvatarRenderer->Part("Mouth").SpriteName(), "Mouth_AI_F");
    picture.IsSelected(true);
    EXPECT_TRUE(picture.IsSelected());
    // Init puts the picture back to unselected, so one that is reused does not keep an old
    // selection.
    picture.Init();
    EXPECT_FALSE(picture.IsSelected());
}

}  // namespace
}  // namespace zenarch
