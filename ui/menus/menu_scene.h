#pragma once

namespace zenarch {

class AppContext;
namespace scene {
class Element;
class SceneManager;
}  // namespace scene

// The menu scene "Menu": the program's menu controller with every panel under it, started
// on the splash screen.
void BuildMenuScene(AppContext& context, scene::Element& root);
// Registers "Menu" with the scene manager. The table scene "GorlakGame" is registered by the
// table's own code; until it is, the loading panel says that the table is not there.
void RegisterMenuScene(AppContext& context, scene::SceneManager& scenes);

}  // namespace zenarch
