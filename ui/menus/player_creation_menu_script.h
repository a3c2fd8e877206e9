#pragma once

#include "platform/scene/label.h"
#include "ui/menus/gorlak_menu_panel.h"

namespace zenarch {

// The first launch's name entry. The name is taken only when KovoPlayer::IsUsername holds;
// otherwise the player is told "InvalidName" and nothing changes.
class PlayerCreationMenuScript : public GorlakMenuPanel {
public:
    // The longest name IsUsername accepts; the field stops there.
    static constexpr std::size_t NAME_MAX_LENGTH = 12;

    explicit PlayerCreationMenuScript(AppContext& context);

    scene::Label* NameLabel;

    void SubmitName();

protected:
    void OnNavigatedTo() override;
};

}  // namespace zenarch
