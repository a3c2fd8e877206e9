#pragma once

#include <functional>
#include <string>

#include "core/game_configuration.h"
#include "platform/lifetime.h"
#include "platform/scheduler.h"

namespace zenarch {

// The guard on the start of a ranked game: a ranked table needs more than one person.
// The messages go through the table's message box, given as a hook so that this check
// knows nothing of the panels.
class RankedGameCheck {
public:
    static constexpr const char* REQUIREMENT_MESSAGE = "RankedGameRequirement";
    static constexpr const char* CANCELLATION_MESSAGE = "RankedGameCancellation";
    // Between the requirement's OK and the cancellation message, so that the first box has
    // closed before the second opens.
    static constexpr double CANCELLATION_MESSAGE_DELAY = 0.4;

    struct Hooks {
        // Shows the message `key` with an OK button; `onOk` runs when it is pressed.
        std::function<void(const std::string& key, std::function<void()> onOk)> showMessage;
        // Back to the menus (which leaves the room).
        std::function<void()> goToMenu;
    };

    RankedGameCheck(Scheduler& scheduler, Hooks hooks) : m_scheduler(scheduler), m_hooks(std::move(hooks)) {}

    // True when the game may start. A ranked table with at most one person is refused with
    // the requirement message; with mustGoToMenu the table is cancelled for good and, once
    // the player has read it, the cancellation message takes him back to the menus. A
    // cancelled table refuses every later attempt at once, without a message.
    bool ValidateRankedGames(bool mustGoToMenu, GameConfiguration::GAME_TYPE gameType, int humanSeats);
    void ShowRankedGameCancellationMessage();
    bool WasRankedGameCancelled() const { return m_wasRankedGameCancelled; }

private:
    Scheduler& m_scheduler;
    Hooks m_hooks;
    LifetimeToken m_lifetime;
    bool m_wasRankedGameCancelled = false;
};

}  // namespace zenarch
