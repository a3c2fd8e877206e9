// Thousands of simulated games, for every player count and every combination of the rule
// options, each followed event by event by an independent account of the rules.
#include <gtest/gtest.h>

#include "core/game_configuration.h"
#include "game/game_manager_script.h"
#include "game/reference_checker.h"
#include "platform/app_context.h"

namespace zenarch {
namespace {

// Per player count and rule combination: 80 combinations make 2,000 games of 3 rounds
// (every round after the first has an exchange), a few seconds even under the sanitizers.
constexpr int GAMES = 25;
constexpr int ROUNDS = 3;

struct PropertyCase {
    int players;
    int rules;  // bits: equal, finish2, revolution, jump
};

RuleFlags FlagsOf(int bits) {
    return RuleFlags{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0};
}

class SimulatedGames : public ::testing::TestWithParam<PropertyCase> {};

TEST_P(SimulatedGames, FollowTheRulesLoseNoCardAndAddUp) {
    const PropertyCase c = GetParam();
    AppContext context(AppPaths{}, 1);
    AppContext::Scope active(context);
    AppContext::Active().Get<GameConfiguration>().Setup(c.players, ROUNDS, AppContext::Active().Log());
    AppContext::Active().Get<RuleFlags>() = FlagsOf(c.rules);
    GameManagerScript& table = context.Get<GameManagerScript>();
    table.SetupSimulationSeats();
    ReferenceChecker checker(c.players, FlagsOf(c.rules));
    table.SetEventListener(&checker);
    for (int game = 0; game < GAMES; ++game) {
        const std::uint64_t seed =
            1000u * static_cast<std::uint64_t>(c.players * 16 + c.rules) + static_cast<std::uint64_t>(game);
        context.Random().Seed(seed);
        checker.context = "seed " + std::to_string(seed) + ", " + std::to_string(c.players) +
                          " players, rules " + std::to_string(c.rules);
        const std::vector<RoundScore> rounds = table.SimulateGame();
        ASSERT_EQ(rounds.size(), static_cast<std::size_t>(ROUNDS)) << checker.context;
        ASSERT_FALSE(table.IsGameSimulation());
        if (::testing::Test::HasFailure()) return;
    }
    EXPECT_EQ(checker.gamesChecked, GAMES);
    EXPECT_EQ(checker.roundsChecked, GAMES * ROUNDS);
}

std::vector<PropertyCase> AllCases() {
    std::vector<PropertyCase> cases;
    for (int players = 3; players <= 7; ++players)
        for (int rules = 0; rules < 16; ++rules) cases.push_back({players, rules});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryTableAndRuleSet, SimulatedGames, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<PropertyCase>& info) {
                             return std::to_string(info.param.players) + "Players_Rules" +
                                    std::to_string(info.param.rules);
                         });

}  // namespace
}  // namespace zenarch
