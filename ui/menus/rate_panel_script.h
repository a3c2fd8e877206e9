#pragma once

#include <cstdint>

#include "ui/menus/kovo_panel_script.h"
#include "ui/menus/menu_widgets.h"

namespace zenarch {

class Settings;
class Session;

// The rating prompt of a desktop game with no store to be rated in: now and then the main
// menu asks whether the player would tell us what they think. "Write to us" opens a new
// e-mail to the support address; "Later" closes the prompt until a later launch; "Never"
// stops it for good. Answering or declining is kept in the settings (DoNotAskReview).
class RatePanelScript : public KovoPanelScript {
public:
    explicit RatePanelScript(AppContext& context);

    // On launches 5, 8, 11… at most once a run, never once the player answered or declined.
    static bool IsDue(const Settings& settings, const Session& session);
    // Shows the prompt when it is due, and notes that it was asked.
    void OfferIfDue();

    void AnswerWrite();
    void AnswerLater();
    void AnswerNever();

    menus::MenuButton* WriteButton;
    menus::MenuButton* LaterButton;
    menus::MenuButton* NeverButton;

private:
    void StopAsking();
};

}  // namespace zenarch
