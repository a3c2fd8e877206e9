/*
 * Decides whether a table may start and, on a refusal, runs a chain of message boxes: the
 * requirement, then after its OK and a delay the cancellation, whose OK leads to the menus.
 * Without mustGoToMenu the chain ends at the first OK and a later attempt is judged afresh.
 */
#include "online/ranked_game_check.h"

namespace zenarch {

bool RankedGameCheck::ValidateRankedGames(bool mustGoToMenu, GameConfiguration::GAME_TYPE gameType,
                                          int humanSeats) {
    if (m_wasRankedGameCancelled) return false;
    if (gameType != GameConfiguration::ONLINE_RANKED) return true;
    if (humanSeats > 1) return true;
    // Set before the message is shown, so the table already counts as cancelled when the OK
    // callback runs, even if the display calls it at once.
    if (mustGoToMenu) m_wasRankedGameCancelled = true;
    m_hooks.showMessage(REQUIREMENT_MESSAGE, [this, mustGoToMenu] {
        if (!mustGoToMenu) return;
        m_scheduler.Invoke(m_lifetime, "ShowRankedGameCancellationMessage", CANCELLATION_MESSAGE_DELAY,
                           [this] { ShowRankedGameCancellationMessage(); });
    });
    return false;
}

void RankedGameCheck::ShowRankedGameCancellationMessage() {
    m_hooks.showMessage(CANCELLATION_MESSAGE, [this] { m_hooks.goToMenu(); });
}

}  // namespace zenarch
