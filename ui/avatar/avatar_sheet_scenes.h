#pragma once

namespace zenarch {

class AppContext;
namespace scene {
class SceneManager;
}

// Two scenes for looking at the avatar art through the game's own renderer (zenarch
// --scene NAME --screenshot FILE): "AvatarSheet", twenty random avatars of each sex drawn
// from the run's seed, and "BadgePodium", a podium with a gold, a silver and a bronze badge
// above every badge picture.
void RegisterAvatarSheetScenes(AppContext& context, scene::SceneManager& scenes);

}  // namespace zenarch
