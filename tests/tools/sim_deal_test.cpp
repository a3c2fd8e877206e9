/*
 * Runs the deal command through a shell and checks the hands it prints: the same for one seed,
 * complete over the 52 cards, and sorted. RunDeal collects the output, Lines splits it, and
 * CardsOf turns the line of one seat into card names. The tests rely on a fixed layout of one
 * header line, one line per seat and a last line with the undealt cards. Refused seeds and table
 * sizes are checked by exit code and message.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/sim_run.h"

namespace {

using zenarch::testing::RunSim;
using zenarch::testing::SimRun;

SimRun RunDeal(const std::string& arguments) { return RunSim("deal " + arguments); }

// A newline at the very end of the text adds no empty last line, which the line count and the use
// of back() in the tests depend on.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The cards after the colon of a "seat 0 (13): 3C 4P …" line.
std::vector<std::string> CardsOf(const std::string& line) {
    // Extraction with >> skips runs of blanks, so a line with nothing after its colon gives an
    // empty list.
    std::istringstream in(line.substr(line.find(':') + 1));
    std::vector<std::string> cards;
    for (std::string card; in >> card;) cards.push_back(card);
    return cards;
}

TEST(SimDeal, TheSameSeedDealsTheSameHands) {
    const SimRun first = RunDeal("--players 4 --seed 42");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(RunDeal("--players 4 --seed 42").output, first.output);
    EXPECT_NE(RunDeal("--players 4 --seed 43").output, first.output);
}

TEST(SimDeal, TheSeedMayComeBeforeOrAfterTheCommand) {
    const SimRun after = RunSim("deal --players 5 --seed 42");
    ASSERT_EQ(after.exitCode, 0) << after.output;
    EXPECT_EQ(RunSim("--seed 42 deal --players 5").output, after.output);
    EXPECT_EQ(Lines(after.output).front(), "deal seed=42 players=5");
}

TEST(SimDeal, ASeedThatIsNotAPlainNumberIsRefused) {
    // One seed for each way to fail: a sign, a value beyond 64 bits, and digits followed by a
    // letter.
    for (const char* seed : {"-3", "99999999999999999999", "12a"}) {
        const SimRun run = RunDeal(std::string("--seed ") + seed);
        EXPECT_NE(run.exitCode, 0) << seed;
        EXPECT_NE(run.output.find("a seed is a whole number"), std::string::npos) << run.output;
    }
}

TEST(SimDeal, EveryCardGoesToOneSeatOrStaysUndealt) {
    for (int players = 3; players <= 7; ++players) {
        const SimRun run = RunDeal("--players " + std::to_string(players) + " --seed 9");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::vector<std::string> lines = Lines(run.output);
        // The two extra lines are the header and the undealt cards. This has to be an ASSERT
        // because the loop below indexes `lines` by seat.
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(players + 2)) << run.output;
        std::set<std::string> seen;
        for (int seat = 0; seat < players; ++seat) {
            const std::vector<std::string> hand = CardsOf(lines[static_cast<std::size_t>(seat + 1)]);
            // Integer division gives the hand size and the remainder stays undealt: 7 players get
            // 7 cards each, 49 in all, and 3 are left. With 4 players the hands hold 13 and the
            // last line must list no card.
            EXPECT_EQ(hand.size(), static_cast<std::size_t>(52 / players));
            seen.insert(hand.begin(), hand.end());
        }
        const std::vector<std::string> undealt = CardsOf(lines.back());
        EXPECT_EQ(undealt.size(), static_cast<std::size_t>(52 % players)) << players;
        seen.insert(undealt.begin(), undealt.end());
        // The sizes checked above add up to 52, so the set reaches 52 names only when no card was
        // printed twice.
        EXPECT_EQ(seen.size(), 52u) << players;
    }
}

TEST(SimDeal, HandsAreShownWeakestFirst) {
    const SimRun run = RunDeal("--players 3 --seed 3");
    ASSERT_EQ(run.exitCode, 0);
    const std::string order[] = {"3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "1", "2"};
    const auto rankOf = [&](const std::string& card) {
        // The last character is the suit, and cutting it off leaves one or two digits: "3C" gives
        // "3". The place in `order` is the strength, so 1 and 2 rank above 13.
        const std::string value = card.substr(0, card.size() - 1);
        for (int rank = 0; rank < 13; ++rank)
            if (order[rank] == value) return rank;
        return -1;
    };
    for (int seat = 1; seat <= 3; ++seat) {
        const std::vector<std::string> hand = CardsOf(Lines(run.output)[static_cast<std::size_t>(seat)]);
        for (std::size_t i = 1; i < hand.size(); ++i)
            EXPECT_LE(rankOf(hand[i - 1]), rankOf(hand[i])) << run.output;
    }
}

TEST(SimDeal, TablesOutsideThreeToSevenAreRefused) {
    for (const char* players : {"2", "8", "four"}) {
        const SimRun run = RunDeal(std::string("--players ") + players + " --seed 1");
        EXPECT_NE(run.exitCode, 0) << players;
        EXPECT_NE(run.output.find("3 to 7"), std::string::npos) << run.output;
    }
}

}  // namespace
