#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/rules.h"
#include "game/game_event_listener.h"

namespace zenarch {

// Writes the events of a table as JSON Lines, one object per event, in the fixed form
// documented in docs/game-log.md. Lines go to a sink (a file for zenarch-sim, a string in
// tests).
class GameLogWriter : public GameEventListener {
public:
    using Sink = std::function<void(const std::string& line)>;
    explicit GameLogWriter(Sink sink) : m_sink(std::move(sink)) {}

    // The first line of every game.
    void WriteGame(int players, int rounds, std::uint64_t seed, const RuleFlags& rules);

    void OnDeal(int round, int dealer, const std::vector<const CardList*>& hands,
                const CardList& undealt) override;
    void OnExchange(int round, int from, int to, const CardList& cards) override;
    void OnTrickStart(int round, int index, int leader) override;
    void OnPlay(int seat, const CardList& cards) override;
    void OnPass(int seat) override;
    void OnSkip(int seat) override;
    void OnRevolution(bool on) override;
    void OnOut(int seat, int place) override;
    void OnTrickEnd(int winner) override;
    void OnRoundEnd(int round, const std::vector<int>& ranks) override;
    void OnGameEnd(const std::vector<int>& totals, const std::vector<int>& winners) override;

private:
    void Emit(std::string line) const { m_sink(line); }
    Sink m_sink;
};

}  // namespace zenarch
