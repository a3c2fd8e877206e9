#pragma once

#include <vector>

#include "game/game_state.h"

namespace zenarch {

class CardList;

// What happens at a table, told as it happens: the replay log of zenarch-sim and the
// property checks of the tests listen to it. Seats are game indices; card lists are in the
// order laid or held. Every call has an empty default so a listener takes only what it
// needs. The controller calls nothing when no listener is set, so an unobserved simulated
// game pays nothing for it.
class GameEventListener {
public:
    virtual ~GameEventListener() = default;

    // After the deal of `round` (from 1): every hand in game index order, sorted as held.
    virtual void OnDeal(int /*round*/, int /*dealer*/, const std::vector<const CardList*>& /*hands*/,
                        const CardList& /*undealt*/) {}
    // One gift of the exchange, before the round's first trick.
    virtual void OnExchange(int /*round*/, int /*from*/, int /*to*/, const CardList& /*cards*/) {}
    // A trick starts; `leader` is the current seat at that moment, even with no cards left.
    virtual void OnTrickStart(int /*round*/, int /*index*/, int /*leader*/) {}
    virtual void OnPlay(int /*seat*/, const CardList& /*cards*/) {}
    virtual void OnPass(int /*seat*/) {}
    virtual void OnSkip(int /*seat*/) {}
    virtual void OnRevolution(bool /*on*/) {}
    // A seat takes a finishing place (the last seat too, when it takes the place left).
    virtual void OnOut(int /*seat*/, int /*place*/) {}
    virtual void OnTrickEnd(int /*winner*/) {}
    // The finishing place of every game index.
    virtual void OnRoundEnd(int /*round*/, const std::vector<int>& /*ranks*/) {}
    virtual void OnGameEnd(const std::vector<int>& /*totals*/, const std::vector<int>& /*winners*/) {}
    // The table enters `state`, before its entry action runs: every state it passes
    // through, in order. Not part of the game log.
    virtual void OnGameState(GameState /*state*/) {}
};

// A listener that passes every event of the game log on to the listener behind it (or
// nowhere): the watchers that stand in front of a game log (the computer levels, the stall
// guard, a bot) override only what they look at and call the base to pass it on. Game
// states are not passed on, as they are not part of the game log.
class ForwardingEventListener : public GameEventListener {
public:
    explicit ForwardingEventListener(GameEventListener* next = nullptr) : m_next(next) {}

    void OnDeal(int round, int dealer, const std::vector<const CardList*>& hands,
                const CardList& undealt) override {
        if (m_next) m_next->OnDeal(round, dealer, hands, undealt);
    }
    void OnExchange(int round, int from, int to, const CardList& cards) override {
        if (m_next) m_next->OnExchange(round, from, to, cards);
    }
    void OnTrickStart(int round, int index, int leader) override {
        if (m_next) m_next->OnTrickStart(round, index, leader);
    }
    void OnPlay(int seat, const CardList& cards) override {
        if (m_next) m_next->OnPlay(seat, cards);
    }
    void OnPass(int seat) override {
        if (m_next) m_next->OnPass(seat);
    }
    void OnSkip(int seat) override {
        if (m_next) m_next->OnSkip(seat);
    }
    void OnRevolution(bool on) override {
        if (m_next) m_next->OnRevolution(on);
    }
    void OnOut(int seat, int place) override {
        if (m_next) m_next->OnOut(seat, place);
    }
    void OnTrickEnd(int winner) override {
        if (m_next) m_next->OnTrickEnd(winner);
    }
    void OnRoundEnd(int round, const std::vector<int>& ranks) override {
        if (m_next) m_next->OnRoundEnd(round, ranks);
    }
    void OnGameEnd(const std::vector<int>& totals, const std::vector<int>& winners) override {
        if (m_next) m_next->OnGameEnd(totals, winners);
    }

protected:
    GameEventListener* Next() const { return m_next; }
    void SetNext(GameEventListener* next) { m_next = next; }

private:
    GameEventListener* m_next;
};

}  // namespace zenarch
