/*
 * Builds two display scenes from the same renderers the game's screens use. Registration stores a
 * builder under each scene name, and the scene's root element is handed to the builder when it
 * runs. One scene lays random avatars out in a grid, the other sets three sample trophies on steps
 * above the badge pictures. Both make the context active first and draw over a plain backdrop.
 */
#include "ui/avatar/avatar_sheet_scenes.h"

#include "avatar/avatar_catalogue.h"
#include "platform/app_context.h"
#include "platform/scene/label.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/sprite.h"
#include "ui/avatar/avatar_design_data.h"
#include "ui/avatar/avatar_renderer_script.h"

namespace zenarch {
namespace {

constexpr float AVATAR_SIZE = 170.0f;
constexpr float AVATAR_STEP = 185.0f;
constexpr int PER_ROW = 10;
constexpr float BADGE_STEP = 62.0f;
constexpr int BADGES_PER_ROW = 26;

// Depth -10 keeps the backdrop behind the other elements, which use 0 or more.
void AddBackdrop(scene::Element& root) {
    auto& back = root.AddChild<scene::Sprite>("Backdrop", "White");
    back.SetSize(4000, 2000);
    back.SetTint(scene::Color::FromBytes(48, 52, 58));
    back.SetDepth(-10);
}

void BuildAvatarSheet(AppContext& context, scene::Element& root) {
    AppContext::Scope active(context);
    AddBackdrop(root);
    const AvatarCatalogue& catalogue = CatalogueOf(context);
    // Forty avatars in four rows of ten: 0 to 19 are female, 20 to 39 male.
    for (int i = 0; i < 2 * 2 * PER_ROW; ++i) {
        const PlayerSex sex = i < 2 * PER_ROW ? PlayerSex::Female : PlayerSex::Male;
        auto& avatar =
            root.AddChild<AvatarRendererScript>(context, "Avatar" + std::to_string(i), AVATAR_SIZE);
        // Centres the grid on the origin: columns run from -4.5 to 4.5 steps (x -832.5 to 832.5)
        // and rows from 1.5 down to -1.5.
        avatar.SetPosition((static_cast<float>(i % PER_ROW) - (PER_ROW - 1) / 2.0f) * AVATAR_STEP,
                           (1.5f - static_cast<float>(i / PER_ROW)) * AVATAR_STEP * 1.25f);
        avatar.Setup(KovoPlayerAvatar::GenerateRandom(context.Random(), catalogue, sex));
    }
}

void BuildBadgePodium(AppContext& context, scene::Element& root) {
    AppContext::Scope active(context);
    AddBackdrop(root);
    CatalogueOf(context);
    using C = TournamentCompetition;
    const TournamentTrophy podium[] = {{TournamentTrophy::CLASS::SILVER, C::REGIONAL, "11"},
                                       {TournamentTrophy::CLASS::GOLD, C::DEPARTEMENTAL, "2A"},
                                       {TournamentTrophy::CLASS::BRONZE, C::DEPARTEMENTAL, "974"}};
    const float heights[] = {120, 170, 80};
    for (int place = 0; place < 3; ++place) {
        const float x = static_cast<float>(place - 1) * 260.0f;
        auto& step = root.AddChild<scene::Sprite>("Step" + std::to_string(place), "White");
        step.SetSize(240, heights[place]);
        // A step's centre is raised by half its height, so all three stand on y = -40 whatever
        // their height.
        step.SetPosition(x, -40 + heights[place] / 2);
        step.SetTint(scene::Color::FromBytes(120, 96, 70));
        auto& badge = root.AddChild<BadgeRendererScript>(context, "Badge" + std::to_string(place), 200.0f);
        badge.SetPosition(x, -40 + heights[place] + 110);
        badge.SetDepth(1);
        badge.Setup(podium[place]);
    }
    for (int i = 0; i < TrophyBadges::PICTURE_COUNT; ++i) {
        auto& picture =
            root.AddChild<scene::Sprite>("Picture" + std::to_string(i), "Badge_" + std::to_string(i));
        picture.SetSize(58, 58);
        // Rows hold 26 pictures centred on x = 0: picture 0 is at (-775, -150), and picture 26
        // starts the next row at y = -218.2.
        picture.SetPosition(
            (static_cast<float>(i % BADGES_PER_ROW) - (BADGES_PER_ROW - 1) / 2.0f) * BADGE_STEP,
            -150 - static_cast<float>(i / BADGES_PER_ROW) * BADGE_STEP * 1.1f);
    }
}

}  // namespace

// The builders keep a reference to the context, so it must outlive the registered scenes.
void RegisterAvatarSheetScenes(AppContext& context, scene::SceneManager& scenes) {
    scenes.Register("AvatarSheet", [&context](scene::Element& root) { BuildAvatarSheet(context, root); });
    scenes.Register("BadgePodium", [&context](scene::Element& root) { BuildBadgePodium(context, root); });
}

}  // namespace zenarch
