// The expert level at a simulated table: what it assumes of the hidden hands is true and
// its sampled deals keep to it, its plays and gifts are legal, its games replay from their
// seed, and asking it for advice changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/deck.h"
#include "core/fast_round_cards.h"
#include "core/game_configuration.h"
#include "core/trick_rules.h"
#include "game/computer_levels.h"
#include "game/game_log_writer.h"
#include "game/game_manager_script.h"
#include "platform/app_context.h"
#include "players/expert_deals.h"

namespace zenarch {
namespace {

constexpr RuleFlags EQUAL{true, false, false, false};
constexpr RuleFlags EQUAL_JUMP{true, false, false, true};
constexpr RuleFlags ALL{true, true, true, true};
constexpr RuleFlags NONE{false, false, false, false};

// A small budget: the tests look at what is chosen, not at how well.
ExpertSettings QuickExpert() { return ExpertSettings{24, 2, 1.0}; }

// A simulated table in its own context with the levels installed and its events logged.
struct LevelTable {
    AppContext context{AppPaths{}, 1};
    AppContext::Scope active{context};
    GameManagerScript& table = context.Get<GameManagerScript>();
    std::vector<std::string> log;
    GameLogWriter writer{[this](const std::string& line) { log.push_back(line); }};
    std::unique_ptr<ComputerLevels> levels;

    LevelTable(int players, RuleFlags rules, int rounds = 3) {
        GameConfiguration::Setup(players, rounds);
        Rules::Current() = rules;
        table.SetupSimulationSeats();
        levels = std::make_unique<ComputerLevels>(table, 0, QuickExpert());
        levels->Install(&writer);
    }
    void Play(std::uint64_t seed) {
        context.Random().Seed(seed);
        levels->SetGameSeed(seed);
        table.SimulateGame();
    }
};

// What the knowledge says of a hand holds of `hand` (counts by slot).
void ExpectKnowledgeHolds(const RoundKnowledge::View& view, int seat, const FastRound::Counts& hand,
                          const std::string& what) {
    const auto s = static_cast<std::size_t>(seat);
    for (int slot = 0; slot < FastRound::SLOTS; ++slot) {
        const auto k = static_cast<std::size_t>(slot);
        if ((view.voids[s] >> slot) & 1u) {
            EXPECT_EQ(hand[k], 0) << what << " seat " << seat << " slot " << slot;
        }
        EXPECT_GE(hand[k], view.mustHold[s][k]) << what << " seat " << seat << " slot " << slot;
        if (view.capSlot[s] >= 0 && slot > view.capSlot[s]) {
            EXPECT_LE(hand[k], view.mustHold[s][k]) << what << " seat " << seat << " slot " << slot;
        }
    }
}

class ExpertDeals : public ::testing::TestWithParam<int> {};

// At every decision of every seat: the knowledge is true of the real hands, and every
// sampled deal keeps the hand sizes, holds no card already laid or in the viewer's hand,
// and keeps to the knowledge.
TEST_P(ExpertDeals, AgreeWithWhatTheSeatKnows) {
    const int players = GetParam();
    LevelTable simulated(players, EQUAL_JUMP, 3);
    int decisions = 0;
    int constrained = 0;
    simulated.table.SetTurnChooser([&](GorlakPlayerScript& seat) {
        const FastRound round = FastRoundOfTable(simulated.table);
        const int viewer = seat.GameIndex();
        const RoundKnowledge::View view = simulated.levels->Knowledge().ViewOf(viewer);
        for (int other = 0; other < players; ++other) {
            if (other == viewer) continue;
            ExpectKnowledgeHolds(view, other, round.Hand(other), "real hand");
            constrained += view.voids[static_cast<std::size_t>(other)] != 0 ||
                           view.capSlot[static_cast<std::size_t>(other)] >= 0;
        }
        RandomSource random(static_cast<std::uint64_t>(++decisions));
        FastRound deal;
        for (int sample = 0; sample < 4; ++sample) {
            EXPECT_TRUE(SampleDeal(round, viewer, view, random, deal));
            int dealt = 0;
            for (int other = 0; other < players; ++other) {
                EXPECT_EQ(deal.HandSize(other), round.HandSize(other)) << "seat " << other;
                if (other != viewer) ExpectKnowledgeHolds(view, other, deal.Hand(other), "sampled hand");
                dealt += deal.HandSize(other);
            }
            EXPECT_EQ(deal.Hand(viewer), round.Hand(viewer));
            for (int slot = 0; slot < FastRound::SLOTS; ++slot) {
                int held = round.Played()[static_cast<std::size_t>(slot)];
                for (int other = 0; other < players; ++other) held += deal.CountOf(other, slot);
                EXPECT_LE(held, 4) << "slot " << slot;
            }
            EXPECT_LE(dealt + round.PlayedCount(), Deck::TOTAL_CARDS);
        }
        return seat.GetCardsToPlay();
    });
    for (std::uint64_t seed = 1; seed <= 3; ++seed) simulated.Play(seed);
    EXPECT_GT(decisions, 100);
    // Gifts and skips gave the seats something to go on.
    EXPECT_GT(constrained, 0);
}

INSTANTIATE_TEST_SUITE_P(SeatCounts, ExpertDeals, ::testing::Values(3, 4, 5, 7));

struct LegalCase {
    int players;
    RuleFlags rules;
};

class ExpertPlays : public ::testing::TestWithParam<LegalCase> {};

// Every seat an expert: each play it hands the table is one the rules allow from its
// hand, each gift has the count asked and is held.
TEST_P(ExpertPlays, AreAlwaysLegal) {
    LevelTable simulated(GetParam().players, GetParam().rules, 2);
    for (int seat = 0; seat < GetParam().players; ++seat)
        simulated.levels->SetLevel(seat, ComputerLevel::Expert);
    int plays = 0;
    simulated.table.SetTurnChooser([&](GorlakPlayerScript& seat) {
        CardList cards = simulated.levels->ExpertCards(seat);
        if (!cards.IsEmpty()) {
            ++plays;
            EXPECT_TRUE(TrickRules::IsLegalPlay(seat.Hand, cards, simulated.table.CurrentPliView(),
                                                Rules::Current(), simulated.table.SeatCardOrder()))
                << "the table would refuse " << cards.ToString() << " from " << seat.Hand.ToString();
        }
        return cards;
    });
    simulated.table.SetGiftChooser([&](GorlakPlayerScript& seat, int count) {
        CardList gift = simulated.levels->ExpertGift(seat, count);
        EXPECT_EQ(gift.Count(), count);
        EXPECT_TRUE(TrickRules::IsLegalPlay(seat.Hand, gift.GetRange(0, 1), TrickRules::PliView{CardList()},
                                            NONE, simulated.table.SeatCardOrder()));
        return gift;
    });
    simulated.Play(7);
    EXPECT_GT(plays, 20);
}

INSTANTIATE_TEST_SUITE_P(RulesAndSeats, ExpertPlays,
                         ::testing::Values(LegalCase{3, NONE}, LegalCase{4, EQUAL}, LegalCase{5, EQUAL_JUMP},
                                           LegalCase{4, ALL}, LegalCase{7, ALL}));

// The same seed plays the same game with experts at the table; another seed another one.
TEST(ExpertGames, ReplayFromTheirSeed) {
    const auto game = [](std::uint64_t seed) {
        LevelTable simulated(4, ALL, 2);
        simulated.levels->SetLevel(1, ComputerLevel::Expert);
        simulated.levels->SetLevel(2, ComputerLevel::Expert);
        simulated.Play(seed);
        return simulated.log;
    };
    const std::vector<std::string> first = game(11);
    ASSERT_GT(first.size(), 50u);
    EXPECT_EQ(game(11), first);
    EXPECT_NE(game(12), first);
}

// Asking the expert for every seat's move before each turn (as the hint does for the
// human) leaves the game exactly as it is played without asking.
TEST(ExpertAdvice, ChangesNothingAtTheTable) {
    const auto game = [](bool ask) {
        LevelTable simulated(5, EQUAL_JUMP, 3);
        simulated.levels->SetLevel(0, ComputerLevel::Expert);
        ComputerLevels& levels = *simulated.levels;
        GameManagerScript& table = simulated.table;
        if (ask) {
            table.SetTurnChooser([&levels, &table](GorlakPlayerScript& seat) {
                const std::string hand = seat.Hand.ToString();
                const std::string trick = table.PliCards().ToString();
                const CardList advice = levels.ExpertCards(seat);
                EXPECT_EQ(seat.Hand.ToString(), hand);
                EXPECT_EQ(table.PliCards().ToString(), trick);
                EXPECT_EQ(table.CurrentPlayer(), &seat);
                EXPECT_LE(advice.Count(), 4);
                return levels.Level(seat.GameIndex()) == ComputerLevel::Expert ? levels.ExpertCards(seat)
                                                                               : seat.GetCardsToPlay();
            });
        }
        simulated.Play(5);
        return simulated.log;
    };
    EXPECT_EQ(game(true), game(false));
}

}  // namespace
}  // namespace zenarch
