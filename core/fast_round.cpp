/*
 * Plays a round on card counts as a small state machine that stops whenever a seat has a choice.
 * StartTrick and Apply do their own step, then hand the next one to Run, which loops through
 * turns, trick ends and new tricks until Turn answers Decide or the round is over. Between stops
 * the caller picks from LegalMoves and passes the move to Apply. Hand sizes are cached beside the
 * counts, and the tests for going out and for the end of the round read only those sizes.
 */
#include "core/fast_round.h"

namespace zenarch {

void FastRound::SetHand(int seat, const Counts& counts) {
    m_hands[static_cast<std::size_t>(seat)] = counts;
    int size = 0;
    for (const std::int8_t count : counts) size += count;
    m_handSizes[static_cast<std::size_t>(seat)] = static_cast<std::int8_t>(size);
}

// A negative count takes cards away, as Lay does; the cached size must move with the slot.
void FastRound::AddCards(int seat, int slot, int count) {
    m_hands[static_cast<std::size_t>(seat)][static_cast<std::size_t>(slot)] +=
        static_cast<std::int8_t>(count);
    m_handSizes[static_cast<std::size_t>(seat)] += static_cast<std::int8_t>(count);
}

void FastRound::SetPlayed(const Counts& played) {
    m_played = played;
    m_playedCount = 0;
    for (const std::int8_t count : played) m_playedCount += count;
}

int FastRound::EmptyCount() const {
    int empty = 0;
    for (int seat = 0; seat < m_players; ++seat) empty += HandSize(seat) == 0 ? 1 : 0;
    return empty;
}

int FastRound::PassedCount() const {
    int passed = 0;
    for (int seat = 0; seat < m_players; ++seat) passed += HasPassed(seat) ? 1 : 0;
    return passed;
}

int FastRound::PlayersNotFinished() const { return m_players - EmptyCount(); }

int FastRound::PlaceOf(int seat) const {
    for (int place = 0; place < m_players; ++place)
        if (m_ranks[static_cast<std::size_t>(place)] == seat) return place;
    return -1;
}

int FastRound::NextSeat() const {
    int seat = m_current;
    // The walk comes back round to the current seat, so a lone seat still in play finds itself;
    // when no seat qualifies, the plain neighbour is returned.
    for (int step = 0; step <= m_players; ++step) {
        seat = (seat + 1) % m_players;
        if (!HasPassed(seat) && HandSize(seat) > 0) return seat;
    }
    return (m_current + 1) % m_players;
}

bool FastRound::IsJumpContext() const {
    return m_rules.AllowJumpTurnIf2CardsSameValue && !m_trick.turnWasAlreadyJumped &&
           m_trick.cardToPlayCount == 1 && m_trick.cardsOnTrick >= 2 && m_trick.lastTwoSame;
}

void FastRound::LegalMoves(FastMoveList& moves) const {
    moves.size = 0;
    const Counts& hand = Hand(m_current);
    const int asked = m_trick.cardToPlayCount;
    if (asked == 0) {
        for (int rank = 0; rank < SLOTS; ++rank) {
            const int slot = SlotOf(rank);
            for (int count = 1; count <= hand[static_cast<std::size_t>(slot)]; ++count)
                moves.Add(FastMove{static_cast<std::int8_t>(slot), static_cast<std::int8_t>(count)});
        }
        moves.Add(FastMove::Pass());
        return;
    }
    // Ranks, not slots, are compared: under revolution a top slot of 3 has rank 9, so the stronger
    // answers are ranks 10 to 12, which are slots 2 to 0.
    int from = RankOf(m_trick.topSlot);
    if (!m_rules.AllowToPlayEqualCard) {
        ++from;
    } else if (IsJumpContext() && hand[static_cast<std::size_t>(m_trick.topSlot)] > 0) {
        // Facing a pair it can match, a seat may only match it.
        moves.Add(FastMove{static_cast<std::int8_t>(m_trick.topSlot), 1});
        moves.Add(FastMove::Pass());
        return;
    }
    for (int rank = from; rank < SLOTS; ++rank) {
        const int slot = SlotOf(rank);
        if (hand[static_cast<std::size_t>(slot)] >= asked)
            moves.Add(FastMove{static_cast<std::int8_t>(slot), static_cast<std::int8_t>(asked)});
    }
    moves.Add(FastMove::Pass());
}

void FastRound::StartTrick(int leader, FastRoundObserver* observer) {
    m_current = leader;
    m_over = false;
    m_stalled = false;
    Run(BeginTrick(observer), observer);
}

void FastRound::Apply(FastMove move, FastRoundObserver* observer) {
    if (move.IsPass()) {
        // Marking the jump as used keeps Turn from skipping the next seat over the same pair; Turn
        // clears the mark when that seat gets its choice.
        if (IsJumpContext()) m_trick.turnWasAlreadyJumped = true;
        m_trick.passed = static_cast<std::uint8_t>(m_trick.passed | (1u << m_current));
        if (observer) observer->OnPass(m_current);
    } else {
        Lay(move, observer);
    }
    Run(Step::NextTurn, observer);
}

void FastRound::Lay(FastMove move, FastRoundObserver* observer) {
    const int seat = m_current;
    AddCards(seat, move.slot, -move.count);
    if (observer) observer->OnPlay(seat, move);
    if (m_rules.AllowRevolution && move.count == 4) {
        m_revolution = !m_revolution;
        if (observer) observer->OnRevolution(m_revolution);
    }
    m_trick.cardToPlayCount = move.count;
    m_trick.lastPlayer = seat;
    if (HandSize(seat) == 0) {
        // The revolution has already flipped here, so the last cards are judged in the new order:
        // going out on four 3s that start a revolution gives slot 0 rank 12, and with this rule on
        // the seat takes the lowest free place.
        const bool fromBottom = m_rules.FinishWith2TurnGorlak && RankOf(move.slot) == BEST_RANK;
        const int place = TakePlace(seat, fromBottom);
        if (observer && place >= 0) observer->OnOut(seat, place);
    }
    // Must be worked out before topSlot and cardsOnTrick are overwritten, since it compares this
    // move with the card beneath it.
    m_trick.lastTwoSame = move.count >= 2 || (m_trick.cardsOnTrick > 0 && m_trick.topSlot == move.slot);
    m_trick.cardsOnTrick += move.count;
    m_trick.topSlot = move.slot;
    m_played[static_cast<std::size_t>(move.slot)] += move.count;
    m_playedCount += move.count;
}

int FastRound::TakePlace(int seat, bool fromBottom) {
    for (int step = 0; step < m_players; ++step) {
        const int place = fromBottom ? m_players - 1 - step : step;
        if (m_ranks[static_cast<std::size_t>(place)] != -1) continue;
        m_ranks[static_cast<std::size_t>(place)] = static_cast<std::int8_t>(seat);
        return place;
    }
    return -1;
}

// The automatic steps between two choices, as a loop: a trick everybody passes on leads
// to the next one, and only the step guard stops a round that never ends.
void FastRound::Run(Step step, FastRoundObserver* observer) {
    for (int steps = 0; steps < MAX_STEPS; ++steps) {
        switch (step) {
            case Step::Decide:
                return;
            case Step::Turn:
                step = Turn(observer);
                break;
            case Step::NextTurn:
                step = NextTurn(observer);
                break;
            case Step::BeginTrick:
                step = BeginTrick(observer);
                break;
            case Step::EndTrick:
                EndTrick(observer);
                if (m_over) return;
                step = Step::BeginTrick;
                break;
        }
    }
    m_over = true;
    m_stalled = true;
}

FastRound::Step FastRound::BeginTrick(FastRoundObserver* observer) {
    // lastPlayer is not reset: if everybody passes on the new trick, NextTurn still needs a seat
    // to give the lead to.
    m_trick.cardToPlayCount = 0;
    m_trick.cardsOnTrick = 0;
    m_trick.topSlot = -1;
    m_trick.lastTwoSame = false;
    m_trick.passed = 0;
    if (observer) observer->OnTrickStart(m_current);
    return HandSize(m_current) == 0 ? Step::NextTurn : Step::Turn;
}

FastRound::Step FastRound::Turn(FastRoundObserver* observer) {
    // After two equal single cards, say 7 on 7, a seat with no 7 loses its turn but is not marked
    // as passed, so it can play later in the trick.
    if (IsJumpContext() && CountOf(m_current, m_trick.topSlot) == 0) {
        m_trick.turnWasAlreadyJumped = true;
        if (observer) observer->OnSkip(m_current);
        return Step::NextTurn;
    }
    m_trick.turnWasAlreadyJumped = false;
    return Step::Decide;
}

FastRound::Step FastRound::NextTurn(FastRoundObserver* observer) {
    m_current = NextSeat();
    const int out = PassedCount() + EmptyCount();
    const int empty = EmptyCount();
    const bool pliIsEmpty = m_trick.cardsOnTrick == 0;
    const bool lastIsBest = !pliIsEmpty && RankOf(m_trick.topSlot) == BEST_RANK;
    // A trick ends on a card of the best rank, when every seat has passed or gone out, when the
    // turn returns to the last player with all others out of it, or when one hand at most is left.
    // With four players, if the last player went out and two passed, the count is 3 but the turn
    // is on another seat, so that seat may still answer.
    const bool goesOn = (pliIsEmpty || !lastIsBest) && out < m_players &&
                        (m_current != m_trick.lastPlayer || out < m_players - 1) && empty < m_players - 1;
    if (goesOn) return Step::Turn;
    // The winner may have no cards left; BeginTrick then moves the lead on to the next seat.
    m_current = m_trick.lastPlayer;
    m_trick.previousTrickEmpty = pliIsEmpty;
    if (observer) observer->OnTrickEnd(m_trick.lastPlayer);
    return Step::EndTrick;
}

void FastRound::EndTrick(FastRoundObserver* observer) {
    const int empty = EmptyCount();
    if (empty < m_players - 1) return;
    if (empty < m_players) {
        // The one seat still holding cards is found by its missing place. It takes the first free
        // one, which need not be the last, since a seat placed from the bottom may hold that
        // already.
        int last = 0;
        while (last < m_players && PlaceOf(last) >= 0) ++last;
        const int place = TakePlace(last, false);
        if (observer && place >= 0) observer->OnOut(last, place);
    }
    m_over = true;
}

}  // namespace zenarch
