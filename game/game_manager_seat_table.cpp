// The table as its seats see it: the narrow view a seat (and its computer player) reads.
#include "core/card_order.h"
#include "core/deck.h"
#include "game/game_manager_script.h"
#include "game/table_pacing.h"
#include "platform/app_context.h"
#include "profile/settings.h"

namespace zenarch {
namespace {

// A seat's countdown is one of the table's action timers, so the pause freezes it too.
class ActionSeatTimer : public SeatTimer {
public:
    // Construction only hands the duration and callback to the timer; the seat then runs it
    // through Start and Reset, knowing nothing of the table's timer type.
    ActionSeatTimer(AppContext& context, float duration, std::function<void()> onEnd) : m_timer(context) {
        m_timer.Setup(duration, std::move(onEnd));
    }
    void Start() override { m_timer.StartTimer(); }
    void Reset() override { m_timer.Reset(); }

private:
    GameActionTimer m_timer;
};

}  // namespace

const RuleFlags& GameManagerScript::SeatRules() const { return Rules::Current(); }

const CardOrderState& GameManagerScript::SeatCardOrder() const { return m_context.Get<CardOrderState>(); }

// Recounted from the played cards and the seats on every call, so the result is a snapshot that
// goes stale with the next play.
SeatTable::RoundCounts GameManagerScript::SeatRoundCounts() const {
    RoundCounts counts;
    const CardList& played = Deck::PlayedCards();
    counts.playedByRank = TrickRules::CountByRank(played, SeatCardOrder());
    counts.playedCount = played.Count();
    counts.playerCount = PlayerCount();
    counts.playersNotFinishedCount = counts.playerCount - EmptyCount();
    // This is the seat that would act next, not simply the neighbour: with four seats, seat 2 to
    // play and seat 3 passed, it counts the hand of seat 0. If no seat can act, the index falls
    // back to the direct neighbour.
    counts.nextPlayerHandCount = PlayerAt(NextPlayerVisualIndex()).Hand.Count();
    counts.afterEmptyPli = m_pli.previousPliWasEmpty;
    return counts;
}

RandomSource& GameManagerScript::SeatRandom() const { return m_context.Random(); }

DiagnosticLog& GameManagerScript::SeatLog() const { return m_context.Log(); }

const Localization& GameManagerScript::SeatTexts() const { return m_context.Texts(); }

std::unique_ptr<SeatTimer> GameManagerScript::NewSkipStatusTimer(std::function<void()> onEnd) {
    return std::make_unique<ActionSeatTimer>(m_context, TablePacing::JumpStateDelay, std::move(onEnd));
}

bool GameManagerScript::ShowDisconnectLogo() const { return Settings::Current().ShowDisconnectLogo; }

// States such as END_PLI or SCORE give None.
SeatTable::TapPhase GameManagerScript::SeatTapPhase() const {
    switch (CurrentGameState()) {
        case GameState::CARDS_EXCHANGE:
            return TapPhase::CardsExchange;
        case GameState::GAME:
            return TapPhase::Game;
        default:
            return TapPhase::None;
    }
}

// Seats are compared by address, and the human's seat is the first in the list; the empty check
// must come before front().
bool GameManagerScript::IsHumanTurnOf(const GorlakPlayerScript& seat) const {
    return IsLocalHumanPlayerTurn() && !m_players.empty() && m_players.front() == &seat;
}

}  // namespace zenarch
