/*
 * Picks a move or an exchange gift by simulation. Both decisions list their candidates, sample a
 * deal of the unseen cards, play every candidate out on its own copy of that deal, and add the
 * value of the finishing place to the candidate's tally. The candidate with the best mean wins,
 * and a lone candidate is returned without any playout. Seeds come from MixSeed with even salts
 * for deals and odd salts for playouts, so the two never share a stream within a decision.
 */
#include "players/expert_player.h"

#include <algorithm>
#include <vector>

#include "core/fast_round_exchange.h"
#include "platform/random_source.h"
#include "players/expert_deals.h"
#include "players/fast_computer_player.h"

namespace zenarch {
namespace {

constexpr int SLOTS = FastRound::SLOTS;
// A playout stops after this many choices even if the round has not ended (a round of
// standard players that passes on every lead would never end).
constexpr int MAX_PLAYOUT_CHOICES = 1000;
// The weakest values a gift is chosen among.
constexpr int GIFT_SLOTS = 7;

// Plays the round out, every seat by the standard procedure; the place `seat` ends in.
int PlayOut(FastRound& round, int seat, RandomSource& random) {
    for (int choice = 0; choice < MAX_PLAYOUT_CHOICES && !round.IsOver(); ++choice)
        round.Apply(ChooseStandardMove(round, random));
    // A playout cut off by the limit may leave the seat without a place (negative); it then counts
    // as a middle one, for example 2 at a table of four.
    const int place = round.PlaceOf(seat);
    return place >= 0 ? place : round.Players() / 2;
}

struct Tally {
    double total = 0;
    int count = 0;
    // A tally without playouts gets a mean far below every place value, so it cannot win and
    // nothing is divided by zero.
    double Mean() const { return count > 0 ? total / count : -1e9; }
};

// The index of the best mean; the first of equal ones, so ties keep the candidates' order.
int BestOf(const std::vector<Tally>& tallies) {
    int best = 0;
    for (int i = 1; i < static_cast<int>(tallies.size()); ++i)
        if (tallies[static_cast<std::size_t>(i)].Mean() > tallies[static_cast<std::size_t>(best)].Mean())
            best = i;
    return best;
}

// The pop below relies on LegalMoves listing the pass last. Callers need at least one legal move,
// since they divide the playouts by the number of candidates.
std::vector<FastMove> Candidates(const FastRound& round) {
    FastMoveList moves;
    round.LegalMoves(moves);
    std::vector<FastMove> candidates(moves.begin(), moves.end());
    // Passing on a lead only hands the lead on: it is kept only when nothing else is legal.
    if (round.Trick().cardToPlayCount == 0 && candidates.size() > 1) candidates.pop_back();
    return candidates;
}

// Handles gifts of one or two cards: any count other than 1 goes through the pair loop. Seven
// values each held twice give 7 * 8 / 2 = 28 pairs.
std::vector<FastRound::Counts> GiftCandidates(const FastRound::Counts& hand, int count) {
    std::vector<int> slots;
    for (int slot = 0; slot < SLOTS && static_cast<int>(slots.size()) < GIFT_SLOTS; ++slot)
        if (hand[static_cast<std::size_t>(slot)] > 0) slots.push_back(slot);
    // The rule-based gift goes in first, so BestOf keeps it when another gift only equals its
    // mean.
    std::vector<FastRound::Counts> gifts{FastRoundExchange::WorstByGroupSize(hand, count)};
    const auto add = [&gifts](const FastRound::Counts& gift) {
        if (std::find(gifts.begin(), gifts.end(), gift) == gifts.end()) gifts.push_back(gift);
    };
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const auto a = static_cast<std::size_t>(slots[i]);
        if (count == 1) {
            FastRound::Counts gift{};
            gift[a] = 1;
            add(gift);
            continue;
        }
        for (std::size_t j = i; j < slots.size(); ++j) {
            const auto b = static_cast<std::size_t>(slots[j]);
            // Two cards of one value need two in the hand; the inner loop starts at i precisely to
            // allow such pairs.
            if (a == b && hand[a] < 2) continue;
            FastRound::Counts gift{};
            ++gift[a];
            ++gift[b];
            add(gift);
        }
    }
    return gifts;
}

}  // namespace

std::uint64_t MixSeed(std::uint64_t seed, std::uint64_t salt) {
    // The + 1 keeps salt 0 from leaving the seed unshifted: seed 0 would otherwise come out as 0.
    // Unsigned overflow wraps, which the mixing depends on.
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * (salt + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double ExpertPlayer::PlaceValue(int place, int players, bool placeFeedsExchange) const {
    // With four players and a weight of 1, places 0 to 3 are worth 4, 2.5, 0.5 and -1 when another
    // round follows, and 3, 2, 1 and 0 when none does.
    double value = players - 1 - place;
    if (!placeFeedsExchange) return value;
    if (place == 0) value += m_settings.exchangeWeight;
    if (place == players - 1) value -= m_settings.exchangeWeight;
    // The half bonuses need more than three seats: with two, place 1 is already the last and place
    // 0 would also count as second to last.
    if (players > 3 && place == 1) value += m_settings.exchangeWeight / 2;
    if (players > 3 && place == players - 2) value -= m_settings.exchangeWeight / 2;
    return value;
}

FastMove ExpertPlayer::ChooseMove(const FastRound& round, const RoundKnowledge::View& knowledge,
                                  bool placeFeedsExchange, std::uint64_t seed) const {
    const std::vector<FastMove> candidates = Candidates(round);
    if (candidates.size() == 1) return candidates.front();
    const int seat = round.Current();
    // A budget of 2000 over 8 moves gives 250 each; a budget of 60 would give 7, which the default
    // minimum raises to 12.
    const int perMove =
        std::max(m_settings.minPlayoutsPerMove, m_settings.playouts / static_cast<int>(candidates.size()));
    std::vector<Tally> tallies(candidates.size());
    FastRound deal;
    for (int sample = 0; sample < perMove; ++sample) {
        RandomSource dealing(MixSeed(seed, static_cast<std::uint64_t>(2 * sample)));
        // The result can be ignored because a failed deal still has every hand at its size and can
        // be played out.
        SampleDeal(round, seat, knowledge, dealing, deal);
        // One deal and one stream of draws for every candidate, so their means differ by
        // the move rather than by luck.
        const std::uint64_t playSeed = MixSeed(seed, static_cast<std::uint64_t>(2 * sample + 1));
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            FastRound playout = deal;
            playout.Apply(candidates[c]);
            RandomSource playing(playSeed);
            const int place = PlayOut(playout, seat, playing);
            tallies[c].total += PlaceValue(place, round.Players(), placeFeedsExchange);
            ++tallies[c].count;
        }
    }
    return candidates[static_cast<std::size_t>(BestOf(tallies))];
}

FastRound::Counts ExpertPlayer::ChooseGift(const FastRound& round, int seat, int count,
                                           const std::array<int, FastRound::MAX_SEATS>& previousPlaces,
                                           int leader, bool placeFeedsExchange, std::uint64_t seed) const {
    const std::vector<FastRound::Counts> gifts = GiftCandidates(round.Hand(seat), count);
    const int players = round.Players();
    if (gifts.size() == 1) return gifts.front();
    const int perGift =
        std::max(m_settings.minPlayoutsPerMove, m_settings.playouts / static_cast<int>(gifts.size()));
    std::vector<Tally> tallies(gifts.size());
    FastRound deal;
    const RoundKnowledge::View nothingKnown = RoundKnowledge{}.ViewOf(seat);
    for (int sample = 0; sample < perGift; ++sample) {
        RandomSource dealing(MixSeed(seed, static_cast<std::uint64_t>(2 * sample)));
        SampleDeal(round, seat, nothingKnown, dealing, deal);
        const std::uint64_t playSeed = MixSeed(seed, static_cast<std::uint64_t>(2 * sample + 1));
        for (std::size_t g = 0; g < gifts.size(); ++g) {
            FastRound playout = deal;
            // The sampled hands are those before the exchange, so the gift must change hands in
            // each copy before the first trick starts.
            FastRoundExchange::Apply(playout, previousPlaces, seat, gifts[g]);
            playout.StartTrick(leader);
            RandomSource playing(playSeed);
            const int place = PlayOut(playout, seat, playing);
            tallies[g].total += PlaceValue(place, players, placeFeedsExchange);
            ++tallies[g].count;
        }
    }
    return gifts[static_cast<std::size_t>(BestOf(tallies))];
}

}  // namespace zenarch
