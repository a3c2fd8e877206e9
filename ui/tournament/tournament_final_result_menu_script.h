#pragma once

#include <array>
#include <optional>

#include "tournament/tournament_progress.h"
#include "ui/avatar/avatar_renderer_script.h"
#include "ui/menus/gorlak_menu_panel.h"
#include "ui/menus/menu_widgets.h"

namespace zenarch {

// The end of a tournament: the human's final position and what it won, the podium with its
// trophies' badges. Opening it completes the tournament (trophy, prize, best result, the record
// cleared); the screen shows what was taken before the record went.
class TournamentFinalResultMenuScript : public GorlakMenuPanel {
public:
    explicit TournamentFinalResultMenuScript(AppContext& context);

    scene::Label* ResultLabel1 = nullptr;
    scene::Label* ResultLabel2 = nullptr;
    std::array<scene::Label*, 3> NameLabels{};
    std::array<BadgeRendererScript*, 3> Badges{};
    const std::optional<TournamentProgress::FinalResult>& Shown() const { return m_result; }

protected:
    void OnNavigatedTo() override;

private:
    void Show(const TournamentProgress::FinalResult& result);

    std::optional<TournamentProgress::FinalResult> m_result;
};

}  // namespace zenarch
