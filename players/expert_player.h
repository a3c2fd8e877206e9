#pragma once

#include <cstdint>

#include "core/fast_round.h"
#include "players/round_knowledge.h"

namespace zenarch {

// The expert computer level: for each decision it deals the cards it cannot see in many
// ways that agree with what it knows, plays every candidate move out to the end of the
// round on the compact round (every seat then following the standard procedure), and keeps
// the move whose finishing places are worth most on average. Everything it draws comes from
// the seed it is handed, and the number of playouts is fixed: the same position and seed
// give the same move on any machine, however loaded.
struct ExpertSettings {
    // Playouts per decision, shared among the candidate moves.
    int playouts = 2000;
    // Each candidate gets at least this many, however many there are.
    int minPlayoutsPerMove = 12;
    // What finishing first (or last) is worth in the next round's exchange, in points:
    // the top seat receives the bottom seat's best cards.
    double exchangeWeight = 1.0;
};

// A seed that differs in every bit for neighbouring inputs (splitmix64's finaliser): each
// decision, deal and playout draws from its own.
std::uint64_t MixSeed(std::uint64_t seed, std::uint64_t salt);

class ExpertPlayer {
public:
    explicit ExpertPlayer(ExpertSettings settings = {}) : m_settings(settings) {}

    // The move of `round.Current()`. `round` is the table as that seat sees it (the other
    // hands' contents are not read); `placeFeedsExchange` when another round follows.
    FastMove ChooseMove(const FastRound& round, const RoundKnowledge::View& knowledge,
                        bool placeFeedsExchange, std::uint64_t seed) const;

    // The cards a top seat gives (`count` of them) before a round starts at a table where
    // `round` holds its hand (the other hands are not read), the previous round's places in
    // `previousPlaces` (seat → place) and `leader` to lead the first trick.
    FastRound::Counts ChooseGift(const FastRound& round, int seat, int count,
                                 const std::array<int, FastRound::MAX_SEATS>& previousPlaces, int leader,
                                 bool placeFeedsExchange, std::uint64_t seed) const;

    // What the place is worth to the seat that takes it.
    double PlaceValue(int place, int players, bool placeFeedsExchange) const;

    const ExpertSettings& Settings() const { return m_settings; }

private:
    ExpertSettings m_settings;
};

}  // namespace zenarch
