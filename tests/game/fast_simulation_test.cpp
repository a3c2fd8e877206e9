// A simulated game nobody watches is played on the compact round: it must leave the table
// exactly as the table's own steps leave it, from the same draws.
#include <gtest/gtest.h>

#include <vector>

#include "core/game_configuration.h"
#include "game/game_manager_script.h"
#include "platform/app_context.h"

namespace zenarch {
namespace {

// What one finished game leaves at the table, held in plain values so that the runs of the two
// paths can be compared field by field.
struct Outcome {
    std::vector<std::vector<int>> rounds;
    std::vector<std::vector<int>> simulated;
    std::vector<int> lastRanks;
    std::vector<std::int32_t> order;
    int dealer = 0;
    GameState state = GameState::NONE;
    // The next value the generator would give after the game. The other fields could agree by luck
    // even if one path drew more or fewer numbers; this one shows whether both stopped at the same
    // point of the sequence.
    std::uint64_t nextDraw = 0;
};

// Copies each round's ranks into plain int vectors, which compare and print directly in the
// EXPECT_EQ checks.
std::vector<std::vector<int>> RanksOf(const std::vector<RoundScore>& scores) {
    std::vector<std::vector<int>> ranks;
    for (const RoundScore& score : scores) ranks.emplace_back(score.Ranks.begin(), score.Ranks.end());
    return ranks;
}

// Several games in a row at one table, as zenarch-sim plays them.
std::vector<Outcome> Play(int players, const RuleFlags& rules, bool fast) {
    AppContext context(AppPaths{}, 1);
    AppContext::Scope active(context);
    // Setup and Rules::Current are given no context, so they come after the scope that makes this
    // one active.
    GameConfiguration::Setup(players, 5);
    Rules::Current() = rules;
    GameManagerScript& table = context.Get<GameManagerScript>();
    table.SetupSimulationSeats();
    table.SetFastSimulation(fast);
    std::vector<Outcome> outcomes;
    // The six games share one table on purpose: what a game leaves behind, such as the dealer, is
    // carried into the next, so a wrong leftover can show up in later games too.
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        // Reseeding before each game gives both paths the same draws at its start, whatever the
        // game before used up. With 3 players the first seed is 7919 + 3 = 7922.
        context.Random().Seed(seed * 7919 + static_cast<std::uint64_t>(players));
        table.SimulateGame();
        Outcome outcome;
        outcome.rounds = RanksOf(table.GameScores());
        outcome.simulated = RanksOf(table.SimulatedScores());
        for (int g = 0; g < players; ++g) outcome.lastRanks.push_back(table.PlayerOfGameIndex(g).LastRank);
        outcome.order = table.Ranks();
        outcome.dealer = table.DealerIndex();
        outcome.state = table.CurrentGameState();
        // Draws from a temporary RandomSource built from the context's generator, after the rest
        // of the outcome has been read.
        outcome.nextDraw = RandomSource(context.Random()).Next();
        outcomes.push_back(outcome);
    }
    return outcomes;
}

class FastSimulation : public ::testing::TestWithParam<RuleFlags> {};

TEST_P(FastSimulation, LeavesTheTableAsItsOwnStepsDo) {
    for (int players = 3; players <= 7; ++players) {
        const std::vector<Outcome> slow = Play(players, GetParam(), false);
        // Guards the comparison below: two runs that both stopped early could otherwise agree on
        // too few rounds. Setup asked for 5 rounds.
        ASSERT_EQ(slow.front().rounds.size(), 5u);
        const std::vector<Outcome> fast = Play(players, GetParam(), true);
        ASSERT_EQ(fast.size(), slow.size());
        for (std::size_t game = 0; game < slow.size(); ++game) {
            const Outcome& a = fast[game];
            const Outcome& b = slow[game];
            EXPECT_EQ(a.rounds, b.rounds) << players << " players, game " << game;
            EXPECT_EQ(a.simulated, b.simulated) << players << " players, game " << game;
            EXPECT_EQ(a.lastRanks, b.lastRanks) << players << " players, game " << game;
            EXPECT_EQ(a.order, b.order) << players << " players, game " << game;
            EXPECT_EQ(a.dealer, b.dealer) << players << " players, game " << game;
            EXPECT_EQ(a.state, b.state) << players << " players, game " << game;
            EXPECT_EQ(a.nextDraw, b.nextDraw) << players << " players, game " << game;
        }
    }
}

// The flags are positional: equal, finish2, revolution, jump. These are five of the sixteen
// combinations, from all off to all on; each runs with 3 to 7 players.
INSTANTIATE_TEST_SUITE_P(Rules, FastSimulation,
                         ::testing::Values(RuleFlags{false, false, false, false},
                                           RuleFlags{true, false, false, false},
                                           RuleFlags{true, false, false, true},
                                           RuleFlags{false, true, true, false},
                                           RuleFlags{true, true, true, true}));

// Deals on which every seat once passed the same empty trick for ever: the compact round
// takes the same lead after an empty trick as the table does, so both end the game alike.
struct EndlessDeal {
    int players;
    RuleFlags rules;
    std::uint64_t seed;
};

// Plays a single game in a fresh context, so the result depends only on the players, the rules and
// the seed, with nothing carried over from an earlier game.
std::vector<std::vector<int>> PlayDeal(const EndlessDeal& deal, bool fast) {
    AppContext context(AppPaths{}, 1);
    AppContext::Scope active(context);
    GameConfiguration::Setup(deal.players, 5);
    Rules::Current() = deal.rules;
    GameManagerScript& table = context.Get<GameManagerScript>();
    table.SetupSimulationSeats();
    table.SetFastSimulation(fast);
    context.Random().Seed(deal.seed);
    table.SimulateGame();
    return RanksOf(table.GameScores());
}

TEST(FastSimulationAfterAnEmptyTrick, KnownEndlessDealsEndAlikeOnBothPaths) {
    for (const EndlessDeal& deal : {EndlessDeal{3, RuleFlags{false, false, true, false}, 12571},
                                    EndlessDeal{4, RuleFlags{true, false, true, true}, 229},
                                    EndlessDeal{3, RuleFlags{true, true, true, true}, 9674}}) {
        // The table's own steps run first: five rounds show that the deal now ends, and give the
        // result the compact round must match.
        const std::vector<std::vector<int>> slow = PlayDeal(deal, false);
        ASSERT_EQ(slow.size(), 5u) << "seed " << deal.seed;
        EXPECT_EQ(PlayDeal(deal, true), slow) << "seed " << deal.seed;
    }
}

}  // namespace
}  // namespace zenarch
