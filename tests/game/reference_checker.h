/*
 * Rebuilds a game from its events and compares each one with a state kept here, reporting
 * mismatches as test failures. A round runs from OnDeal through OnExchange, from the second round
 * on, and the tricks to OnRoundEnd. Inside a trick, OnPlay, OnPass and OnSkip go through StartTurn
 * first, which judges the turn against the trick as it stood, and then change the state. The
 * places checked in OnRoundEnd feed the next exchange and the totals that OnGameEnd compares.
 * Events must arrive in game order, since each check reads what earlier ones left.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "core/card_list.h"
#include "core/rules.h"
#include "game/game_event_listener.h"

namespace zenarch {

// An independent account of a game, kept from its events alone with its own card order and
// its own reading of the rules, that fails the test at the first event the rules do not
// allow: a card that appears twice or from nowhere, a play of the wrong count, value or
// strength, a seat acting out of turn or after passing, a wrong skip, a wrong finishing
// place, a trick closed too early or too late, totals that are not the sums of the rounds.
class ReferenceChecker : public GameEventListener {
public:
    ReferenceChecker(int players, RuleFlags rules) : m_players(players), m_rules(rules) { Restart(); }

    std::string context;  // prefixed to every failure (seed, rules)

    void OnDeal(int round, int /*dealer*/, const std::vector<const CardList*>& hands,
                const CardList& undealt) override {
        // m_round still names the previous round here, or is 0 after Restart, so the first deal of
        // a game must be round 1.
        Check(round == m_round + 1, "rounds follow each other");
        m_round = round;
        m_revolution = false;
        // Hands and places start afresh, but m_lastRanks stays: the exchange that follows still
        // needs the places of the previous round.
        m_hands.assign(static_cast<std::size_t>(m_players), {});
        m_places.assign(static_cast<std::size_t>(m_players), -1);
        m_pile.clear();
        // A duplicate card leaves this set short of 52. With five players each hand is 52 / 5 = 10
        // cards and 52 % 5 = 2 stay undealt.
        std::set<int> all;
        for (int g = 0; g < m_players; ++g) {
            for (const CardRef& card : *hands[static_cast<std::size_t>(g)]) {
                m_hands[static_cast<std::size_t>(g)].insert(card->ByteValue());
                all.insert(card->ByteValue());
            }
            Check(static_cast<int>(hands[static_cast<std::size_t>(g)]->Count()) == 52 / m_players,
                  "hand size");
        }
        for (const CardRef& card : undealt) all.insert(card->ByteValue());
        Check(all.size() == 52 && undealt.Count() == 52 % m_players, "a deal is 52 distinct cards");
        m_undealt = undealt.Count();
    }

    void OnExchange(int round, int from, int to, const CardList& cards) override {
        Check(round == m_round && round > 1, "exchanges happen from the second round on");
        const int place = m_lastRanks[static_cast<std::size_t>(from)];
        const int partner = m_lastRanks[static_cast<std::size_t>(to)];
        // With four players, places 0 and 3 swap two cards and places 1 and 2 swap one; both pairs
        // add up to 3, which the check below uses to match partners. With three players, place 1
        // comes out at 0 and any gift of its is rejected.
        const int gift = place == 0 || place == m_players - 1                        ? 2
                         : (m_players > 3 && (place == 1 || place == m_players - 2)) ? 1
                                                                                     : 0;
        Check(gift > 0 && cards.Count() == gift && place + partner == m_players - 1, "gift between partners");
        // The second condition leaves out the middle seat of three, where m_players - 2 is 1.
        if (place >= m_players - 2 && place > 1) {
            // Forced gifts are the giver's strongest cards.
            int weakestGiven = 99;
            for (const CardRef& card : cards) weakestGiven = std::min(weakestGiven, Rank(card->CardValue()));
            // The gift has not left the giver's kept hand yet, so its cards are filtered out by
            // their bytes. A kept card of equal rank is accepted.
            for (const int kept : m_hands[static_cast<std::size_t>(from)])
                if (std::none_of(cards.begin(), cards.end(),
                                 [&](const CardRef& c) { return c->ByteValue() == kept; }))
                    Check(Rank(kept >> 3) <= weakestGiven, "the bottom places give their best cards");
        }
        for (const CardRef& card : cards) {
            // erase and insert move the card and test it at once: erase returns 1 if the giver
            // held it, insert reports false if the receiver already did.
            Check(m_hands[static_cast<std::size_t>(from)].erase(card->ByteValue()) == 1, "a gift is held");
            Check(m_hands[static_cast<std::size_t>(to)].insert(card->ByteValue()).second, "no card twice");
        }
    }

    void OnTrickStart(int round, int index, int leader) override {
        Check(round == m_round && index == m_trickIndex + 1, "tricks are numbered in order");
        m_trickIndex = index;
        m_trickOpen = true;
        m_trick.clear();
        m_count = 0;
        // Passes last for one trick. They are cleared before NextEligible runs below, or seats
        // that passed in the previous trick would be stepped over.
        m_passed.assign(static_cast<std::size_t>(m_players), false);
        if (index == 1) {
            for (int g = 0; g < m_players; ++g)
                Check(m_hands[static_cast<std::size_t>(g)].size() == static_cast<std::size_t>(52 / m_players),
                      "the exchange kept every hand's size");
        }
        Check(index == 1 || leader == m_lastWinner, "the winner of a trick leads the next");
        m_current = leader;
        m_firstAction = true;
        // A winner who went out still counts as leader, but the first action then falls to the
        // next seat holding cards.
        m_expected = HoldsCards(leader) ? leader : NextEligible(leader);
    }

    void OnPlay(int seat, const CardList& cards) override {
        // Comes first because it must see the trick and the hand before this play changes them.
        StartTurn(seat, false);
        auto& hand = m_hands[static_cast<std::size_t>(seat)];
        const int value = cards[0]->CardValue();
        Check(cards.Count() >= 1 && cards.Count() <= 4, "one to four cards");
        for (const CardRef& card : cards) {
            Check(card->CardValue() == value, "one value");
            Check(hand.erase(card->ByteValue()) == 1, "a card played is held once");
            m_pile.push_back(card->ByteValue());
        }
        // A count of 0 marks the lead, which has nothing to match or beat.
        if (m_count != 0) {
            Check(cards.Count() == m_count, "the count of the trick");
            const int top = Rank(m_trick.back());
            // On a 9 (rank 6) a 10 (rank 7) is strong enough, and another 9 only with
            // AllowToPlayEqualCard. In a revolution the 8 has rank 12 - 5 = 7 and beats the 9
            // instead.
            Check(m_rules.AllowToPlayEqualCard ? Rank(value) >= top : Rank(value) > top, "strong enough");
            // StartTurn has just cleared m_jumpUsed, so this looks at the pair on top afresh.
            // After 7, 7 a seat that keeps a 7 may not lay a 9. The cards played have already left
            // the hand, but a seat that laid another value still has its 7.
            if (JumpContext() && Holds(seat, m_trick.back()))
                Check(value == m_trick.back(), "a matchable pair may only be matched");
        }
        m_count = cards.Count();
        // One entry per card, so a group of two 7s adds two equal entries. That is why JumpContext
        // also asks for m_count == 1 before it reads two equal entries as two plays.
        for (const CardRef& card : cards) m_trick.push_back(card->CardValue());
        m_lastPlayer = seat;
        if (m_rules.AllowRevolution && cards.Count() == 4) m_expectRevolution = true;
        m_outPending = hand.empty() ? seat : -1;
        m_lastPlayValue = value;
    }

    void OnRevolution(bool on) override {
        // The order must change each time, so a second group of four turns the revolution off
        // again. OnTrickEnd fails if the announcement is still owed.
        Check(m_expectRevolution && on != m_revolution, "a revolution follows a group of four");
        m_expectRevolution = false;
        m_revolution = on;
    }

    void OnPass(int seat) override {
        StartTurn(seat, false);
        // A pass uses up the pair on top just as a skip does, so the next seat gets an ordinary
        // turn. This must follow StartTurn, which clears the flag.
        if (JumpContext()) m_jumpUsed = true;
        m_passed[static_cast<std::size_t>(seat)] = true;
    }

    void OnSkip(int seat) override {
        StartTurn(seat, true);
        // The seat is not marked as passed and may act later in the trick. The flag keeps the same
        // pair from skipping the next seat too.
        m_jumpUsed = true;
    }

    void OnOut(int seat, int place) override {
        Check(m_places[static_cast<std::size_t>(seat)] == -1 && place >= 0 && place < m_players,
              "one place each");
        // Free places come out in ascending order, best first. With four players and place 0
        // taken, a seat going out gets 1, or 3 if it finished on the strongest value under
        // FinishWith2TurnGorlak.
        std::vector<int> free;
        for (int p = 0; p < m_players; ++p)
            if (std::find(m_places.begin(), m_places.end(), p) == m_places.end()) free.push_back(p);
        if (seat == m_outPending) {
            const bool onBest = m_rules.FinishWith2TurnGorlak && Rank(m_lastPlayValue) == 12;
            Check(place == (onBest ? free.back() : free.front()), "the finishing place of a seat going out");
            m_outPending = -1;
        } else {
            Check(!m_trickOpen && HoldsCards(seat) && place == free.front(),
                  "the last seat takes the place left");
        }
        m_places[static_cast<std::size_t>(seat)] = place;
    }

    void OnTrickEnd(int winner) override {
        Check(m_trickOpen && winner == m_lastPlayer, "the last to lay cards wins the trick");
        Check(!m_expectRevolution, "revolution announced");
        // No seat is in both counts: passing needs cards in hand, and a passed seat plays no more
        // in the trick.
        int passed = 0, empty = 0;
        for (int g = 0; g < m_players; ++g) {
            passed += m_passed[static_cast<std::size_t>(g)] ? 1 : 0;
            empty += HoldsCards(g) ? 0 : 1;
        }
        const bool best = !m_trick.empty() && Rank(m_trick.back()) == 12;
        const int next = NextEligible(m_current);
        // Of four seats, seat 2 lays and 3, 0 and 1 pass: three are out and the turn would return
        // to seat 2. Had seat 2 gone out on that play, the sum would be four.
        const bool allOut =
            passed + empty >= m_players || (next == winner && passed + empty >= m_players - 1);
        Check(best || allOut || empty >= m_players - 1,
              "a trick ends on the best value, all passes or one seat left");
        m_trickOpen = false;
        m_lastWinner = winner;
    }

    void OnRoundEnd(int round, const std::vector<int>& ranks) override {
        Check(round == m_round && !m_trickOpen, "a round ends after its last trick");
        std::vector<int> sorted = ranks;
        std::sort(sorted.begin(), sorted.end());
        for (int p = 0; p < m_players; ++p)
            Check(sorted[static_cast<std::size_t>(p)] == p, "ranks are a permutation");
        Check(ranks == m_places, "ranks are the places taken");
        int holding = 0;
        std::size_t left = 0;
        for (const auto& hand : m_hands) {
            holding += hand.empty() ? 0 : 1;
            left += hand.size();
        }
        Check(holding <= 1, "at most one seat ends a round with cards");
        std::set<int> distinct(m_pile.begin(), m_pile.end());
        // With four players nothing is undealt, so a last seat left with 3 cards means a pile of
        // 49.
        Check(distinct.size() == m_pile.size() &&
                  m_pile.size() + left + static_cast<std::size_t>(m_undealt) == 52,
              "no card lost or duplicated");
        // Four players earn 3, 2, 1 and 0 points for places 0 to 3.
        for (int g = 0; g < m_players; ++g)
            m_totals[static_cast<std::size_t>(g)] += m_players - 1 - ranks[static_cast<std::size_t>(g)];
        m_lastRanks = ranks;
        // Lets the first trick of the next round pass as index 1.
        m_trickIndex = 0;
        ++roundsChecked;
    }

    void OnGameEnd(const std::vector<int>& totals, const std::vector<int>& winners) override {
        Check(totals == m_totals, "totals are the sums of the round points");
        const int best = *std::max_element(m_totals.begin(), m_totals.end());
        std::vector<int> expected;
        for (int g = 0; g < m_players; ++g)
            if (m_totals[static_cast<std::size_t>(g)] == best) expected.push_back(g);
        Check(winners == expected, "every player with the highest total wins");
        ++gamesChecked;
        Restart();
    }

    void Restart() {
        m_round = 0;
        m_trickIndex = 0;
        m_totals.assign(static_cast<std::size_t>(m_players), 0);
        m_jumpUsed = false;
    }

    int gamesChecked = 0;
    int roundsChecked = 0;

private:
    void Check(bool ok, const char* what) {
        // ADD_FAILURE does not stop the test, so later events are checked against a state that may
        // already disagree. The limit of five holds for the checker's whole life, as Restart
        // leaves the count alone.
        if (!ok && failures < 5) {
            ADD_FAILURE() << context << ": " << what << " (round " << m_round << ", trick " << m_trickIndex
                          << ")";
            ++failures;
        }
    }
    // The strength of a value in the order in force: 3 weakest … 2 strongest, inverted by a
    // revolution.
    int Rank(int value) const {
        // 3 gives 0, 13 gives 10, 1 gives 11 and 2 gives 12; in a revolution 3 gives 12 and 2
        // gives 0. Rank 12 is thus the strongest in either order.
        const int normal = value == 1 ? 11 : value == 2 ? 12 : value - 3;
        return m_revolution ? 12 - normal : normal;
    }
    bool HoldsCards(int seat) const { return !m_hands[static_cast<std::size_t>(seat)].empty(); }
    bool Holds(int seat, int value) const {
        const auto& hand = m_hands[static_cast<std::size_t>(seat)];
        // The value sits above the low three bits, so bytes 56 to 63 read as a 7.
        return std::any_of(hand.begin(), hand.end(), [value](int byte) { return (byte >> 3) == value; });
    }
    bool JumpContext() const {
        const std::size_t n = m_trick.size();
        return m_rules.AllowJumpTurnIf2CardsSameValue && !m_jumpUsed && m_count == 1 && n >= 2 &&
               m_trick[n - 1] == m_trick[n - 2];
    }
    // The trick was won before `next` could act: the best value on top, everybody else out
    // of it, or a single seat with cards.
    bool ShouldHaveEnded(int next) const {
        if (!m_trick.empty() && Rank(m_trick.back()) == 12) return true;
        int out = 0, empty = 0;
        for (int g = 0; g < m_players; ++g) {
            out += m_passed[static_cast<std::size_t>(g)] || !HoldsCards(g) ? 1 : 0;
            empty += HoldsCards(g) ? 0 : 1;
        }
        return out >= m_players || (next == m_lastPlayer && out >= m_players - 1) || empty >= m_players - 1;
    }
    // The search ends on `from` itself after a full circle, so a lone eligible seat is its own
    // successor. Skipped seats are returned as well, since a skip is an event of its own.
    int NextEligible(int from) const {
        int seat = from;
        for (int step = 0; step <= m_players; ++step) {
            seat = (seat + 1) % m_players;
            if (!m_passed[static_cast<std::size_t>(seat)] && HoldsCards(seat)) return seat;
        }
        return (from + 1) % m_players;
    }
    // A turn of `seat`: it is its turn, it may act, and it is skipped exactly when it must be.
    void StartTurn(int seat, bool skipped) {
        Check(m_trickOpen, "actions happen within a trick");
        // At the first action m_current is already the leader, and NextEligible would step past
        // him, hence the separate m_expected.
        const int expected = m_firstAction ? m_expected : NextEligible(m_current);
        Check(m_firstAction || !ShouldHaveEnded(expected), "a trick that is won takes no further turn");
        m_firstAction = false;
        Check(seat == expected, "seats act in turn");
        Check(!m_passed[static_cast<std::size_t>(seat)] && HoldsCards(seat),
              "a passed or finished seat does not act");
        // Must be read before m_jumpUsed is cleared below: after 7, 7 and one skip, the flag is
        // what gives the next seat a normal turn.
        const bool mustSkip = JumpContext() && !Holds(seat, m_trick.back());
        Check(skipped == mustSkip, "a seat is skipped exactly when it cannot match the pair on top");
        if (!skipped) m_jumpUsed = false;
        m_current = seat;
    }

private:
    int m_players;
    RuleFlags m_rules;
    int m_round = 0;
    int m_trickIndex = 0;
    bool m_trickOpen = false;
    bool m_revolution = false;
    bool m_expectRevolution = false;
    // The pair on top has already cost a seat its turn, by a skip or a pass.
    bool m_jumpUsed = false;
    bool m_firstAction = false;
    int m_count = 0;
    int m_current = 0;
    int m_expected = 0;
    int m_lastPlayer = -1;
    int m_lastWinner = -1;
    int m_lastPlayValue = 0;
    // The seat whose last play emptied its hand and whose OnOut is awaited, or -1.
    int m_outPending = -1;
    int m_undealt = 0;
    int failures = 0;
    std::vector<int> m_trick;  // values laid, in order
    std::vector<std::set<int>> m_hands;
    std::vector<bool> m_passed;
    // Place of each seat in this round, -1 until its OnOut.
    std::vector<int> m_places;
    std::vector<int> m_lastRanks;
    std::vector<int> m_totals;
    // Bytes of the cards played in this round, kept for the count of 52 at its end.
    std::vector<int> m_pile;
};

}  // namespace zenarch
