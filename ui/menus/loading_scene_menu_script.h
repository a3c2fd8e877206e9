#pragma once

#include "platform/scene/sprite.h"
#include "ui/menus/gorlak_menu_panel.h"

namespace zenarch {

// Shown while the table opens: it clears the back stack and, a moment later, loads the table
// scene, which reads the game configuration the set-up screens left.
class LoadingSceneMenuScript : public GorlakMenuPanel {
public:
    explicit LoadingSceneMenuScript(AppContext& context);

    // Asks for the table scene; false (and the player told) when this build has none.
    bool LoadGameScene();

protected:
    void OnNavigatedTo() override;
    void OnNavigateFrom(NavigationEvent& event) override;

private:
    scene::Sprite* m_spinner = nullptr;
};

}  // namespace zenarch
