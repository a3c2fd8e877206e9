// The table's timers: the play delay between two turns, the score display of online
// rounds, and the human's turn timer of online games.
#include <algorithm>

#include "game/game_manager_script.h"
#include "game/table_pacing.h"
#include "platform/app_context.h"
#include "profile/settings.h"

namespace zenarch {

void GameManagerScript::InitTimers() {
    float playDelay = 0.0f;
    if (!DebugAutoPlay) {
        const auto speed = IsOnlineGame() ? Settings::SPEED::ONLINE : Settings::Current().GameSpeed;
        const auto index = std::min(static_cast<std::size_t>(speed), TablePacing::PLAY_PLI_DELAY.size() - 1);
        playDelay = TablePacing::PLAY_PLI_DELAY[index];
    }
    // A timer made by an earlier game keeps its duration (also the faster pace that set in
    // once the human went out): the pace belongs to the table.
    m_timedPacer.InitPlayDelay(playDelay);
    const float scoreDelay = DebugFastScores ? 0.0f : TablePacing::HumanPlayerRoundScoreTimerDuration;
    if (!m_timers.roundScoreTimer)
        m_timers.roundScoreTimer =
            GameActionTimer::SetupNew(m_context, scoreDelay, [this] { StartNextRound(); });
    m_timers.roundScoreTimer->Reset();
}

// A running delay keeps running: only its length changes, so a table waiting on it goes on.
void GameManagerScript::ApplyGameSpeed() {
    GameActionTimer* delay = m_timedPacer.PlayDelayTimer();
    if (!delay || DebugAutoPlay || !m_pacer->IsWatched() || IsOnlineGame()) return;
    const auto speed = static_cast<std::size_t>(Settings::Current().GameSpeed);
    float seconds = TablePacing::PLAY_PLI_DELAY[std::min(speed, TablePacing::PLAY_PLI_DELAY.size() - 1)];
    if (m_timers.humanOutPace) seconds *= TablePacing::FinishSpeedRatio;
    delay->SetDuration(seconds);
}

// ---- The human's turn timer (online) ----

void GameManagerScript::SetupAndStartHumanPlayTimer(float duration, float /*positionY*/,
                                                    std::function<void()> callback) {
    m_timers.humanPlayerPlayTimer = duration;
    m_timers.humanPlayerPlayTimerTotalDuration = duration;
    m_timers.playTimerCallback = std::move(callback);
    m_timers.humanPlayTimerShown = true;
}

void GameManagerScript::HideHumanPlayTimer() { m_timers.humanPlayTimerShown = false; }

void GameManagerScript::TickHumanPlayTimer(double deltaTime) {
    if (!m_timers.humanPlayTimerShown || !m_timers.playTimerCallback) return;
    m_timers.humanPlayerPlayTimer -= static_cast<float>(deltaTime);
    if (m_timers.humanPlayerPlayTimer > 0.0f) return;
    // Runs once: the state that counts it down starts it again for the next turn.
    const std::function<void()> callback = std::move(m_timers.playTimerCallback);
    m_timers.playTimerCallback = nullptr;
    callback();
}

float GameManagerScript::HumanPlayerPlayCardTimerDuration() const {
    const int autoPlayed = m_timers.multiplayerCardsPlayedByAI;
    const float byDefault = TablePacing::HumanPlayerPlayCardTimerDefaultDuration;
    if (autoPlayed < 2) return m_pli.pliCards.IsEmpty() ? byDefault * 2.0f : byDefault;
    const float shortened =
        byDefault - TablePacing::SECOND_REMOVED_BY_CARDS_AUTO_PLAYED * static_cast<float>(autoPlayed);
    return std::max(shortened, TablePacing::HumanPlayerPlayCardTimerMinDuration);
}

// The human let his time run out: the computer plays his turn, and his next turn is shorter.
void GameManagerScript::HumanPlayTimerIsFinnish() {
    m_timers.multiplayerCardsPlayedByAI += 2;
    GorlakPlayerScript& human = HumanPlayerScript();
    const CardList cards = human.GetCardsToPlay();
    if (cards.IsEmpty()) return HumanPlayerPassClick(false);
    if (MultiCardsChoiceDisplay* panel = human.MultiCardsPanel()) panel->Hide();
    human.PlayCards(cards, false);
}

}  // namespace zenarch
