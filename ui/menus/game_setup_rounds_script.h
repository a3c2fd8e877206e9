#pragma once

#include <array>

#include "ui/menus/gorlak_menu_panel.h"

namespace zenarch {

// How many rounds the offline game lasts: 5, 10 or 20. The choice completes the game being
// set up and opens the table.
class GameSetupRoundsScript : public GorlakMenuPanel {
public:
    static constexpr std::array<int, 3> ROUND_CHOICES = {5, 10, 20};

    explicit GameSetupRoundsScript(AppContext& context);

    void ChooseRounds(int rounds);

protected:
    void OnNavigatedTo() override;
};

}  // namespace zenarch
