#pragma once

#include <array>
#include <cstdint>

#include "core/rules.h"

namespace zenarch {

// A compact round for playouts: every hand as counts of cards per value, the trick as the
// few numbers its rules read, and the same steps as the table's controller (plays, passes,
// skips, the revolution, the end of a trick, the finishing places), with no allocation.
//
// Values are named by their "slot", their position in the normal card order (0 for the 3,
// 12 for the 2). The revolution reverses that order, so the rank in force of a slot is
// the slot itself, or 12 minus it under revolution. Seats are game indices.
struct FastMove {
    // How the cards of the value are taken from a hand sorted by rank: the first ones, or
    // (for a single card) the last or the second-to-last of the value. Counts alone do not
    // need it; turning a move back into the table's cards does.
    enum class Pick : std::int8_t { First, Last, SecondToLast };

    std::int8_t slot = 0;
    std::int8_t count = 0;  // 0 is a pass
    Pick pick = Pick::First;

    static constexpr FastMove Pass() { return FastMove{}; }
    bool IsPass() const { return count == 0; }
    // The same cards laid, however they are picked from the hand.
    bool SameCards(const FastMove& other) const {
        return count == other.count && (count == 0 || slot == other.slot);
    }
};

struct FastMoveList {
    static constexpr int CAPACITY = 13 * 4 + 1;
    std::array<FastMove, CAPACITY> moves{};
    int size = 0;

    void Add(FastMove move) { moves[static_cast<std::size_t>(size++)] = move; }
    const FastMove& operator[](int index) const { return moves[static_cast<std::size_t>(index)]; }
    const FastMove* begin() const { return moves.data(); }
    const FastMove* end() const { return moves.data() + size; }
};

// What happens as a round runs, told as it happens (tests compare it with the table's own
// events); playouts pass none and pay nothing for it.
class FastRoundObserver {
public:
    virtual ~FastRoundObserver() = default;
    virtual void OnTrickStart(int /*leader*/) {}
    virtual void OnPlay(int /*seat*/, FastMove /*move*/) {}
    virtual void OnPass(int /*seat*/) {}
    virtual void OnSkip(int /*seat*/) {}
    virtual void OnRevolution(bool /*on*/) {}
    virtual void OnOut(int /*seat*/, int /*place*/) {}
    virtual void OnTrickEnd(int /*winner*/) {}
};

class FastRound {
public:
    static constexpr int MAX_SEATS = 7;
    static constexpr int SLOTS = 13;
    static constexpr int BEST_RANK = SLOTS - 1;
    // A round that runs this many steps without ending is stopped and reported as stalled:
    // a round of 52 cards needs a few hundred at most.
    static constexpr int MAX_STEPS = 20'000;
    using Counts = std::array<std::int8_t, SLOTS>;

    FastRound() = default;
    FastRound(int players, const RuleFlags& rules) : m_players(players), m_rules(rules) { m_ranks.fill(-1); }

    // ---- Setting up (a fresh round, or a copy of a table's state) ----
    void SetHand(int seat, const Counts& counts);
    void AddCards(int seat, int slot, int count);
    void SetRevolution(bool on) { m_revolution = on; }
    void SetPlayed(const Counts& played);
    // Place → seat, -1 while free.
    void SetPlace(int place, int seat) {
        m_ranks[static_cast<std::size_t>(place)] = static_cast<std::int8_t>(seat);
    }
    struct TrickState {
        int cardToPlayCount = 0;   // 0 while the trick is empty
        int cardsOnTrick = 0;      // cards laid on it so far
        int topSlot = -1;          // value of the last card laid
        bool lastTwoSame = false;  // the last two cards laid have one value
        bool turnWasAlreadyJumped = false;
        int lastPlayer = 0;               // laid the last cards (the previous trick's, while empty)
        std::uint8_t passed = 0;          // bit per seat
        bool previousTrickEmpty = false;  // the trick before this one ended with no card laid
    };
    void SetTrick(const TrickState& trick) { m_trick = trick; }
    // The trick is led by `leader` (the seat after it when it has gone out); runs on to the
    // first seat that must choose.
    void StartTrick(int leader, FastRoundObserver* observer = nullptr);
    // The table is at `current`'s turn, already past any skip: it must choose now.
    void ResumeAtDecision(int current) {
        m_current = current;
        m_over = false;
    }

    // ---- Playing ----
    // The seat that must choose now; meaningless once the round is over.
    int Current() const { return m_current; }
    bool IsOver() const { return m_over; }
    // The round was stopped by the step guard rather than ended by its rules.
    bool Stalled() const { return m_stalled; }
    // Every move the current seat may make, pass last, plays by rank in force then count.
    void LegalMoves(FastMoveList& moves) const;
    // Lays or passes for the current seat (a move from LegalMoves) and runs on to the next
    // seat that must choose, or to the end of the round.
    void Apply(FastMove move, FastRoundObserver* observer = nullptr);

    // ---- Questions ----
    int Players() const { return m_players; }
    const RuleFlags& Rules() const { return m_rules; }
    bool IsRevolution() const { return m_revolution; }
    int RankOf(int slot) const { return m_revolution ? BEST_RANK - slot : slot; }
    int SlotOf(int rank) const { return m_revolution ? BEST_RANK - rank : rank; }
    int CountOf(int seat, int slot) const {
        return m_hands[static_cast<std::size_t>(seat)][static_cast<std::size_t>(slot)];
    }
    const Counts& Hand(int seat) const { return m_hands[static_cast<std::size_t>(seat)]; }
    int HandSize(int seat) const { return m_handSizes[static_cast<std::size_t>(seat)]; }
    bool HasPassed(int seat) const { return (m_trick.passed >> seat) & 1u; }
    const TrickState& Trick() const { return m_trick; }
    const Counts& Played() const { return m_played; }
    int PlayedCount() const { return m_playedCount; }
    int PlayersNotFinished() const;
    // The seat the turn would move to after the current one (the table's NextPlayerVisualIndex).
    int NextSeat() const;
    bool IsJumpContext() const;
    // Place of `seat`, -1 while it has none.
    int PlaceOf(int seat) const;
    int SeatAtPlace(int place) const { return m_ranks[static_cast<std::size_t>(place)]; }

private:
    enum class Step { Turn, NextTurn, BeginTrick, EndTrick, Decide };
    void Run(Step step, FastRoundObserver* observer);
    Step BeginTrick(FastRoundObserver* observer);
    Step Turn(FastRoundObserver* observer);
    Step NextTurn(FastRoundObserver* observer);
    void EndTrick(FastRoundObserver* observer);
    void Lay(FastMove move, FastRoundObserver* observer);
    int TakePlace(int seat, bool fromBottom);
    int EmptyCount() const;
    int PassedCount() const;

    int m_players = 4;
    RuleFlags m_rules{};
    std::array<Counts, MAX_SEATS> m_hands{};
    std::array<std::int8_t, MAX_SEATS> m_handSizes{};
    std::array<std::int8_t, MAX_SEATS> m_ranks{};
    Counts m_played{};
    int m_playedCount = 0;
    TrickState m_trick{};
    bool m_revolution = false;
    int m_current = 0;
    bool m_over = false;
    bool m_stalled = false;
};

}  // namespace zenarch
